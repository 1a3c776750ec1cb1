/*
 * Builds a DOM document from a stream of calls, keeping a stack of open elements whose last entry
 * receives whatever is appended. With schemas, each open element also carries a Scope, through
 * which the resolver finds the namespace and type of its children; the answers are cached there.
 * Without schemas the scope is null and the elements made by name have no namespace. The root must
 * be opened before anything else, as both the stack and the namespace table's use() depend on it.
 */
#include <Quarn/XML/XercesXMLSerializer.h>

#include "NamespaceTable.h"
#include "XSDResolver.h"

#include <Korvel/Throw.h>
#include <Quarn/Utilities/StringHelper.h>
#include <Quarn/XML/UTF16.h>
#include <Quarn/XML/XMLUtils.h>

#include <xercesc/dom/DOMException.hpp>
#include <xercesc/dom/DOMText.hpp>

#include <unordered_map>
#include <utility>

namespace Quarn::XML {

using Korvel::requireText;
using xercesc::DOMElement;

namespace {

constexpr const char16_t* XS_NAMESPACE = u"http://www.w3.org/2001/XMLSchema";
constexpr const char16_t* XSI_NAMESPACE = u"http://www.w3.org/2001/XMLSchema-instance";

/// A type, with the answers that the schemas have given about it. A document asks the same few over and over.
struct Scope {
    struct Child {
        std::u16string m_namespace;
        std::u16string m_qualifiedName;
        // Points into Impl::m_scopes, as does the one in DerivedType.
        Scope* m_scope;
    };
    struct DerivedType {
        std::u16string m_qualifiedName;
        Scope* m_scope;
    };

    explicit Scope(const XSDType& type) : m_type(type) {}

    const XSDType& m_type;
    // The keys are views, so they must refer to names held by the grammars and not to a caller's
    // string.
    std::unordered_map<std::wstring_view, Child> m_children;
    std::unordered_map<std::wstring_view, DerivedType> m_derivedTypes;
};

struct Element {
    DOMElement* m_node;
    Scope* m_scope; // null without schemas
};

} // namespace

struct XercesXMLSerializer::Impl {
    DOMElement& root() const { return *m_open.front().m_node; }
    Element& current() { return m_open.back(); }

    void openRoot(const std::u16string& uri, const std::u16string& name, Scope* scope)
    {
        DOMElement* node = m_document->createElementNS(uri.c_str(), name.c_str());
        m_document->appendChild(node);
        // Comes before setPrefix(), which reaches the new node through root(), the front of this
        // stack.
        m_open.push_back({node, scope});
        setPrefix(*node, uri);
    }

    // The node is not attached yet; the caller appends it where it belongs.
    DOMElement* createElement(const std::u16string& uri, const std::u16string& name)
    {
        DOMElement* node = m_document->createElementNS(uri.c_str(), name.c_str());
        setPrefix(*node, uri);
        return node;
    }

    void setPrefix(DOMElement& node, const std::u16string& uri)
    {
        // An empty URI means no namespace, and such a node stays without a prefix.
        if (!uri.empty())
            node.setPrefix(m_namespaces.use(uri, root()).c_str());
    }

    std::u16string qualified(const std::u16string& uri, const std::u16string& name)
    {
        // With the prefix "a" for the URI, "Id" becomes "a:Id"; with an empty URI it stays "Id".
        return uri.empty() ? name : m_namespaces.use(uri, root()) + u':' + name;
    }

    void addSchemaNamespaces()
    {
        m_namespaces.add(XS_NAMESPACE, u"xs");
        m_namespaces.add(XSI_NAMESPACE, u"xsi");
        for (const XSDGrammar* grammar : m_resolver.grammars()) {
            // Schemas may share a namespace; the first one then sets the prefix.
            if (const std::u16string uri = toUTF16(grammar->m_namespace.c_str()); !m_namespaces.knows(uri))
                m_namespaces.add(uri, toUTF16(grammar->m_prefix.c_str()));
        }
    }

    void setSchemaLocation(const XSDGrammar& grammar)
    {
        // The returned prefix is ignored, because the attribute names below spell out xsi, the
        // prefix that addSchemaNamespaces() gave.
        m_namespaces.use(XSI_NAMESPACE, root());
        const bool hasNamespace = !grammar.m_namespace.empty();
        // schemaLocation takes the namespace and the location as a pair, such as "urn:a a.xsd";
        // noNamespaceSchemaLocation takes the location alone.
        const std::wstring hint = hasNamespace ? grammar.m_namespace + L' ' + grammar.m_location : grammar.m_location;
        root().setAttributeNS(XSI_NAMESPACE, hasNamespace ? u"xsi:schemaLocation" : u"xsi:noNamespaceSchemaLocation",
                              toUTF16(hint.c_str()).c_str());
    }

    Scope* scopeOf(const XSDType& type)
    {
        // Resolving first gives all bare names of one type the same key, and so the same scope and
        // cache.
        const XSDType& definition = m_resolver.definitionOf(type);
        return &m_scopes.try_emplace(&definition, definition).first->second;
    }

    const Scope::Child& child(Scope& parent, const wchar_t* name)
    {
        if (const auto known = parent.m_children.find(requireText(name)); known != parent.m_children.end())
            return known->second;

        const std::u16string localName = toUTF16(name);
        const XSDResolver::Declaration found = m_resolver.child(parent.m_type, name);
        const std::u16string uri = toUTF16(found.m_namespace.c_str());
        // Keyed by the grammar's copy of the name, which outlives the caller's. The right side is
        // evaluated first, so a lookup that throws leaves no empty entry behind.
        return parent.m_children[found.m_name] = {uri, qualified(uri, localName), scopeOf(found.m_type)};
    }

    const Scope::DerivedType& derivedType(Scope& base, std::wstring_view name)
    {
        // Cached per base, since the same name may be valid under one base and refused under
        // another.
        if (const auto known = base.m_derivedTypes.find(name); known != base.m_derivedTypes.end())
            return known->second;

        const XSDType& type = m_resolver.derivedType(base.m_type, name);
        const std::u16string uri = toUTF16(type.m_namespace.c_str());
        return base.m_derivedTypes[type.m_name] = {qualified(uri, toUTF16(type.m_name.c_str())), scopeOf(type)};
    }

    // Does not open the new element: startNode() pushes the result, while appendNode() leaves the
    // parent current.
    Element appendChild(const wchar_t* name)
    {
        Element element{};
        if (Scope* parent = current().m_scope) {
            // Throws for a name that the schemas do not allow here, before any node is made.
            const Scope::Child& known = child(*parent, name);
            element = {m_document->createElementNS(known.m_namespace.c_str(), known.m_qualifiedName.c_str()),
                       known.m_scope};
        } else {
            element.m_node = createElement({}, toUTF16(name));
        }
        current().m_node->appendChild(element.m_node);
        return element;
    }

    /// Valid until the next call. A value is converted before anything is appended, so that a bad one leaves no trace.
    const char16_t* convert(const wchar_t* value)
    {
        assignUTF16(m_value, value);
        return m_value.c_str();
    }

    void appendText(DOMElement& node, const char16_t* text) const
    {
        // An empty value adds no text node, so the element still counts as having no children.
        if (*text)
            node.appendChild(m_document->createTextNode(text));
    }

    void report(ISerializer& serializer, const wchar_t* name) const
    {
        // A copy, as the listener may replace itself.
        if (const auto listener = m_listener)
            listener->onNodeCreated(serializer, name);
    }

    const DOMDocument_ptr m_document = XMLManager::createDocument();
    XSDResolver m_resolver;
    NamespaceTable m_namespaces;
    // Open elements and other scopes hold pointers to these entries. An unordered_map keeps its
    // entries in place as it grows, but erasing one would leave those pointers dangling.
    std::unordered_map<const XSDType*, Scope> m_scopes;
    std::vector<Element> m_open; // from the root down to the current element
    std::u16string m_value;
    std::shared_ptr<ISerializerListener> m_listener;
};

XercesXMLSerializer::XercesXMLSerializer(const wchar_t* rootName) : m_impl(std::make_unique<Impl>())
{
    // The null scope passes on to each child, so the whole document is written without schemas.
    m_impl->openRoot({}, toUTF16(rootName), nullptr);
}

XercesXMLSerializer::XercesXMLSerializer(const wchar_t* rootName, const std::vector<XMLSchemaDescriptor>& schemas)
    : m_impl(std::make_unique<Impl>())
{
    const std::u16string name = toUTF16(rootName);
    m_impl->m_resolver = XSDResolver(schemas);
    // Must come before openRoot(), which already asks the table for the root's prefix.
    m_impl->addSchemaNamespaces();
    const auto [root, grammar] = m_impl->m_resolver.rootElement(rootName);
    m_impl->openRoot(toUTF16(root.m_namespace.c_str()), name, m_impl->scopeOf(root.m_type));
    // Needs the open root, as it sets its attribute there.
    m_impl->setSchemaLocation(grammar);
}

XercesXMLSerializer::~XercesXMLSerializer() = default;

DOMDocument_ptr XercesXMLSerializer::document() const { return m_impl->m_document; }

void XercesXMLSerializer::setListener(std::shared_ptr<ISerializerListener> listener)
{
    m_impl->m_listener = std::move(listener);
}

void XercesXMLSerializer::startNode(const wchar_t* name)
{
    // Pushed before the report, so a listener that writes to the serializer adds to the new node.
    m_impl->m_open.push_back(m_impl->appendChild(name));
    m_impl->report(*this, name);
}

void XercesXMLSerializer::endNode()
{
    // root() and current() do not check for an empty stack, so the root has to stay on it.
    if (m_impl->m_open.size() == 1)
        KORVEL_THROW(InvalidState, L"Cannot end the root node.");
    m_impl->m_open.pop_back();
}

void XercesXMLSerializer::appendNode(const wchar_t* name, const wchar_t* value)
{
    const char16_t* text = m_impl->convert(orEmpty(value));
    // The text lies in m_value, which appendChild() does not touch, so it is still valid here.
    m_impl->appendText(*m_impl->appendChild(name).m_node, text);
    m_impl->report(*this, name);
}

void XercesXMLSerializer::appendBinaryNode(const wchar_t* name, DataIO::BufferHolder data)
{
    appendBinaryNode(name, data.ptr(), data.size());
}

void XercesXMLSerializer::appendBinaryNode(const wchar_t* name, const unsigned char* data, std::size_t size)
{
    // Handled before the type is looked up, so empty data works for any child type and also
    // without schemas.
    if (!data || size == 0)
        return appendNode(name, L"");

    // The type's name picks the encoding. Without schemas, or for an undeclared child, it is empty
    // and the data is refused below.
    const std::wstring_view type = resolveChildType(name);
    if (type == L"base64Binary")
        return appendNode(name, Utilities::StringHelper::encodeBase64(data, size).c_str());
    if (type == L"hexBinary")
        return appendNode(name, Utilities::StringHelper::encodeHex(data, size).c_str());
    KORVEL_THROW(ParseError, L"Failed to serialize binary data to XML as element type '", type, L"' is not supported.");
}

void XercesXMLSerializer::appendAttribute(const wchar_t* name, const wchar_t* value)
{
    m_impl->current().m_node->setAttribute(toUTF16(name).c_str(), m_impl->convert(orEmpty(value)));
}

void XercesXMLSerializer::setTextValue(const wchar_t* text)
{
    DOMElement& node = *m_impl->current().m_node;
    // Text is a child node too, so a second call after a non-empty text is refused as well.
    if (node.hasChildNodes())
        KORVEL_THROW(InvalidElement, L"Cannot set text value to the node that has children.");
    m_impl->appendText(node, m_impl->convert(text));
}

void XercesXMLSerializer::setNodeType(const wchar_t* type)
{
    Element& element = m_impl->current();
    if (!element.m_scope)
        KORVEL_THROW(InvalidState, L"Cannot set node type without schemas.");
    KORVEL_ENFORCE(InvalidElement, element.m_scope->m_type.m_isComplex, "nodeComplexType != nullptr",
                   L"Cannot set type to the node of a non-complex type.");
    if (!element.m_scope->m_type.m_isAbstract)
        KORVEL_THROW(InvalidElement, L"Cannot set node type to a non-abstract node.");

    const Scope::DerivedType& derived = m_impl->derivedType(*element.m_scope, requireText(type));
    // The value is a qualified name such as "a:Derived". setSchemaLocation() has already put the
    // xsi namespace to use on the root.
    element.m_node->setAttributeNS(XSI_NAMESPACE, u"xsi:type", derived.m_qualifiedName.c_str());
    // From here on, children are looked up in the derived type, which may declare more than the
    // abstract one.
    element.m_scope = derived.m_scope;
}

void XercesXMLSerializer::appendNode(const xercesc::DOMNode& node)
{
    try {
        // A DOM node belongs to its document, so a deep copy is made for this one. The copy is not
        // checked against the schemas, nor is the listener told.
        m_impl->current().m_node->appendChild(m_impl->m_document->importNode(&node, true));
    } catch (const xercesc::DOMException&) {
        KORVEL_THROW(InvalidElement, L"Failed to import DOM node '", XMLUtils::fromXMLString(node.getNodeName()),
                     L"'.");
    }
}

// Takes the namespace from the caller and not from the schemas. The node is attached last, once
// its text is in place, and stays owned by the document.
DOMElement* XercesXMLSerializer::appendNodeImpl(const wchar_t* namespaceURI, const wchar_t* name, const wchar_t* value)
{
    const char16_t* text = m_impl->convert(orEmpty(value));
    DOMElement* node = m_impl->createElement(toUTF16(orEmpty(namespaceURI)), toUTF16(name));
    m_impl->appendText(*node, text);
    m_impl->current().m_node->appendChild(node);
    return node;
}

const wchar_t* XercesXMLSerializer::resolveChildType(const wchar_t* name) const
{
    requireText(name);
    const Scope* scope = m_impl->current().m_scope;
    const auto child = scope ? m_impl->m_resolver.declaredChild(scope->m_type, name) : std::nullopt;
    // The pointer leads into the grammar and outlives this call. An anonymous type gives an empty
    // string, just like an unknown child.
    return child ? child->m_type.m_name.c_str() : L"";
}

void XercesXMLSerializer::addKnownNamespace(const wchar_t* namespaceURI, const wchar_t* prefix)
{
    m_impl->m_namespaces.add(toUTF16(namespaceURI), toUTF16(prefix));
}

} // namespace Quarn::XML
