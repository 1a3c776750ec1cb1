#pragma once

#include <Korvel/SanityCheck/FilePathCaseValidationFailure.h>
#include <Korvel/SanityCheck/ValidatorFactory.h>

#include <memory>

namespace Korvel::SanityCheck::Validators {

/// Finds the files of an Asset Map that exist only in other letter case. Any other document passes.
///
/// A file that the Asset Map lists under its present name is left alone, and so is a path that leaves the folder.
class KORVEL_API FilePathCaseValidator : public FilePathCaseValidationFailure, public Validator {
public:
    FilePathCaseValidator(const wchar_t* folder, const Quarn::DataIO::BufferHolder& document);
    ~FilePathCaseValidator() override;

    void accept(Visitors::ValidationFailureConstVisitor& visitor) const override;
    void accept(Visitors::ValidationFailureVisitor& visitor) override;

    const wchar_t* failureMessage() const override;
    const wchar_t* fixDescription() const override;

    std::size_t offendingPathCount() const override;
    const PathMismatch& offendingPath(std::size_t index) const override;

    /// Renames the files on the disk, never over another file, and returns the document as it is. A rename that fails
    /// is logged and passed over.
    Quarn::DataIO::BufferHolder fix() override;

    /// Throws boost::filesystem::filesystem_error for a folder that cannot be listed.
    bool check() override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

class KORVEL_API FilePathCaseValidatorFactory : public ValidatorFactory {
public:
    std::shared_ptr<Validator> createValidator(const wchar_t* folder,
                                               const Quarn::DataIO::BufferHolder& document) const override;
};

} // namespace Korvel::SanityCheck::Validators
