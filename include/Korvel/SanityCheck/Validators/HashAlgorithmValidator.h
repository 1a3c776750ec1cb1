#pragma once

#include <Korvel/SanityCheck/HashAlgorithmValidationFailure.h>
#include <Korvel/SanityCheck/ValidatorFactory.h>

#include <memory>

namespace Korvel::SanityCheck::Validators {

/// Checks the track-file resources of a Composition Playlist that have a `Hash`: those of the 2016 edition need a
/// `HashAlgorithm`, and those of 2013 must have none. Any other document passes.
class KORVEL_API HashAlgorithmValidator : public HashAlgorithmValidationFailure, public Validator {
public:
    explicit HashAlgorithmValidator(const Quarn::DataIO::BufferHolder& document);
    ~HashAlgorithmValidator() override;

    void accept(Visitors::ValidationFailureConstVisitor& visitor) const override;
    void accept(Visitors::ValidationFailureVisitor& visitor) override;

    const wchar_t* failureMessage() const override;
    const wchar_t* fixDescription() const override;

    /// Returns the document with the elements removed or added; the file stays as it is. The length of a hash decides
    /// between SHA-1 and SHA-256. Throws InvalidFormat for a hash that is not Base64.
    Quarn::DataIO::BufferHolder fix() override;

    /// Throws InvalidElement for a resource without a type.
    bool check() override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

class KORVEL_API HashAlgorithmValidatorFactory : public ValidatorFactory {
public:
    std::shared_ptr<Validator> createValidator(const wchar_t* folder,
                                               const Quarn::DataIO::BufferHolder& document) const override;
};

} // namespace Korvel::SanityCheck::Validators
