#pragma once

#include <Quarn/Utilities/StringHelperExtension.h>

#include <algorithm>

namespace Korvel::Types {

/// How an identifier of a fixed size is written: hex digits, after a prefix that may be left out.
struct IdentifierText {
    const wchar_t* m_typeName;
    std::wstring_view m_prefix;
    std::size_t m_size;

    template <typename CharT>
    Quarn::DataIO::BufferHolder parse(std::basic_string_view<CharT> text, const CharT* separators,
                                      SourceLocation where = {}) const
    {
        using namespace Quarn::Utilities::StringHelper;
        const bool prefixed =
            text.size() >= m_prefix.size() && std::equal(m_prefix.begin(), m_prefix.end(), text.begin());
        const auto digits = text.substr(prefixed ? m_prefix.size() : 0);
        auto bytes = decodeHex(digits.data(), digits.size(), separators);
        if (bytes.size() != m_size)
            throwAt<Exceptions::InvalidFormat>(where, L"Invalid ", m_typeName, L" string '", quotable(text),
                                               L"' format.");
        return bytes;
    }
};

} // namespace Korvel::Types
