/*
 * Pairs a text with an optional language and lets either be replaced later.
 */
#include <Korvel/Types/UserText.h>

#include <Korvel/Optional.h>

namespace Korvel::Types {

UserText::UserText(const wchar_t* text) : m_text(text) {}
UserText::UserText(const wchar_t* text, const wchar_t* language) : m_text(text), m_language(language) {}

const wchar_t* UserText::text() const { return m_text.c_str(); }
void UserText::setText(const wchar_t* text) { m_text = text; }

// Gives a pointer rather than a reference because the language may be absent.
const Core::WCharString* UserText::language() const { return pointerTo(m_language); }
void UserText::setLanguage(const wchar_t* language) { m_language = language; }
void UserText::clearLanguage() { m_language.reset(); }

// The language counts too: the same text with and without a language is unequal.
bool UserText::operator==(const UserText& other) const
{
    return m_text == other.m_text && m_language == other.m_language;
}

bool UserText::operator!=(const UserText& other) const { return !(*this == other); }

} // namespace Korvel::Types
