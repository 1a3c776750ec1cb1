/*
 * Keeps two texts for each exception: message(), and the fuller what(), which adds file and line
 * where they are given. The constructors for narrow text widen it and delegate to the wide ones,
 * so the texts are composed in one place.
 */
#include <Korvel/Exceptions.h>

#include <Korvel/ImplementDynamicAllocation.h>
#include <Korvel/Throw.h>
#include <Quarn/Utilities/StringHelper.h>

namespace Korvel::Exceptions {

namespace {

std::wstring widen(const char* text) { return Quarn::Utilities::StringHelper::stringToWstring(requireText(text)); }

} // namespace

struct KorvelException::Impl {
    std::wstring m_message;
    std::wstring m_what;
};

KORVEL_IMPLEMENT_DYNAMIC_ALLOCATION(KorvelException)

KorvelException::KorvelException(const wchar_t* message) : m_impl(new Impl{requireText(message), message}) {}

// For "Bad" in a.cpp at 7, message() gives "Bad" and what() gives "a.cpp, 7: Bad". Braces evaluate
// from left to right, so requireText sees the message before it is used again.
KorvelException::KorvelException(const wchar_t* message, const char* file, unsigned long long line)
    : m_impl(new Impl{requireText(message), Quarn::compose(widen(file), L", ", line, L": ", message)})
{}

// The condition enters message() too, as in "Condition x failed: Bad"; file and line stay in
// what().
KorvelException::KorvelException(const wchar_t* message, const char* condition, const char* file,
                                 unsigned long long line)
    : m_impl(new Impl{
          Quarn::compose(L"Condition ", widen(condition), L" failed: ", requireText(message)),
          Quarn::compose(L"Condition ", widen(condition), L" failed in ", widen(file), L", ", line, L": ", message)})
{}

// The widened temporary lives until the delegated constructor has finished with it.
KorvelException::KorvelException(const char* message) : KorvelException(widen(message).c_str()) {}

KorvelException::KorvelException(const char* message, const char* file, unsigned long long line)
    : KorvelException(widen(message).c_str(), file, line)
{}

KorvelException::KorvelException(const char* message, const char* condition, const char* file, unsigned long long line)
    : KorvelException(widen(message).c_str(), condition, file, line)
{}

// Copies the texts, so that the two exceptions share no state.
KorvelException::KorvelException(const KorvelException& other) : m_impl(std::make_unique<Impl>(*other.m_impl)) {}

KorvelException& KorvelException::operator=(const KorvelException& other)
{
    *m_impl = *other.m_impl;
    return *this;
}

KorvelException::~KorvelException() = default;

const wchar_t* KorvelException::message() const { return m_impl->m_message.c_str(); }
const wchar_t* KorvelException::what() const { return m_impl->m_what.c_str(); }

} // namespace Korvel::Exceptions
