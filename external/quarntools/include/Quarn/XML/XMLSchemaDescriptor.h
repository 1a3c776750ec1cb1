#pragma once

#include <cstddef>

namespace Quarn::XML {

/// One XSD schema in memory. It owns nothing: the bytes and texts must outlive the call that is given it.
struct XMLSchemaDescriptor {
    const unsigned char* data = nullptr;
    std::size_t dataSize = 0;

    /// Null or empty for a schema that is reached only through another one.
    const wchar_t* targetNamespace = nullptr;

    /// The name under which other schemas import it.
    const wchar_t* schemaLocation = nullptr;

    /// The prefix that its elements are written with.
    const wchar_t* prefix = nullptr;
};

} // namespace Quarn::XML
