/*
 * Converts text between wide strings and the UTF-16 of Xerces, and reads and writes nodes on top
 * of that. On the way in, a text is checked, its units are counted and then it is encoded; toUTF16
 * and assignUTF16 throw for text that is not Unicode, while toXMLString returns null. On the way
 * back, fromXMLString answers broken UTF-16 with an empty string. The node helpers take wide names
 * and compare or convert them as needed.
 */
#include <Quarn/XML/XMLUtils.h>

#include <Korvel/Throw.h>
#include <Quarn/Utilities/Unicode.h>
#include <Quarn/XML/UTF16.h>
#include <Quarn/XML/XercesFailure.h>

#include <xercesc/dom/DOMAttr.hpp>
#include <xercesc/dom/DOMNamedNodeMap.hpp>
#include <xercesc/util/XMLString.hpp>

#include <algorithm>
#include <functional>
#include <utility>

namespace Quarn::XML {

using Korvel::requireText;
using Korvel::Types::UserText;
using xercesc::DOMElement;
using xercesc::DOMNode;

namespace {

// The first character that UTF-16 writes as two units. The code needs a wchar_t that holds a whole
// character, up to 0x10FFFF.
constexpr wchar_t FIRST_PAIRED = 0x10000;
constexpr const wchar_t* LANGUAGE = L"language";

constexpr bool isHighSurrogate(char16_t unit) { return (unit & 0xFC00) == 0xD800; }
constexpr bool isLowSurrogate(char16_t unit) { return (unit & 0xFC00) == 0xDC00; }

bool isUnicode(std::wstring_view text) { return std::all_of(text.begin(), text.end(), isScalarValue); }

void requireUnicode(std::wstring_view text, Korvel::SourceLocation where = {})
{
    if (isUnicode(text))
        return;
    // Whoever prints the message must be able to convert it.
    std::wstring shown(text);
    std::replace_if(shown.begin(), shown.end(), std::not_fn(isScalarValue), REPLACEMENT_CHARACTER);
    Korvel::throwAt<Korvel::Exceptions::InvalidValue>(where, L"Failed to convert text '", shown, L"' to UTF-16.");
}

std::size_t unitCount(std::wstring_view text)
{
    // One unit for each character and one more for each that needs a pair: 'a' followed by U+1F600
    // makes 2 + 1 = 3.
    return text.size() + std::count_if(text.begin(), text.end(), [](wchar_t value) { return value >= FIRST_PAIRED; });
}

void encode(std::wstring_view text, char16_t* units)
{
    // U+1F600 becomes D83D DE00: 0x1F600 - 0x10000 = 0xF600, whose upper bits 0x3D go into the
    // first unit and lower ten bits 0x200 into the second. The caller provides unitCount units; no
    // terminator is written.
    for (const wchar_t character : text) {
        if (character < FIRST_PAIRED) {
            *units++ = static_cast<char16_t>(character);
        } else {
            *units++ = static_cast<char16_t>(0xD800 + ((character - FIRST_PAIRED) >> 10));
            *units++ = static_cast<char16_t>(0xDC00 + (character & 0x3FF));
        }
    }
}

/// Moves past the character at `units`. An unpaired surrogate comes back as it is.
wchar_t takeCharacter(const char16_t*& units)
{
    const char16_t first = *units++;
    // The next unit can be read even at the end, where the terminator is no low surrogate. D83D
    // DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
    if (isHighSurrogate(first) && isLowSurrogate(*units))
        return FIRST_PAIRED + ((first & 0x3FF) << 10) + (*units++ & 0x3FF);
    return first;
}

std::shared_ptr<char16_t[]> sharedUTF16(std::wstring_view text)
{
    if (!isUnicode(text))
        return nullptr;
    std::shared_ptr<char16_t[]> units(new char16_t[unitCount(text) + 1]());
    encode(text, units.get());
    return units;
}

bool isSameText(const char16_t* units, const wchar_t* text)
{
    while (*units) {
        // If the wide text is shorter, its terminator differs from the character taken, so the
        // loop ends before it reads further.
        if (takeCharacter(units) != *text++)
            return false;
    }
    return *text == 0;
}

} // namespace

void assignUTF16(std::u16string& units, const wchar_t* text, Korvel::SourceLocation where)
{
    const std::wstring_view characters = requireText(text, where);
    // Checked before the resize, so a text that is refused leaves the units unchanged.
    requireUnicode(characters, where);
    units.resize(unitCount(characters));
    encode(characters, units.data());
}

std::u16string toUTF16(const wchar_t* text, Korvel::SourceLocation where)
{
    std::u16string units;
    assignUTF16(units, text, where);
    return units;
}

namespace XMLUtils {

std::shared_ptr<char16_t[]> toXMLString(const wchar_t* text, std::size_t length)
{
    requireText(text);
    // A length of 0 means up to the terminator, not an empty text.
    return sharedUTF16(length ? std::wstring_view(text, length) : text);
}

std::shared_ptr<char16_t[]> toXMLString(const std::wstring& text) { return sharedUTF16(text); }

std::wstring fromXMLString(const char16_t* text)
{
    // The number of units is the upper limit: a pair shrinks to one character, and the resize
    // below cuts the rest. A null text has length 0 and gives an empty string.
    std::wstring characters(xercesc::XMLString::stringLen(text), 0);
    std::size_t length = 0;
    while (text && *text)
        characters[length++] = takeCharacter(text);
    characters.resize(length);
    if (!isUnicode(characters))
        characters.clear();
    return characters;
}

std::wstring fromXMLString(const xalanc::XalanDOMString& text) { return fromXMLString(text.c_str()); }

const DOMElement* findFirstElement(const DOMElement& element, const wchar_t* localName)
{
    requireText(localName);
    for (const DOMNode* child = element.getFirstChild(); child; child = child->getNextSibling()) {
        // Of the nodes that can be children, only elements have a local name.
        if (const char16_t* name = child->getLocalName(); name && isSameText(name, localName))
            return static_cast<const DOMElement*>(child);
    }
    // Checked late, so that a hit needs no second pass over the name. A name that is not Unicode
    // throws instead of passing for a missing child.
    requireUnicode(localName);
    return nullptr;
}

DOMElement* findFirstElement(DOMElement& element, const wchar_t* localName)
{
    return const_cast<DOMElement*>(findFirstElement(std::as_const(element), localName));
}

std::wstring readAbstractNodeType(const DOMNode& node)
{
    const xercesc::DOMNamedNodeMap* attributes = node.getAttributes();
    if (!attributes) {
        KORVEL_THROW(InvalidElement, L"No attribute found in the abstract '", fromXMLString(node.getNodeName()),
                     L"' node.");
    }

    std::wstring type;
    for (XMLSize_t index = 0; index < attributes->getLength(); ++index) {
        if (const DOMNode* attribute = attributes->item(index);
            xercesc::XMLString::equals(attribute->getLocalName(), u"type")) {
            type = fromXMLString(attribute->getNodeValue());
            break;
        }
    }
    if (type.empty()) {
        KORVEL_THROW(InvalidElement, L"No 'type' attribute found in the abstract '", fromXMLString(node.getNodeName()),
                     L"' node.");
    }
    // The prefix is cut without being resolved: 'ns:Circle' gives 'Circle'.
    if (const std::size_t colon = type.find(L':'); colon != type.npos)
        type.erase(0, colon + 1);
    return type;
}

void appendNode(ISerializer& serializer, const wchar_t* name, const wchar_t* value)
{
    serializer.appendNode(name, value);
}

void appendNode(ISerializer& serializer, const wchar_t* name, const std::wstring& value)
{
    serializer.appendNode(name, value.c_str());
}

namespace impl {

const char16_t* textContent(const DOMElement& element)
try {
    const DOMNode* child = element.getFirstChild();
    if (!child)
        return u"";
    // A single text node lends its own value. For several nodes or a CDATA section, Xerces puts
    // the text together. The caller must not free the result, which is a literal or belongs to the
    // document.
    if (!child->getNextSibling() && child->getNodeType() == DOMNode::TEXT_NODE)
        return child->getNodeValue();
    return element.getTextContent();
} catch (...) {
    rethrowXercesFailure();
}

const char16_t* attributeText(const DOMElement& element, const wchar_t* name)
{
    // Null means that the attribute is absent; one that is present but empty gives an empty
    // string.
    const xercesc::DOMAttr* attribute = element.getAttributeNode(toUTF16(name).c_str());
    return attribute ? attribute->getValue() : nullptr;
}

UserText readNodeValueImpl<UserText>::read(const DOMElement& element)
{
    auto value = deserialize<UserText>(textContent(element));
    if (const auto language = readOptionalAttributeValue<std::wstring>(element, LANGUAGE))
        value.setLanguage(language->c_str());
    return value;
}

void appendNodeImpl<UserText>::append(ISerializer& serializer, const wchar_t* name, const UserText& value)
{
    serializer.startNode(name);
    serializer.setTextValue(value.text());
    // A text without a language gets no attribute, so read() sets none either.
    if (value.language())
        serializer.appendAttribute(LANGUAGE, value.language()->c_str());
    serializer.endNode();
}

} // namespace impl

} // namespace XMLUtils

} // namespace Quarn::XML
