/*
 * Copies an essence descriptor out of its holder element into an XML document of its own, so that
 * it can stand without the playlist around it. detachDescriptor imports the element, adds the
 * holder's suitable attributes, collects the prefixes in use and then climbs the ancestors for
 * their declarations. limitDescriptors is a separate check on a whole list, comparing its node
 * count with its amount of text.
 */
#include "DetachDescriptor.h"

#include <Korvel/Namespaces.h>
#include <Korvel/Throw.h>
#include <Quarn/XML/ParseLimits.h>
#include <Quarn/XML/XMLUtils.h>
#include <Quarn/XML/XercesFailure.h>

#include <xercesc/dom/DOM.hpp>
#include <xercesc/validators/schema/SchemaSymbols.hpp>

#include <set>
#include <string>
#include <string_view>

namespace Korvel::Metadata::Visitors {

using Quarn::XML::XMLUtils::fromXMLString;
using namespace xercesc;

namespace {

/// The prefixes whose declarations a descriptor needs; the empty one stands for the default namespace.
using Prefixes = std::set<std::u16string, std::less<>>;

/// Null if Xerces refuses the node, as it does for names that only XML 1.1 allows.
template <typename Node>
Node* importInto(DOMDocument& document, const Node& node)
try {
    // A deep import, so the copy includes the whole subtree and belongs to the target document.
    return static_cast<Node*>(document.importNode(&node, true));
} catch (const DOMException&) {
    return nullptr;
}

/// Copies the attributes that the predicate picks, unless the descriptor has its own.
void inheritAttributes(const DOMNode& ancestor, DOMElement& descriptor, const auto& isWanted)
{
    const DOMNamedNodeMap* attributes = ancestor.getAttributes();
    // Only elements have an attribute map; it is null for the document node that ends the climb
    // through the ancestors.
    for (XMLSize_t i = 0; attributes && i < attributes->getLength(); ++i) {
        const auto& attribute = static_cast<const DOMAttr&>(*attributes->item(i));
        // What the descriptor already has wins. As the ancestors are visited from the inside out,
        // the nearest declaration of a prefix is copied and outer ones are skipped.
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
    // If the attribute is a:x in namespace U1 and the descriptor binds a to U2, it is refused;
    // with a bound to U1, or not declared there, it is kept.
    const DOMAttr* declaration =
        attribute.getPrefix() ? descriptor.getAttributeNodeNS(XMLUni::fgXMLNSURIName, attribute.getPrefix()) : nullptr;
    return !declaration || XMLString::equals(declaration->getValue(), uri);
}

bool declares(const DOMAttr& attribute, const Prefixes& needed)
{
    // A default declaration is named plain xmlns, without a prefix, while xmlns:r0 has the prefix
    // xmlns and the local name r0.
    if (XMLString::equals(attribute.getName(), XMLUni::fgXMLNSString))
        return needed.contains(u"");
    return XMLString::equals(attribute.getPrefix(), XMLUni::fgXMLNSString) &&
           needed.contains(std::u16string_view(attribute.getLocalName()));
}

void needPrefix(std::u16string_view prefix, Prefixes& needed)
{
    // The prefixes xml and xmlns are bound by the XML namespaces rules themselves and need no
    // declaration.
    if (prefix != XMLUni::fgXMLString && prefix != XMLUni::fgXMLNSString && !needed.contains(prefix))
        needed.emplace(prefix);
}

void needPrefixOf(std::u16string qualifiedName, Prefixes& needed)
{
    // Drops whitespace around the name, so " r0:Name" yields the prefix r0, and "Name" yields the
    // empty one.
    std::erase_if(qualifiedName, [](char16_t unit) { return unit <= u' '; });
    const std::size_t colon = qualifiedName.find(u':');
    needPrefix(colon == qualifiedName.npos ? u"" : std::u16string_view(qualifiedName).substr(0, colon), needed);
}

/// Saving declares a namespace that an element does not inherit on that element, and so on each of many siblings;
/// nor does it declare those of the names that stand in values.
void collectPrefixes(const DOMElement& element, Prefixes& needed)
{
    if (element.getNamespaceURI())
        needPrefix(element.getPrefix() ? element.getPrefix() : u"", needed);
    const DOMNamedNodeMap& attributes = *element.getAttributes();
    // An attribute without a prefix is in no namespace, so unlike an element it does not need the
    // default one.
    for (XMLSize_t i = 0; i < attributes.getLength(); ++i)
        if (const XMLCh* prefix = attributes.item(i)->getPrefix())
            needPrefix(prefix, needed);

    if (const DOMAttr* type = element.getAttributeNodeNS(SchemaSymbols::fgURI_XSI, u"type")) {
        // patternMatch gives the position of a substring or -1, so IDREF also finds IDREFS, and
        // ENTIT finds both ENTITY and ENTITIES.
        const auto names = [&](const XMLCh* name) { return XMLString::patternMatch(type->getValue(), name) >= 0; };
        if (names(u"IDREF") || names(u"ENTIT"))
            KORVEL_THROW(InvalidElement, L"A value of type '", fromXMLString(type->getValue()),
                         L"' in an EssenceDescriptor would lose what it refers to.");
        needPrefixOf(type->getValue(), needed);
        // Text typed as a QName uses a prefix that no element or attribute name reveals.
        if (names(u"QName") && !element.getFirstElementChild())
            needPrefixOf(element.getTextContent(), needed);
    }
    for (const DOMElement* child = element.getFirstElementChild(); child; child = child->getNextElementSibling())
        collectPrefixes(*child, needed);
}

struct Extent {
    std::uint64_t m_nodes = 0; // other than texts
    std::uint64_t m_characters = 0;
};

// Text adds characters but no node. For <a b="cd">efg</a> the result is 2 nodes and 7 characters:
// names 1 + 1, value 2, text 3.
void measure(const DOMNode& node, Extent& extent)
{
    if (node.getNodeType() != DOMNode::TEXT_NODE) {
        ++extent.m_nodes;
        extent.m_characters += XMLString::stringLen(node.getLocalName());
    }
    if (node.getNodeType() != DOMNode::ELEMENT_NODE) {
        extent.m_characters += XMLString::stringLen(node.getNodeValue());
        return;
    }
    const DOMNamedNodeMap& attributes = *node.getAttributes();
    for (XMLSize_t i = 0; i < attributes.getLength(); ++i)
        measure(*attributes.item(i), extent);
    for (const DOMNode* child = node.getFirstChild(); child; child = child->getNextSibling())
        measure(*child, extent);
}

} // namespace

void limitDescriptors(const DOMElement& list)
{
    using namespace Quarn::XML::ParseLimits;
    Extent extent;
    measure(list, extent);
    const std::uint64_t descriptors = list.getChildElementCount();
    // Each descriptor weighs extra beyond its own nodes. The free allowance lets a short list pass
    // however dense it is; above that, the limit grows with the characters. Reaching the limit
    // exactly is still accepted.
    if (extent.m_nodes + NODES_PER_DESCRIPTOR * descriptors >
        std::max(FREE_DESCRIPTOR_NODES, extent.m_characters / CHARACTERS_PER_DESCRIPTOR_NODE))
        KORVEL_THROW(InvalidElement, L"The EssenceDescriptorList has ", descriptors, L" descriptors and ",
                     extent.m_nodes, L" nodes, which is out of proportion to its size.");
}

Quarn::XML::DOMDocument_ptr detachDescriptor(const DOMElement& holder)
try {
    // The descriptor is taken to be the last child element. If the holder has just an Id, that is
    // what is found here, and the check below refuses it.
    const DOMElement* source = holder.getLastElementChild();
    KORVEL_ENFORCE(InvalidFormat, source && fromXMLString(source->getLocalName()) != L"Id",
                   "essenceDescriptorNode != nullptr && "
                   "XMLUtils::fromXMLString (essenceDescriptorNode -> getNodeName ()) != XML_ID (Id)",
                   L"Failed to locate descriptor node in the EssenceDescriptor XML node.");

    // Only the mixed case is refused: a 2016 descriptor in a 2013 holder. A 2016 descriptor in a
    // 2016 holder passes.
    if (fromXMLString(source->getNamespaceURI()) == CPL_NAMESPACE_URI_2067_3_2016 &&
        fromXMLString(holder.getNamespaceURI()) == CPL_NAMESPACE_URI_2067_3_2013)
        KORVEL_THROW(InvalidElement,
                     L"An EssenceDescriptor cannot be in the namespace in which playlists are written.");

    auto document = Quarn::XML::XMLManager::createDocument();
    DOMElement* descriptor = importInto(*document, *source);
    if (!descriptor)
        KORVEL_THROW(InvalidElement, L"Failed to import EssenceDescriptor DOMElement '",
                     fromXMLString(source->getNodeName()), L"'.");
    document->appendChild(descriptor);
    // The holder's namespace declarations pass suits as well, so the climb below can start at its
    // parent.
    inheritAttributes(holder, *descriptor, [&](const DOMAttr& attribute) { return suits(attribute, *source); });

    Prefixes needed;
    // Runs after the holder's attributes are added, because their prefixes need declarations too.
    collectPrefixes(*descriptor, needed);
    for (const DOMNode* above = holder.getParentNode(); above && !needed.empty(); above = above->getParentNode())
        inheritAttributes(*above, *descriptor, [&](const DOMAttr& given) { return declares(given, needed); });
    return document;
} catch (...) {
    // Exceptions thrown by the checks above arrive here too, not just those of Xerces.
    Quarn::XML::rethrowXercesFailure();
}

} // namespace Korvel::Metadata::Visitors
