#include "DetachDescriptor.h"

#include <Korvel/Throw.h>
#include <Quarn/XML/XMLUtils.h>
#include <Quarn/XML/XercesFailure.h>

#include <xercesc/dom/DOM.hpp>
#include <xercesc/validators/schema/SchemaSymbols.hpp>

#include <set>
#include <string>

namespace Korvel::Metadata::Visitors {

using Quarn::XML::XMLUtils::fromXMLString;
using namespace xercesc;

namespace {

/// Qualified names of namespace declarations, such as "xmlns:r".
using Declarations = std::set<std::u16string, std::less<>>;

/// Null if Xerces refuses the node, as it does for names that only XML 1.1 allows.
template <typename Node>
Node* importInto(DOMDocument& document, const Node& node)
try {
    return static_cast<Node*>(document.importNode(&node, true));
} catch (const DOMException&) {
    return nullptr;
}

/// Copies the attributes that the predicate picks, unless the descriptor has its own.
void inheritAttributes(const DOMNode& ancestor, DOMElement& descriptor, const auto& isWanted)
{
    const DOMNamedNodeMap* attributes = ancestor.getAttributes();
    for (XMLSize_t i = 0; attributes && i < attributes->getLength(); ++i) {
        const auto& attribute = static_cast<const DOMAttr&>(*attributes->item(i));
        if (!isWanted(attribute) || descriptor.hasAttribute(attribute.getName()) ||
            descriptor.hasAttributeNS(attribute.getNamespaceURI(), attribute.getLocalName()))
            continue;
        DOMAttr* copy = importInto(*descriptor.getOwnerDocument(), attribute);
        if (!copy)
            KORVEL_THROW(InvalidElement, L"Failed to import EssenceDescriptor attribute '",
                         fromXMLString(attribute.getName()), L"'.");
        descriptor.setAttributeNodeNS(copy);
    }
}

/// The holder's type is not the descriptor's, and a prefix cannot stand for two namespaces on one element.
bool suits(const DOMAttr& attribute, const DOMElement& descriptor)
{
    const XMLCh* uri = attribute.getNamespaceURI();
    if (XMLString::equals(uri, SchemaSymbols::fgURI_XSI) && XMLString::equals(attribute.getLocalName(), u"type"))
        return false;
    const DOMAttr* declaration =
        attribute.getPrefix() ? descriptor.getAttributeNodeNS(XMLUni::fgXMLNSURIName, attribute.getPrefix()) : nullptr;
    return !declaration || XMLString::equals(declaration->getValue(), uri);
}

std::u16string declarationFor(std::u16string qualifiedName)
{
    std::erase_if(qualifiedName, [](char16_t unit) { return unit <= u' '; });
    const std::size_t colon = qualifiedName.find(u':');
    return colon == qualifiedName.npos ? u"xmlns" : u"xmlns:" + qualifiedName.substr(0, colon);
}

/// Saving declares the namespaces of elements and attributes, but not those of the names that stand in values.
void collectNamesInValues(const DOMElement& element, Declarations& needed)
{
    if (const DOMAttr* type = element.getAttributeNodeNS(SchemaSymbols::fgURI_XSI, u"type")) {
        needed.insert(declarationFor(type->getValue()));
        if (!element.getFirstElementChild() && XMLString::patternMatch(type->getValue(), u"QName") >= 0)
            needed.insert(declarationFor(element.getTextContent()));
    }
    for (const DOMElement* child = element.getFirstElementChild(); child; child = child->getNextElementSibling())
        collectNamesInValues(*child, needed);
}

} // namespace

Quarn::XML::DOMDocument_ptr detachDescriptor(const DOMElement& holder)
try {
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
    inheritAttributes(holder, *descriptor, [&](const DOMAttr& attribute) { return suits(attribute, *source); });

    Declarations needed;
    collectNamesInValues(*descriptor, needed);
    for (const DOMNode* above = holder.getParentNode(); above && !needed.empty(); above = above->getParentNode())
        inheritAttributes(*above, *descriptor, [&](const DOMAttr& given) { return needed.contains(given.getName()); });
    return document;
} catch (...) {
    Quarn::XML::rethrowXercesFailure();
}

} // namespace Korvel::Metadata::Visitors
