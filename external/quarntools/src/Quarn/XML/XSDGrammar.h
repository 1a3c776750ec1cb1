#pragma once

#include <Quarn/XML/XMLSchemaDescriptor.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

// As much of a schema as writing needs: which children a type has, and what it derives from. Order, bounds,
// attributes and facets are the validator's business.
//
// A grammar lives until the process ends, so it holds nothing of Xerces and nothing of its descriptor.
namespace Quarn::XML {

template <typename Value>
using ByName = std::map<std::wstring, Value, std::less<>>;

/// Null if there is no such entry.
template <typename Value>
const Value* findIn(const ByName<Value>& entries, std::wstring_view name)
{
    const auto entry = entries.find(name);
    return entry == entries.end() ? nullptr : &entry->second;
}

struct XSDType;

/// A declaration, which has a type, or a reference to a top-level element, which has a namespace.
struct XSDElement {
    std::wstring m_name;
    std::unique_ptr<const XSDType> m_type;
    std::wstring m_referencedNamespace;
};

/// A complex type, or just a name: that of a simple type, or of a type that is defined elsewhere.
struct XSDType {
    std::wstring m_namespace;
    std::wstring m_name; // empty for an anonymous type
    bool m_isComplex = false;
    bool m_isAbstract = false;
    bool m_hasWildcard = false;
    std::unique_ptr<const XSDType> m_base;
    ByName<XSDElement> m_children; // from anywhere in its own content model; none of its base's
};

struct XSDGrammar {
    std::wstring m_namespace;
    std::wstring m_location;
    std::wstring m_prefix;
    ByName<XSDType> m_types;
    ByName<XSDElement> m_elements;
};

/// The grammar that the descriptor's location stands for, read from the first descriptor that brought it.
/// It never changes, so any thread may use it.
const XSDGrammar& pooledGrammar(const XMLSchemaDescriptor& schema);

} // namespace Quarn::XML
