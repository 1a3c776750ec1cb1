#pragma once

#include <string>

namespace Quarn::XML {

struct RootElement {
    std::wstring m_namespace;
    std::wstring m_localName;
};

/// Reads a file as far as its first start tag. Both texts are empty if it has none or is missing; nothing is logged.
/// Throws IOError if it cannot be read.
RootElement peekRootElement(const std::string& path);

} // namespace Quarn::XML
