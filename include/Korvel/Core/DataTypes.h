#pragma once

#include <Korvel/Export.h>

#include <cstddef>
#include <memory>
#include <string>

namespace Korvel::Core {

/// An immutable wide string whose copies share one text.
class KORVEL_API WCharString {
public:
    /// Copies the text. Throws InvalidValue for a null pointer.
    WCharString(const wchar_t* text);

    // Declared so that a move is a copy: no string is ever left without a text.
    WCharString(const WCharString&) = default;
    WCharString& operator=(const WCharString&) = default;

    std::size_t length() const;

    /// Valid as long as any string that shares the text lives.
    const wchar_t* c_str() const;

    bool operator==(const WCharString& other) const;
    bool operator!=(const WCharString& other) const;
    bool operator==(const wchar_t* text) const;
    bool operator!=(const wchar_t* text) const;

private:
    std::shared_ptr<const std::wstring> m_text;
};

} // namespace Korvel::Core
