#pragma once

#include <Quarn/Basic/Serializer.h>
#include <Quarn/XML/XMLManager.h>

#include <xercesc/dom/DOMElement.hpp>

#include <cstddef>
#include <memory>
#include <vector>

namespace Quarn::XML {

/// Builds a Xerces document from what is pushed, in the caller's order. Nothing is completed or validated.
///
/// A text that is not Unicode is InvalidValue, and a name that XML does not allow is a xercesc::DOMException. A call
/// that fails appends nothing. Different serializers may be used on different threads at once.
class KORVEL_API XercesXMLSerializer : public ISerializer {
public:
    /// Writes elements without a namespace.
    explicit XercesXMLSerializer(const wchar_t* rootName);

    /// Gives each element the namespace and prefix of the schema that declares it, and declares those on the root.
    /// An element that the schemas do not allow where it is pushed is a ParseError.
    ///
    /// A schema is read once per process: the first descriptor with a location decides what that location stands for.
    XercesXMLSerializer(const wchar_t* rootName, const std::vector<XMLSchemaDescriptor>& schemas);

    ~XercesXMLSerializer() override;

    /// The document as built so far. It may outlive the serializer.
    DOMDocument_ptr document() const;

    void setListener(std::shared_ptr<ISerializerListener> listener) override;
    void startNode(const wchar_t* name) override;

    /// Throws InvalidState at the root.
    void endNode() override;

    /// Here and for an attribute, a null value counts as empty.
    void appendNode(const wchar_t* name, const wchar_t* value) override;

    /// Unless there are no bytes, the child must be declared as base64Binary or hexBinary. Throws ParseError.
    void appendBinaryNode(const wchar_t* name, DataIO::BufferHolder data) override;
    void appendBinaryNode(const wchar_t* name, const unsigned char* data, std::size_t size) override;

    void appendAttribute(const wchar_t* name, const wchar_t* value) override;

    /// Throws InvalidElement if the current element has a child or a text already.
    void setTextValue(const wchar_t* text) override;

    /// Throws InvalidState without schemas, InvalidElement unless the current element's type is abstract, and NotFound
    /// unless the named type derives from it.
    void setNodeType(const wchar_t* type) override;

    /// Appends a deep copy of a node of another document. Throws InvalidElement if it cannot be an element's child.
    void appendNode(const xercesc::DOMNode& node);

    /// Appends a child in a known namespace, or in none, without asking the schemas or telling the listener.
    xercesc::DOMElement* appendNodeImpl(const wchar_t* namespaceURI, const wchar_t* name, const wchar_t* value);

    /// The local name of the type that the current element's type declares for that child; empty if there is none.
    /// Valid as long as the serializer.
    const wchar_t* resolveChildType(const wchar_t* name) const;

    /// A namespace keeps its first prefix. Throws InvalidElement if the prefix belongs to another one.
    void addKnownNamespace(const wchar_t* namespaceURI, const wchar_t* prefix);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Quarn::XML
