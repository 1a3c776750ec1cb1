/*
 * Looks up elements and types by name in the pooled grammars of a list of schemas, and the first
 * schema that fits wins. A stored type may be a bare name, so definitionOf() swaps it for its
 * definition, and lineageOf() does so at each step up the bases. declaredChild(), child() and
 * derivedType() all walk that lineage, while declarationOf() follows references to top-level
 * elements. Results are references and not copies.
 */
#include "XSDResolver.h"

#include <Korvel/Throw.h>

#include <algorithm>

namespace Quarn::XML {

namespace {

constexpr const wchar_t* FROM_THE_SCHEMAS = L"' from the provided schemas.";

template <typename T>
bool contains(const std::vector<const T*>& items, const T* item)
{
    return std::find(items.begin(), items.end(), item) != items.end();
}

} // namespace

XSDResolver::XSDResolver(const std::vector<XMLSchemaDescriptor>& schemas)
{
    for (const XMLSchemaDescriptor& schema : schemas) {
        // Descriptors with the same location share one grammar object, so comparing addresses is
        // enough to drop repeats.
        if (const XSDGrammar* grammar = &pooledGrammar(schema); !contains(m_grammars, grammar))
            m_grammars.push_back(grammar);
    }
}

const XSDType& XSDResolver::definitionOf(const XSDType& type) const
{
    if (type.m_isComplex)
        return type;
    for (const XSDGrammar* grammar : m_grammars) {
        if (grammar->m_namespace != type.m_namespace)
            continue;
        if (const XSDType* definition = findIn(grammar->m_types, type.m_name))
            return *definition;
    }
    // The caller gets the bare name back, with m_isComplex still false; lineageOf() stops at such
    // a type.
    return type;
}

std::pair<XSDResolver::Declaration, const XSDGrammar&> XSDResolver::rootElement(std::wstring_view name) const
{
    for (const XSDGrammar* grammar : m_grammars) {
        const XSDElement* element = findIn(grammar->m_elements, name);
        if (!element)
            continue;
        if (const auto found = declarationOf(*element, grammar->m_namespace))
            return {{grammar->m_namespace, found->m_name, found->m_type}, *grammar};
        // The first grammar that has the name decides: if its entry leads to no type, later
        // grammars are not tried.
        break;
    }
    KORVEL_THROW(ParseError, L"Failed to resolve root element '", name, FROM_THE_SCHEMAS);
}

std::optional<XSDResolver::Declaration> XSDResolver::declaredChild(const XSDType& parent, std::wstring_view name) const
{
    // The lineage starts at the parent itself, so its own declaration hides one of the same name
    // in a base.
    for (const XSDType* owner : lineageOf(parent)) {
        if (const XSDElement* element = findIn(owner->m_children, name))
            return declarationOf(*element, owner->m_namespace);
    }
    return std::nullopt;
}

XSDResolver::Declaration XSDResolver::child(const XSDType& parent, std::wstring_view name) const
{
    if (const auto declared = declaredChild(parent, name))
        return *declared;
    for (const XSDType* type : lineageOf(parent)) {
        if (type->m_hasWildcard)
            return rootElement(name).first;
    }
    KORVEL_THROW(ParseError, L"Failed to resolve element '", name, FROM_THE_SCHEMAS);
}

const XSDType& XSDResolver::derivedType(const XSDType& base, std::wstring_view name) const
{
    for (const XSDGrammar* grammar : m_grammars) {
        const XSDType* candidate = findIn(grammar->m_types, name);
        if (!candidate || !candidate->m_isComplex)
            continue;
        // The lineage includes the candidate, so the base's own name is accepted too. Names are
        // compared, not addresses, as the base may be a bare name.
        for (const XSDType* type : lineageOf(*candidate)) {
            if (type->m_name == base.m_name && type->m_namespace == base.m_namespace)
                return *candidate;
        }
    }
    KORVEL_THROW(NotFound, L"Couldn't find type definition for the type name '", name, L"' in the provided schemas.");
}

std::optional<XSDResolver::Declaration> XSDResolver::declarationOf(const XSDElement& element,
                                                                   const std::wstring& ownerNamespace) const
{
    if (element.m_type)
        return Declaration{ownerNamespace, element.m_name, *element.m_type};
    for (const XSDGrammar* grammar : m_grammars) {
        if (grammar->m_namespace != element.m_referencedNamespace)
            continue;
        // One step only: a target that is itself a reference is passed over, so references cannot
        // go round in circles.
        if (const XSDElement* target = findIn(grammar->m_elements, element.m_name); target && target->m_type)
            return Declaration{grammar->m_namespace, target->m_name, *target->m_type};
    }
    return std::nullopt;
}

std::vector<const XSDType*> XSDResolver::lineageOf(const XSDType& type) const
{
    std::vector<const XSDType*> lineage;
    // The next base is read from the definition just added, since a bare name carries no base of
    // its own.
    for (const XSDType* next = &type; next; next = lineage.back()->m_base.get()) {
        const XSDType& definition = definitionOf(*next);
        if (!definition.m_isComplex)
            break;
        // With A derived from B and B from A, the third step meets A again; without this check the
        // loop would not end.
        if (contains(lineage, &definition))
            KORVEL_THROW(ParseError, L"XSD type '", definition.m_name, L"' is derived from itself.");
        lineage.push_back(&definition);
    }
    return lineage;
}

} // namespace Quarn::XML
