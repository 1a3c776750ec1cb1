#pragma once

#include <Korvel/Throw.h>

#include <string>

namespace Quarn::XML {

/// For the texts that a caller may leave null.
inline const wchar_t* orEmpty(const wchar_t* text) { return text ? text : L""; }

/// A text as Xerces takes it. Throws InvalidValue, in the caller's name, if it is null or not Unicode.
std::u16string toUTF16(const wchar_t* text, Korvel::SourceLocation where = {});

/// The same into a string whose storage is used again.
void assignUTF16(std::u16string& units, const wchar_t* text, Korvel::SourceLocation where = {});

} // namespace Quarn::XML
