#include "DetachDescriptor.h"

#include <Korvel/Throw.h>
#include <Quarn/XML/XMLUtils.h>

#include <xercesc/dom/DOM.hpp>
#include <xercesc/validators/schema/SchemaSymbols.hpp>

#include <string>

namespace Korvel::Metadata::Visitors {

using Quarn::XML::XMLUtils::fromXMLString;
using namespace xercesc;

namespace {

/// Null if Xerces refuses the node, as it does for names that only XML 1.1 allows.
template <typename Node>
Node* importInto(DOMDocument& document, const Node& node)
try {
    return static_cast<Node*>(document.importNode(&node, true));
} catch (const DOMException&) {
    return nullptr;
}

void inheritAttributes(const DOMElement& holder, DOMElement& descriptor)
{
    const DOMNamedNodeMap& attributes = *holder.getAttributes();
    for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
        const auto& attribute = static_cast<const DOMAttr&>(*attributes.item(i));
        if (descriptor.hasAttribute(attribute.getName()) ||
            descriptor.hasAttributeNS(attribute.getNamespaceURI(), attribute.getLocalName()))
            continue;
        DOMAttr* copy = importInto(*descriptor.getOwnerDocument(), attribute);
        if (!copy)
            KORVEL_THROW(InvalidElement, L"Failed to import EssenceDescriptor attribute '",
                         fromXMLString(attribute.getName()), L"'.");
        descriptor.setAttributeNodeNS(copy);
    }
}

/// Saving declares the prefixes of names wherever they are needed, but not one that stands in an xsi:type's value.
void declareTypePrefixes(const DOMElement& holder, DOMElement& element)
{
    const std::u16string type = element.getAttributeNS(SchemaSymbols::fgURI_XSI, u"type");
    if (const std::size_t colon = type.find(u':'); colon != type.npos) {
        const std::u16string prefix = type.substr(0, colon);
        const XMLCh* uri = holder.lookupNamespaceURI(prefix.c_str());
        if (uri && !prefix.empty() && !element.lookupNamespaceURI(prefix.c_str()))
            element.setAttributeNS(XMLUni::fgXMLNSURIName, (u"xmlns:" + prefix).c_str(), uri);
    }
    for (DOMElement* child = element.getFirstElementChild(); child; child = child->getNextElementSibling())
        declareTypePrefixes(holder, *child);
}

} // namespace

Quarn::XML::DOMDocument_ptr detachDescriptor(const DOMElement& holder)
{
    const DOMElement* source = holder.getLastElementChild();
    KORVEL_ENFORCE(InvalidFormat, source && fromXMLString(source->getLocalName()) != L"Id",
                   "essenceDescriptorNode != nullptr && "
                   "XMLUtils::fromXMLString (essenceDescriptorNode -> getNodeName ()) != XML_ID (Id)",
                   L"Failed to locate descriptor node in the EssenceDescriptor XML node.");

    auto document = Quarn::XML::XMLManager::createDocument();
    DOMElement* descriptor = importInto(*document, *source);
    if (!descriptor)
        KORVEL_THROW(InvalidElement, L"Failed to import EssenceDescriptor DOMElement '",
                     fromXMLString(source->getNodeName()), L"'.");
    document->appendChild(descriptor);

    inheritAttributes(holder, *descriptor);
    declareTypePrefixes(holder, *descriptor);
    return document;
}

} // namespace Korvel::Metadata::Visitors
