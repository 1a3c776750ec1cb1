#pragma once

#include <Quarn/DataIO/BufferHolder.h>

#include <cstddef>
#include <memory>

namespace Quarn {

class ISerializerListener;

/// Builds a document element by element. Names are local names; the implementation supplies namespaces.
///
/// There is always a current element, at first the root. Every startNode() is matched by one endNode().
class KORVEL_API ISerializer {
public:
    virtual ~ISerializer() = default;

    /// Reports each element that startNode() or appendNode() creates from now on. An empty pointer ends that.
    virtual void setListener(std::shared_ptr<ISerializerListener> listener) = 0;

    /// Appends a child to the current element and makes it current.
    virtual void startNode(const wchar_t* name) = 0;

    /// Makes the parent of the current element current.
    virtual void endNode() = 0;

    /// Appends a complete child with the value as its text.
    virtual void appendNode(const wchar_t* name, const wchar_t* value) = 0;

    /// Appends a complete child whose text encodes the bytes.
    virtual void appendBinaryNode(const wchar_t* name, DataIO::BufferHolder data) = 0;
    virtual void appendBinaryNode(const wchar_t* name, const unsigned char* data, std::size_t size) = 0;

    virtual void appendAttribute(const wchar_t* name, const wchar_t* value) = 0;
    virtual void setTextValue(const wchar_t* text) = 0;

    /// Gives the current element an explicit type; in XML, an xsi:type.
    virtual void setNodeType(const wchar_t* type) = 0;
};

/// An object that writes its content as children of a serializer's current element.
class KORVEL_API ISerializable {
public:
    virtual ~ISerializable() = default;
    virtual void serialize(ISerializer& serializer) const = 0;
};

/// Learns of each element after a serializer has created it.
class KORVEL_API ISerializerListener {
public:
    virtual ~ISerializerListener() = default;
    virtual void onNodeCreated(ISerializer& serializer, const wchar_t* name) = 0;
};

} // namespace Quarn
