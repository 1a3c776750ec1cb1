#pragma once

#include <Korvel/Throw.h>

namespace Quarn::XML {

/// For a `catch (...)` around calls into Xerces, whose exceptions no caller expects. Throws BadAlloc if Xerces ran out
/// of memory, InvalidElement for what else it refused, and any other exception as it is.
[[noreturn]] void rethrowXercesFailure(Korvel::SourceLocation where = {});

} // namespace Quarn::XML
