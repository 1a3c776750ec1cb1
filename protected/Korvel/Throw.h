#pragma once

#include <Korvel/Exceptions.h>
#include <Quarn/Basic/Assertions.h>
#include <Quarn/Utilities/Compose.h>

/// Throws the named exception class with the pieces joined by Quarn::compose as its message.
#define KORVEL_THROW(Class, ...) ::Korvel::throwAt<::Korvel::Exceptions::Class>({}, __VA_ARGS__)

/// Throws the named exception class unless the condition holds. Callers see the condition's text in the message and
/// may match on it, so it is spelled out and stays as it is when the code around it changes.
#define KORVEL_ENFORCE(Class, condition, conditionText, message)                                                       \
    ::Korvel::enforce<::Korvel::Exceptions::Class>(static_cast<bool>(condition), conditionText, message)

namespace Korvel {

/// As a default argument, the place of the call: lets a shared helper fail in the name of its caller.
struct SourceLocation {
    SourceLocation(const char* file = __builtin_FILE(), int line = __builtin_LINE()) : m_file(file), m_line(line) {}

    const char* m_file;
    int m_line;
};

template <typename Exception, typename... Pieces>
[[noreturn]] void throwAt(SourceLocation where, const Pieces&... pieces)
{
    throw Exception(Quarn::compose(pieces...).c_str(), where.m_file, where.m_line);
}

template <typename Exception>
void enforce(bool condition, const char* conditionText, const wchar_t* message, SourceLocation where = {})
{
    if (!condition)
        Quarn::Assertions::quarnEnforcementFailed<Exception>(conditionText, message, where.m_file, where.m_line);
}

/// Returns a caller's text, or throws InvalidValue if it is null.
template <typename CharT>
const CharT* requireText(const CharT* text, SourceLocation where = {})
{
    enforce<Exceptions::InvalidValue>(text != nullptr, "text != nullptr", L"A null text is not expected.", where);
    return text;
}

} // namespace Korvel
