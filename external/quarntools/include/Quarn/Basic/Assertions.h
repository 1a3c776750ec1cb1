#pragma once

#include <cstring>
#include <string>

namespace Quarn::Assertions {

/// Throws an E whose message is the text of the failed condition, ": " and the explanation.
template <typename E, typename CharT = wchar_t>
[[noreturn]] void quarnEnforcementFailed(const char* expression, const CharT* message, const char* file, int line)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(expression);
    std::wstring text(bytes, bytes + std::strlen(expression));
    text.append(L": ").append(message);
    throw E(text.c_str(), file, static_cast<unsigned long long>(line));
}

} // namespace Quarn::Assertions
