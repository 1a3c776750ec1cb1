#pragma once

#include <Korvel/Throw.h>

namespace Korvel::Metadata::CPL {

inline constexpr const wchar_t* ZERO_TIMECODE_RATE = L"Invalid TimecodeRate '0' specified.";

/// Takes the rate before it is cut to eight bits, so that a document's 280 is not read as 24.
inline unsigned char checkedTimecodeRate(unsigned rate, SourceLocation where = {})
{
    enforce<Exceptions::InvalidValue>(rate != 0, "timecodeRate != 0", ZERO_TIMECODE_RATE, where);
    if (rate > 60)
        throwAt<Exceptions::InvalidValue>(where, L"Korvel doesn't support TimecodeRate value '", rate,
                                          L"' as it is bigger than 60.");
    return static_cast<unsigned char>(rate);
}

} // namespace Korvel::Metadata::CPL
