#pragma once

#include <Korvel/Core/DataTypes.h>

#include <optional>

namespace Korvel::Types {

/// A text for people to read, with an optional language: in XML, an element's text and its `language` attribute.
///
/// A null text or language is InvalidValue.
class KORVEL_API UserText {
public:
    UserText(const wchar_t* text);
    UserText(const wchar_t* text, const wchar_t* language);

    const wchar_t* text() const;
    void setText(const wchar_t* text);

    /// Null when the text has no language.
    const Core::WCharString* language() const;
    void setLanguage(const wchar_t* language);
    void clearLanguage();

    bool operator==(const UserText& other) const;
    bool operator!=(const UserText& other) const;

private:
    Core::WCharString m_text;
    std::optional<Core::WCharString> m_language;
};

} // namespace Korvel::Types
