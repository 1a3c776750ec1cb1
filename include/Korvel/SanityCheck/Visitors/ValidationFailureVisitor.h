#pragma once

#include <Korvel/Export.h>

namespace Korvel::SanityCheck {

class FilePathCaseValidationFailure;
class HashAlgorithmValidationFailure;
class ValidationFailure;

namespace Visitors {

/// Tells the kinds of failure apart: pass it to a failure's accept().
class KORVEL_API ValidationFailureVisitor {
public:
    virtual ~ValidationFailureVisitor() = default;

    /// For the failures of an application's own validators.
    virtual void visit(ValidationFailure& failure) = 0;
    virtual void visit(FilePathCaseValidationFailure& failure) = 0;
    virtual void visit(HashAlgorithmValidationFailure& failure) = 0;
};

} // namespace Visitors

} // namespace Korvel::SanityCheck
