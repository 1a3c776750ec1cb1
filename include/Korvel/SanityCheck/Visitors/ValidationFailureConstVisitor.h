#pragma once

#include <Korvel/Export.h>

namespace Korvel::SanityCheck {

class FilePathCaseValidationFailure;
class HashAlgorithmValidationFailure;
class ValidationFailure;

namespace Visitors {

/// Tells the kinds of failure apart: pass it to a constant failure's accept().
class KORVEL_API ValidationFailureConstVisitor {
public:
    virtual ~ValidationFailureConstVisitor() = default;

    /// For the failures of an application's own validators.
    virtual void visit(const ValidationFailure& failure) = 0;
    virtual void visit(const FilePathCaseValidationFailure& failure) = 0;
    virtual void visit(const HashAlgorithmValidationFailure& failure) = 0;
};

} // namespace Visitors

} // namespace Korvel::SanityCheck
