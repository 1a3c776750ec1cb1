#pragma once

#include <Korvel/SanityCheck/ValidationFailure.h>

namespace Korvel::SanityCheck {

/// A playlist that has a `HashAlgorithm` where its edition allows none, or lacks one where its edition needs it.
class KORVEL_API HashAlgorithmValidationFailure : public ValidationFailure {
public:
    void accept(Visitors::ValidationFailureConstVisitor& visitor) const override;
    void accept(Visitors::ValidationFailureVisitor& visitor) override;
};

} // namespace Korvel::SanityCheck
