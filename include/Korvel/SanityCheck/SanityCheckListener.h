#pragma once

#include <Korvel/SanityCheck/ValidationFailure.h>

namespace Korvel::SanityCheck {

/// Hears what the validators find while a delivery is loaded, and decides what is repaired.
class KORVEL_API SanityCheckListener {
public:
    virtual ~SanityCheckListener() = default;

    /// Set `fix`, which is false on entry, to have the failure repaired; the document then sees no further validator.
    /// Do not keep the failure: it ends soon after the call.
    virtual void onValidationFailure(ValidationFailure& failure, bool& fix) = 0;
};

} // namespace Korvel::SanityCheck
