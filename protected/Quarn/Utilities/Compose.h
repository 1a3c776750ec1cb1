#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace Quarn {

/// A number that compose() fills with zeros on the left.
struct ZeroFilled {
    unsigned m_value;
    std::size_t m_width;
};

namespace impl {

inline void appendPiece(std::wstring& text, std::wstring_view piece) { text += piece; }
inline void appendPiece(std::wstring& text, const wchar_t* piece) { text += piece ? piece : L""; }
inline void appendPiece(std::wstring& text, wchar_t piece) { text += piece; }

template <std::integral Number>
void appendPiece(std::wstring& text, Number piece)
{
    for (const char digit : std::to_string(piece))
        text += static_cast<wchar_t>(digit);
}

inline void appendPiece(std::wstring& text, ZeroFilled piece)
{
    const std::size_t start = text.size();
    appendPiece(text, piece.m_value);
    if (const std::size_t digits = text.size() - start; digits < piece.m_width)
        text.insert(start, piece.m_width - digits, L'0');
}

template <typename Value>
auto appendPiece(std::wstring& text, const Value& piece) -> decltype(void(piece.to_string()))
{
    text += piece.to_string().c_str();
}

} // namespace impl

/// Joins wide texts, integers and values that have a to_string(). Unlike a stream it never consults the locale.
template <typename... Pieces>
std::wstring compose(const Pieces&... pieces)
{
    std::wstring text;
    (impl::appendPiece(text, pieces), ...);
    return text;
}

} // namespace Quarn
