#pragma once

#include <string>

namespace Quarn::XML {

struct RootElement {
    std::wstring m_namespace;
    std::wstring m_localName;
};

/// Reads a file as far as its first start tag. Both texts are empty if it has none or cannot be read; nothing is
/// logged.
RootElement peekRootElement(const std::string& path);

} // namespace Quarn::XML
