#pragma once

#include <Korvel/SanityCheck/Visitors/VisitableValidationFailure.h>

namespace Korvel::SanityCheck {

/// What a validator found in a document.
///
/// The texts are English. Each is valid until the next call of the same function, or the failure's end.
class KORVEL_API ValidationFailure : public Visitors::VisitableValidationFailure {
public:
    virtual const wchar_t* failureMessage() const = 0;

    /// What the repair would do.
    virtual const wchar_t* fixDescription() const = 0;
};

} // namespace Korvel::SanityCheck
