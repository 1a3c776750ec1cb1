#pragma once

#include "XSDGrammar.h"

#include <optional>
#include <vector>

namespace Quarn::XML {

/// Finds declarations by local name in a set of schemas. Where several schemas would do, the first is taken.
///
/// Types that derive from each other in a circle are a ParseError for every lookup that meets them.
class XSDResolver {
public:
    /// An element with all that is needed to write it. It points into the pooled grammars.
    struct Declaration {
        const std::wstring& m_namespace;
        const std::wstring& m_name;
        const XSDType& m_type; // as the declaration names it; see definitionOf()
    };

    XSDResolver() = default;
    explicit XSDResolver(const std::vector<XMLSchemaDescriptor>& schemas);

    /// In the order of the descriptors, each once.
    const std::vector<const XSDGrammar*>& grammars() const { return m_grammars; }

    /// The type that a name stands for; the type itself if it is a definition already, or if no schema defines it.
    const XSDType& definitionOf(const XSDType& type) const;

    /// A top-level element, and the first grammar that has it. Throws ParseError.
    std::pair<Declaration, const XSDGrammar&> rootElement(std::wstring_view name) const;

    /// A child that the type or one of its bases declares, in the namespace of the type that does.
    std::optional<Declaration> declaredChild(const XSDType& parent, std::wstring_view name) const;

    /// A declared child or else, if the type has a wildcard, any top-level element. Throws ParseError.
    Declaration child(const XSDType& parent, std::wstring_view name) const;

    /// The complex type of that name which is the base or derives from it. Throws NotFound.
    const XSDType& derivedType(const XSDType& base, std::wstring_view name) const;

private:
    std::optional<Declaration> declarationOf(const XSDElement& element, const std::wstring& ownerNamespace) const;

    /// The complex types from this one up through its bases.
    std::vector<const XSDType*> lineageOf(const XSDType& type) const;

    std::vector<const XSDGrammar*> m_grammars;
};

} // namespace Quarn::XML
