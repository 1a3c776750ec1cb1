#include "SaveFilter.h"

#include <Korvel/Throw.h>
#include <Quarn/XML/XMLUtils.h>

#include <xercesc/dom/DOMConfiguration.hpp>
#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMNamedNodeMap.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

#include <string_view>
#include <utility>

namespace Quarn::XML {

using namespace xercesc;

namespace {

std::u16string_view valueOf(const DOMNode& node)
{
    const char16_t* value = node.getNodeValue();
    return value ? value : u"";
}

bool isElement(const DOMNode& node) { return node.getNodeType() == DOMNode::ELEMENT_NODE; }

bool isText(const DOMNode& node)
{
    return node.getNodeType() == DOMNode::TEXT_NODE || node.getNodeType() == DOMNode::CDATA_SECTION_NODE;
}

bool isWhiteSpace(const DOMNode& node)
{
    return node.getNodeType() == DOMNode::TEXT_NODE &&
           valueOf(node).find_first_not_of(u" \t\r\n") == std::u16string_view::npos;
}

/// Whether white space between the element's children is layout and not data.
bool mayIndent(const DOMElement& element)
{
    bool hasElements = false;
    for (const DOMNode* child = element.getFirstChild(); child; child = child->getNextSibling()) {
        if (isElement(*child))
            hasElements = true;
        else if (isText(*child) && !isWhiteSpace(*child))
            return false;
    }
    return hasElements && std::u16string_view(element.getAttribute(u"xml:space")) != u"preserve";
}

/// The last node inside the element that the serializer will come to; null if it is empty.
const DOMNode* lastNodeIn(const DOMNode& element)
{
    const DOMNode* last = element.getFirstChild();
    while (last && last->getNextSibling())
        last = last->getNextSibling();
    return last && isElement(*last) && last->hasChildNodes() ? lastNodeIn(*last) : last;
}

/// Only XML 1.1 can take a prefix out of scope again.
bool undeclaresPrefix(const DOMNode& element)
{
    const DOMNamedNodeMap* attributes = element.getAttributes();
    for (XMLSize_t index = 0; index < attributes->getLength(); ++index) {
        const DOMNode& attribute = *attributes->item(index);
        if (valueOf(attribute).empty() && XMLString::startsWith(attribute.getNodeName(), u"xmlns:"))
            return true;
    }
    return false;
}

/// These kinds of node have no way to escape anything.
bool isWritable(const DOMNode& node)
{
    const auto lacks = [&](const char16_t* text) { return valueOf(node).find(text) == std::u16string_view::npos; };
    switch (node.getNodeType()) {
    case DOMNode::COMMENT_NODE:
        return lacks(u"--") && !valueOf(node).ends_with(u'-');
    case DOMNode::PROCESSING_INSTRUCTION_NODE:
        return lacks(u"?>");
    case DOMNode::CDATA_SECTION_NODE:
        return lacks(u"]]>") && lacks(u"\r");
    default:
        return true;
    }
}

} // namespace

SaveFilter::SaveFilter(DOMLSSerializer& serializer, bool prettyPrint)
    : m_configuration(*serializer.getDomConfig()), m_prettyPrint(prettyPrint)
{
    // When Xerces may split CDATA sections it does not check their characters, and never gets past a lone surrogate.
    m_configuration.setParameter(XMLUni::fgDOMWRTSplitCdataSections, false);
    setIndenting(prettyPrint);
    serializer.setFilter(this);
}

DOMNodeFilter::FilterAction SaveFilter::acceptNode(const DOMNode* node) const
{
    if (!isWritable(*node)) {
        KORVEL_THROW(InvalidValue, L"A '", XMLUtils::fromXMLString(node->getNodeName()), L"' node cannot hold '",
                     XMLUtils::fromXMLString(node->getNodeValue()), L"'.");
    }
    if (isElement(*node) && undeclaresPrefix(*node) &&
        !XMLString::equals(node->getOwnerDocument()->getXmlVersion(), u"1.1"))
        KORVEL_THROW(InvalidValue, L"The element '", XMLUtils::fromXMLString(node->getNodeName()),
                     L"' declares an empty namespace.");
    if (!m_prettyPrint)
        return FILTER_ACCEPT;

    if (m_verbatimUntil) {
        if (node == m_verbatimUntil)
            m_verbatimUntil = nullptr;
        // Nothing is put around a text in either mode, and the end tags after the last one want their indentation.
        setIndenting(isText(*node));
        return FILTER_ACCEPT;
    }

    setIndenting(true);
    if (isElement(*node) && !mayIndent(*static_cast<const DOMElement*>(node)))
        m_verbatimUntil = lastNodeIn(*node);
    return isText(*node) ? FILTER_REJECT : FILTER_ACCEPT;
}

void SaveFilter::setIndenting(bool indenting) const
{
    if (std::exchange(m_indenting, indenting) != indenting)
        m_configuration.setParameter(XMLUni::fgDOMWRTFormatPrettyPrint, indenting);
}

} // namespace Quarn::XML
