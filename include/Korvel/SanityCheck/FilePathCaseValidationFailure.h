#pragma once

#include <Korvel/Core/DataTypes.h>
#include <Korvel/SanityCheck/ValidationFailure.h>

#include <cstddef>

namespace Korvel::SanityCheck {

/// Files whose names differ from the Asset Map's in letter case only.
class KORVEL_API FilePathCaseValidationFailure : public ValidationFailure {
public:
    /// Both paths are relative to the delivery folder.
    struct PathMismatch {
        Core::WCharString existentPath; ///< As it is on the disk.
        Core::WCharString expectedPath; ///< As the Asset Map lists it.
    };

    void accept(Visitors::ValidationFailureConstVisitor& visitor) const override;
    void accept(Visitors::ValidationFailureVisitor& visitor) override;

    virtual std::size_t offendingPathCount() const = 0;

    /// Throws IndexOutOfBounds.
    virtual const PathMismatch& offendingPath(std::size_t index) const = 0;
};

} // namespace Korvel::SanityCheck
