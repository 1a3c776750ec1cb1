/*
 * Completes the double dispatch for both kinds of failure: here *this has its concrete type, so
 * overload resolution picks the matching visit. The const accept passes a const reference, the
 * other one a mutable reference.
 */
#include <Korvel/SanityCheck/FilePathCaseValidationFailure.h>
#include <Korvel/SanityCheck/HashAlgorithmValidationFailure.h>

namespace Korvel::SanityCheck {

using Visitors::ValidationFailureConstVisitor;
using Visitors::ValidationFailureVisitor;

void FilePathCaseValidationFailure::accept(ValidationFailureConstVisitor& visitor) const { visitor.visit(*this); }
void FilePathCaseValidationFailure::accept(ValidationFailureVisitor& visitor) { visitor.visit(*this); }

void HashAlgorithmValidationFailure::accept(ValidationFailureConstVisitor& visitor) const { visitor.visit(*this); }
void HashAlgorithmValidationFailure::accept(ValidationFailureVisitor& visitor) { visitor.visit(*this); }

} // namespace Korvel::SanityCheck
