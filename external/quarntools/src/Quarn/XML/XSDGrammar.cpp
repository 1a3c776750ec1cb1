/*
 * Reads an XML schema into a grammar of elements and types and keeps it for later callers.
 * pooledGrammar looks a schema up by its location and, on a miss, has readGrammar load it as a DOM
 * and walk it with a GrammarReader. The walk goes from the top-level nodes down through types,
 * particle groups and derivations. A type that is named by an attribute is kept as namespace and
 * name and not followed, so a type with children of its own type does not make the walk endless.
 */
#include "XSDGrammar.h"

#include <Korvel/Throw.h>
#include <Quarn/XML/UTF16.h>
#include <Quarn/XML/XMLManager.h>
#include <Quarn/XML/XMLUtils.h>

#include <xercesc/util/XMLString.hpp>

#include <mutex>
#include <utility>
#include <vector>

namespace Quarn::XML {

using Korvel::requireText;
using xercesc::DOMElement;

namespace {

std::vector<const DOMElement*> childrenOf(const DOMElement& parent)
{
    std::vector<const DOMElement*> children;
    for (const DOMElement* child = parent.getFirstElementChild(); child; child = child->getNextElementSibling())
        children.push_back(child);
    return children;
}

// Neither the namespace nor the prefix is looked at: xs:element and xsd:element both match
// 'element'.
bool is(const DOMElement& node, std::u16string_view localName) { return node.getLocalName() == localName; }

bool isParticleGroup(const DOMElement& node)
{
    return is(node, u"sequence") || is(node, u"choice") || is(node, u"all") || is(node, u"group");
}

std::wstring attributeOf(const DOMElement& node, const char16_t* name)
{
    return XMLUtils::fromXMLString(node.getAttribute(name));
}

bool isTrue(std::u16string_view text)
{
    // Reads text.data() up to a terminator, so the view must cover a whole zero-terminated string.
    // A missing attribute arrives as an empty string and counts as false.
    return text == u"1" || xercesc::XMLString::compareIStringASCII(text.data(), u"true") == 0;
}

/// Of two entries with one name, the first stays.
template <typename Entry>
void add(ByName<Entry>& entries, Entry entry)
{
    entries.try_emplace(std::wstring(entry.m_name), std::move(entry));
}

XSDType namedType(std::wstring namespaceURI, std::wstring name)
{
    XSDType type;
    type.m_namespace = std::move(namespaceURI);
    type.m_name = std::move(name);
    return type;
}

class GrammarReader {
public:
    // Without a targetNamespace the default namespace takes its place. If both are missing,
    // m_namespace is empty and names without a prefix cannot be resolved.
    GrammarReader(const DOMElement& schema, const XMLSchemaDescriptor& descriptor)
        : m_schema(schema), m_descriptor(descriptor),
          m_namespace(attributeOf(schema, schema.hasAttribute(u"targetNamespace") ? u"targetNamespace" : u"xmlns"))
    {}

    XSDGrammar grammar() const
    {
        XSDGrammar grammar{m_namespace, m_descriptor.schemaLocation, requireText(m_descriptor.prefix), {}, {}};
        for (const DOMElement* node : childrenOf(m_schema)) {
            if (is(*node, u"element"))
                add(grammar.m_elements, element(*node));
            else if (is(*node, u"simpleType") || is(*node, u"complexType") || is(*node, u"group"))
                add(grammar.m_types, type(*node));
        }
        return grammar;
    }

private:
    XSDElement element(const DOMElement& node) const
    {
        if (!node.hasAttribute(u"ref"))
            return {attributeOf(node, u"name"), std::make_unique<XSDType>(typeOfElement(node)), {}};
        const XSDType target = resolve(attributeOf(node, u"ref"), L"XSDElementRef");
        return {target.m_name, nullptr, target.m_namespace};
    }

    XSDType typeOfElement(const DOMElement& node) const
    {
        // The attribute wins over a type written inside the element. Such an inner type normally
        // has no name, and m_name is then empty.
        if (const std::wstring name = attributeOf(node, u"type"); !name.empty())
            return typeReference(name);
        for (const DOMElement* child : childrenOf(node)) {
            if (is(*child, u"simpleType") || is(*child, u"complexType"))
                return type(*child);
        }
        KORVEL_THROW(InvalidElement, L"Failed to detect XSD element node type.");
    }

    /// A named model group counts as a complex type.
    XSDType type(const DOMElement& node) const
    {
        XSDType type = namedType(m_namespace, attributeOf(node, u"name"));
        if (is(node, u"simpleType"))
            return type;

        type.m_isComplex = true;
        type.m_isAbstract = isTrue(node.getAttribute(u"abstract"));
        for (const DOMElement* child : childrenOf(node)) {
            if (isParticleGroup(*child))
                addParticles(*child, type);
            else if (is(*child, u"complexContent") || is(*child, u"simpleContent"))
                addDerivation(*child, type);
        }
        return type;
    }

    void addParticles(const DOMElement& group, XSDType& type) const
    {
        // Nested groups are flattened into one map: a sequence of a and a choice of b and c gives
        // the children a, b and c.
        for (const DOMElement* node : childrenOf(group)) {
            if (is(*node, u"element"))
                add(type.m_children, element(*node));
            else if (is(*node, u"any"))
                type.m_hasWildcard = true;
            else if (isParticleGroup(*node))
                addParticles(*node, type);
        }
    }

    /// A restriction can only repeat its base's children, and an extension of simple content has none.
    void addDerivation(const DOMElement& content, XSDType& type) const
    {
        for (const DOMElement* node : childrenOf(content)) {
            const bool addsChildren = is(*node, u"extension") && is(content, u"complexContent");
            // The base is kept as a reference and its children are not copied in, so m_children
            // holds only what an extension adds.
            if (addsChildren || is(*node, u"restriction"))
                type.m_base = std::make_unique<XSDType>(typeReference(attributeOf(*node, u"base")));
            if (addsChildren)
                addExtension(*node, type);
        }
    }

    void addExtension(const DOMElement& extension, XSDType& type) const
    {
        for (const DOMElement* node : childrenOf(extension)) {
            if (is(*node, u"group"))
                KORVEL_THROW(NotImplemented, L"XSD group element is not supported.");
            if (isParticleGroup(*node))
                addParticles(*node, type);
        }
    }

    XSDType typeReference(const std::wstring& qualifiedName) const { return resolve(qualifiedName, L"XSD typename"); }

    XSDType resolve(const std::wstring& qualifiedName, const wchar_t* kind) const
    {
        // 'ns:Item' splits into the prefix 'ns' and the name 'Item'; a plain 'Item' has an empty
        // prefix.
        const std::size_t colon = qualifiedName.find(L':');
        const bool hasPrefix = colon != qualifiedName.npos;
        const std::wstring prefix = qualifiedName.substr(0, hasPrefix ? colon : 0);
        std::wstring uri = namespaceURI(prefix);
        if (uri.empty())
            KORVEL_THROW(ParseError, L"Failed to resolve ", kind, L" prefix: ", prefix, L".");
        return namedType(std::move(uri), qualifiedName.substr(hasPrefix ? colon + 1 : 0));
    }

    /// The descriptor's prefix needs no declaration.
    std::wstring namespaceURI(const std::wstring& prefix) const
    {
        // Only declarations on the schema element itself are seen, and they win over the
        // descriptor's prefix. A prefix known to neither gives an empty string, which resolve
        // turns into an exception.
        const std::wstring declared = attributeOf(m_schema, (u"xmlns:" + toUTF16(prefix.c_str())).c_str());
        return declared.empty() && (prefix.empty() || prefix == m_descriptor.prefix) ? m_namespace : declared;
    }

    const DOMElement& m_schema;
    const XMLSchemaDescriptor& m_descriptor;
    std::wstring m_namespace;
};

XSDGrammar readGrammar(const XMLSchemaDescriptor& schema)
{
    const DOMDocument_ptr document = XMLManager::loadFromMemory(schema.data, schema.dataSize, {});
    if (!document)
        KORVEL_THROW(ParseError, L"Failed to load XSD '", schema.schemaLocation, L"'. Check log for details.");
    return GrammarReader(*document->getDocumentElement(), schema).grammar();
}

} // namespace

const XSDGrammar& pooledGrammar(const XMLSchemaDescriptor& schema)
{
    static std::mutex s_mutex;
    static ByName<XSDGrammar> s_pool;

    // Held while the schema is read, so that threads asking at the same time do not read it twice.
    // Nothing called below may come back into this function, since the mutex is not recursive.
    const std::lock_guard lock(s_mutex);
    // The location alone is the key: descriptors with the same location must agree in data and
    // prefix, or the later one gets the earlier grammar.
    if (const XSDGrammar* grammar = findIn(s_pool, requireText(schema.schemaLocation)))
        return *grammar;
    // If reading throws, nothing is added and the next call tries again. Entries are not erased or
    // replaced, as callers are given references to them.
    return s_pool.emplace(schema.schemaLocation, readGrammar(schema)).first->second;
}

} // namespace Quarn::XML
