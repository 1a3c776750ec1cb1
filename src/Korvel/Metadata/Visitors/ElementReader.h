#pragma once

#include <Korvel/Metadata/IMFObject.h>
#include <Korvel/ReadObject.h>
#include <Korvel/Throw.h>
#include <Quarn/XML/XMLUtils.h>

#include <xercesc/dom/DOMDocument.hpp>

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Korvel::Metadata::Visitors {

namespace XMLUtils = Quarn::XML::XMLUtils;

/// An element and the elements that follow it, for a range-based for.
class Siblings {
public:
    explicit Siblings(const xercesc::DOMElement* first) : m_element(first) {}

    Siblings begin() const { return *this; }
    Siblings end() const { return Siblings(nullptr); }

    const xercesc::DOMElement& operator*() const { return *m_element; }
    void operator++() { m_element = m_element->getNextElementSibling(); }
    bool operator==(const Siblings&) const = default;

private:
    const xercesc::DOMElement* m_element;
};

/// The children and attributes of one element, as the kinds of member that the documents have.
class ElementReader {
public:
    explicit ElementReader(const xercesc::DOMElement& element) : m_element(element) {}

    const xercesc::DOMElement& element() const { return m_element; }

    /// The first child with that local name. Walking the DOM is slow, so that is done once for all the names.
    const xercesc::DOMElement* find(std::wstring_view name) const
    {
        if (m_children.empty())
            listChildren();
        const auto hasName = [&](const Child& child) { return std::ranges::equal(child.m_localName, name); };
        const auto child = std::ranges::find_if(m_children, hasName);
        return child == m_children.end() ? nullptr : child->m_element;
    }

    /// The editions of a format are told apart by the namespace of the root element.
    bool isInEdition(const wchar_t* namespaceURI) const
    {
        const auto* root = m_element.getOwnerDocument()->getDocumentElement();
        return root && XMLUtils::fromXMLString(root->getNamespaceURI()) == namespaceURI;
    }

    std::wstring text() const { return XMLUtils::readNodeValue<std::wstring>(&m_element); }
    std::wstring attribute(const wchar_t* name) const
    {
        return XMLUtils::readAttributeValue<std::wstring>(m_element, name);
    }

    auto optionalAttribute(const wchar_t* name) const
    {
        return XMLUtils::readOptionalAttributeValue<std::wstring>(m_element, name);
    }

    template <typename Value>
    Value required(const wchar_t* name) const
    {
        return XMLUtils::readNodeValue<Value>(find(name));
    }

    /// Hands the child's value to the setter, whose parameter says how to read it.
    template <typename Object, typename Parameter>
    void required(const wchar_t* name, Object& object, void (Object::*set)(Parameter)) const
    {
        read(find(name), object, set);
    }

    template <typename Object, typename Parameter>
    void optional(const wchar_t* name, Object& object, void (Object::*set)(Parameter)) const
    {
        if (const auto* child = find(name))
            read(child, object, set);
    }

    /// A child whose absence is InvalidFormat with these texts.
    ElementReader expect(const wchar_t* name, const char* conditionText, const wchar_t* message,
                         SourceLocation where = {}) const
    {
        const auto* child = find(name);
        enforce<Exceptions::InvalidFormat>(child != nullptr, conditionText, message, where);
        return ElementReader(*child);
    }

    Siblings children() const { return Siblings(m_element.getFirstElementChild()); }

    /// Appends every child, whatever its name.
    template <typename Object, typename Parameter>
    void appendChildren(Object& object, void (Object::*append)(Parameter)) const
    {
        for (const auto& child : children())
            read(&child, object, append);
    }

    template <typename Object, typename Parameter>
    void optionalList(const wchar_t* name, Object& object, void (Object::*append)(Parameter)) const
    {
        if (const auto* list = find(name))
            ElementReader(*list).appendChildren(object, append);
    }

private:
    struct Child {
        std::u16string_view m_localName;
        const xercesc::DOMElement* m_element;
    };

    void listChildren() const
    {
        constexpr std::size_t USUAL_COUNT = 16;
        m_children.reserve(USUAL_COUNT);
        for (const xercesc::DOMNode* node = m_element.getFirstChild(); node; node = node->getNextSibling()) {
            if (const char16_t* name = node->getLocalName()) // only elements have one
                m_children.push_back({name, static_cast<const xercesc::DOMElement*>(node)});
        }
    }

    template <typename Object, typename Parameter>
    static void read(const xercesc::DOMElement* child, Object& object, void (Object::*set)(Parameter))
    {
        using Value = std::remove_cvref_t<Parameter>;
        if constexpr (std::is_same_v<Value, const wchar_t*>)
            (object.*set)(XMLUtils::readNodeValue<std::wstring>(child).c_str());
        else if constexpr (std::is_base_of_v<IMFObject, Value>)
            (object.*set)(*readObject<Value>(*child));
        else
            (object.*set)(XMLUtils::readNodeValue<Value>(child));
    }

    template <typename Object, typename Item>
    static void read(const xercesc::DOMElement* child, Object& object, void (Object::*append)(Core::KorvelPtr<Item>))
    {
        (object.*append)(readObject<std::remove_const_t<Item>>(*child));
    }

    const xercesc::DOMElement& m_element;
    mutable std::vector<Child> m_children;
};

} // namespace Korvel::Metadata::Visitors
