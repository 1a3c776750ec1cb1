#pragma once

#include <Korvel/SanityCheck/Visitors/ValidationFailureConstVisitor.h>
#include <Korvel/SanityCheck/Visitors/ValidationFailureVisitor.h>

namespace Korvel::SanityCheck::Visitors {

/// A failure that calls the visitor's overload for its own kind.
class KORVEL_API VisitableValidationFailure {
public:
    virtual ~VisitableValidationFailure() = default;

    virtual void accept(ValidationFailureConstVisitor& visitor) const = 0;
    virtual void accept(ValidationFailureVisitor& visitor) = 0;
};

} // namespace Korvel::SanityCheck::Visitors
