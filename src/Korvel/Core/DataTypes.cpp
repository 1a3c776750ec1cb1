/*
 * Keeps a text as one immutable string behind a shared pointer, made once from the caller's
 * characters and compared by content. The pointer from c_str() lasts as long as that string has an
 * owner.
 */
#include <Korvel/Core/DataTypes.h>

#include <Korvel/Throw.h>

namespace Korvel::Core {

WCharString::WCharString(const wchar_t* text)
{
    KORVEL_ENFORCE(InvalidValue, text, "cstr != nullptr", L"Cannot create a string from 'nullptr' pointer.");
    m_text = std::make_shared<const std::wstring>(text);
}

std::size_t WCharString::length() const { return m_text->size(); }
const wchar_t* WCharString::c_str() const { return m_text->c_str(); }

bool WCharString::operator==(const WCharString& other) const { return *m_text == *other.m_text; }
bool WCharString::operator!=(const WCharString& other) const { return !(*this == other); }
// A null pointer throws here instead of comparing unequal.
bool WCharString::operator==(const wchar_t* text) const { return *m_text == requireText(text); }
bool WCharString::operator!=(const wchar_t* text) const { return !(*this == text); }

} // namespace Korvel::Core
