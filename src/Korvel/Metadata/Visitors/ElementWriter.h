/*
 * Adds helpers to a Xerces-based serializer for writing one named member: a plain value, a nested
 * object, a list, or nothing when an optional value is null. Plain values go straight to XMLUtils,
 * while a nested object has its element opened here and is then sent to the visitor, which writes
 * the content through the same writer. Nodes nest by paired start and end calls, so the order of
 * calls is the order of elements in the document.
 */
#pragma once

#include <Korvel/Metadata/IMFObject.h>
#include <Quarn/XML/XMLUtils.h>
#include <Quarn/XML/XercesXMLSerializer.h>

#include <type_traits>

namespace Korvel::Metadata::Visitors {

/// A serializer that knows the kinds of member that the documents have. Child objects go back to the visitor.
class ElementWriter : public Quarn::XML::XercesXMLSerializer {
public:
    ElementWriter(IMFObjectConstVisitor& visitor, const wchar_t* rootName,
                  const std::vector<Quarn::XML::XMLSchemaDescriptor>& schemas)
        : XercesXMLSerializer(rootName, schemas), m_visitor(visitor)
    {}

    template <typename WriteContent>
    void element(const wchar_t* name, WriteContent writeContent)
    {
        startNode(name);
        writeContent();
        endNode();
    }

    // The branch goes by the static type, but accept dispatches on the dynamic one, so a reference
    // to a base class still writes the derived object's members.
    template <typename Value>
    void required(const wchar_t* name, const Value& value)
    {
        if constexpr (std::is_base_of_v<IMFObject, Value>)
            element(name, [&] { value.accept(m_visitor); });
        else
            Quarn::XML::XMLUtils::appendNode(*this, name, value);
    }

    template <typename Value>
    void optional(const wchar_t* name, const Value* value)
    {
        if (value)
            required(name, *value);
    }

    // A count of 0 still writes the list element, with no items inside.
    template <typename Object, typename Item>
    void list(const wchar_t* name, const wchar_t* itemName, std::size_t count, const Object& object,
              Item (Object::*item)(std::size_t) const)
    {
        element(name, [&] {
            for (std::size_t i = 0; i < count; ++i)
                required(itemName, (object.*item)(i));
        });
    }

    /// A list that is left out when it is empty.
    template <typename Object, typename Item>
    void optionalList(const wchar_t* name, const wchar_t* itemName, std::size_t count, const Object& object,
                      Item (Object::*item)(std::size_t) const)
    {
        if (count > 0)
            list(name, itemName, count, object, item);
    }

private:
    IMFObjectConstVisitor& m_visitor;
};

} // namespace Korvel::Metadata::Visitors
