#pragma once

#include <Murel/MetaMetadata/BinaryFormat.h>
#include <Murel/Types/UL.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace Murel::MetaMetadata {

/// The name of an element in RegXML.
struct Name {
    const std::string* m_namespace;
    std::string m_symbol;
};

struct TypeDefinition {
    struct Member {
        Name m_name;
        const TypeDefinition* m_type;
    };

    Name m_name;
    Form m_form;

    /// The bytes of an integer or an enumeration, or the items of an array.
    std::size_t m_size;
    const TypeDefinition* m_item;
    std::map<std::uint64_t, std::string> m_values{};
    std::vector<Member> m_members{};
};

struct ClassDefinition {
    Name m_name;
    const ClassDefinition* m_parent;
};

struct PropertyDefinition {
    Name m_name;
    const TypeDefinition* m_type;
};

/// The definitions point at each other, so they are kept in containers that never move them.
struct Definitions {
    const ClassDefinition* findClass(const Types::UL& label) const { return find(m_classes, label); }
    const PropertyDefinition* findProperty(const Types::UL& label) const { return find(m_properties, label); }

    std::deque<std::string> m_namespaces;
    std::deque<TypeDefinition> m_types;
    std::map<Types::UL, ClassDefinition> m_classes;
    std::map<Types::UL, PropertyDefinition> m_properties;

private:
    template <typename Definition>
    static const Definition* find(const std::map<Types::UL, Definition>& definitions, const Types::UL& label)
    {
        const auto found = definitions.find(label);
        return found == definitions.end() ? nullptr : &found->second;
    }
};

} // namespace Murel::MetaMetadata
