#pragma once

#include <Korvel/Exceptions.h>
#include <Korvel/Types/DateTime.h>
#include <Korvel/Types/UserText.h>
#include <Quarn/Basic/Assertions.h>
#include <Quarn/Basic/Serializer.h>
#include <Quarn/Utilities/StringHelper.h>

#include <xalanc/XalanDOM/XalanDOMString.hpp>
#include <xalanc/XalanDOM/XalanDocument.hpp>
#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMElement.hpp>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

/// Reads values from a DOM and writes them to a serializer.
///
/// A value is a std::wstring, a bool, an unsigned number or an IMF value type. A text that is no such value fails as
/// the type's own conversion does. A name that is null or not Unicode is InvalidValue.
namespace Quarn::XML::XMLUtils {

/// Zero-terminated UTF-16, or an empty pointer if the text is not Unicode. A length of 0 stands for the text's own.
KORVEL_API std::shared_ptr<char16_t[]> toXMLString(const wchar_t* text, std::size_t length = 0);
KORVEL_API std::shared_ptr<char16_t[]> toXMLString(const std::wstring& text);

/// A null text, and one with an unpaired surrogate, give the empty text.
KORVEL_API std::wstring fromXMLString(const char16_t* text);
KORVEL_API std::wstring fromXMLString(const xalanc::XalanDOMString& text);

/// The first child element with that local name, in whatever namespace; null if there is none.
KORVEL_API const xercesc::DOMElement* findFirstElement(const xercesc::DOMElement& element, const wchar_t* localName);
KORVEL_API xercesc::DOMElement* findFirstElement(xercesc::DOMElement& element, const wchar_t* localName);

/// The value of the node's `type` attribute, in whatever namespace, without its prefix. Throws InvalidElement.
KORVEL_API std::wstring readAbstractNodeType(const xercesc::DOMNode& node);

/// The names from the root element down to a node of Xalan or Xerces, joined by "::".
template <typename Node>
std::wstring nodePathString(const Node& node)
{
    std::wstring path = fromXMLString(node.getNodeName());
    for (auto* above = node.getParentNode(); above && above != node.getOwnerDocument(); above = above->getParentNode())
        path.insert(0, fromXMLString(above->getNodeName()) + L"::");
    return path;
}

/// The value that a text of the DOM stands for. A null text counts as empty.
template <typename T>
T deserialize(const char16_t* text)
{
    return Utilities::StringHelper::fromString<T>(std::u16string_view(text ? text : u""));
}

template <>
inline std::wstring deserialize<std::wstring>(const char16_t* text)
{
    return fromXMLString(text);
}

template <>
inline Korvel::Types::DateTime deserialize<Korvel::Types::DateTime>(const char16_t* text)
{
    return fromXMLString(text).c_str();
}

template <>
inline Korvel::Types::UserText deserialize<Korvel::Types::UserText>(const char16_t* text)
{
    return fromXMLString(text).c_str();
}

namespace impl {

/// The element's whole text. Unlike getTextContent(), it adds no copy to the document when the text is in one piece.
KORVEL_API const char16_t* textContent(const xercesc::DOMElement& element);

/// Null when the element has no attribute with that qualified name.
KORVEL_API const char16_t* attributeText(const xercesc::DOMElement& element, const wchar_t* name);

template <typename T>
struct readNodeValueImpl {
    static T read(const xercesc::DOMElement& element) { return deserialize<T>(textContent(element)); }
};

template <typename T>
struct readAttributeValueImpl {
    static T read(const xercesc::DOMElement& element, const wchar_t* name)
    {
        return deserialize<T>(attributeText(element, name));
    }
};

template <typename T>
struct appendNodeImpl {
    static void append(ISerializer& serializer, const wchar_t* name, const T& value)
    {
        serializer.appendNode(name, Utilities::StringHelper::toString<wchar_t>(value).c_str());
    }
};

template <>
struct KORVEL_API readNodeValueImpl<Korvel::Types::UserText> {
    static Korvel::Types::UserText read(const xercesc::DOMElement& element);
};

template <>
struct KORVEL_API appendNodeImpl<Korvel::Types::UserText> {
    static void append(ISerializer& serializer, const wchar_t* name, const Korvel::Types::UserText& value);
};

} // namespace impl

/// The value of a required element. Throws ParseError for a null node.
template <typename T>
T readNodeValue(const xercesc::DOMElement* node)
{
    if (!node) {
        Assertions::quarnEnforcementFailed<Korvel::Exceptions::ParseError>(
            "node != nullptr", L"Null node is not expected.", __FILE__, __LINE__);
    }
    return impl::readNodeValueImpl<T>::read(*node);
}

/// The value of a required attribute, by its qualified name. Throws ParseError if it is absent.
template <typename T>
T readAttributeValue(const xercesc::DOMElement& node, const wchar_t* attributeName)
{
    if (!impl::attributeText(node, attributeName)) {
        Assertions::quarnEnforcementFailed<Korvel::Exceptions::ParseError>(
            "node.hasAttribute (XMLUtils::toXMLString (attributeName).get ())",
            L"Required attribute doesn't exist on a node.", __FILE__, __LINE__);
    }
    return impl::readAttributeValueImpl<T>::read(node, attributeName);
}

/// Null if the attribute is absent.
template <typename T>
std::unique_ptr<T> readOptionalAttributeValue(const xercesc::DOMElement& node, const wchar_t* attributeName)
{
    if (!impl::attributeText(node, attributeName))
        return nullptr;
    return std::make_unique<T>(impl::readAttributeValueImpl<T>::read(node, attributeName));
}

KORVEL_API void appendNode(ISerializer& serializer, const wchar_t* name, const wchar_t* value);
KORVEL_API void appendNode(ISerializer& serializer, const wchar_t* name, const std::wstring& value);

/// Appends an element with the value's text form.
template <typename T, typename = std::enable_if_t<!std::is_convertible_v<const T&, const wchar_t*>>>
void appendNode(ISerializer& serializer, const wchar_t* name, const T& value)
{
    impl::appendNodeImpl<T>::append(serializer, name, value);
}

} // namespace Quarn::XML::XMLUtils
