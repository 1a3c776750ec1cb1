#pragma once

#include <cstring>
#include <string>

namespace Quarn::Assertions {

/// Throws an E whose message is the text of the failed condition, ": " and the explanation. A null text counts as
/// empty.
template <typename E, typename CharT = wchar_t>
[[noreturn]] void quarnEnforcementFailed(const char* expression, const CharT* message, const char* file, int line)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(expression);
    std::wstring text(bytes, bytes + (expression ? std::strlen(expression) : 0));
    text.append(L": ").append(message ? message : L"");
    throw E(text.c_str(), file ? file : "", static_cast<unsigned long long>(line));
}

} // namespace Quarn::Assertions
