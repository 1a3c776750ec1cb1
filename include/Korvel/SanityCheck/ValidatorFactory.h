#pragma once

#include <Korvel/SanityCheck/Validator.h>

#include <memory>

namespace Korvel::SanityCheck {

/// Makes a validator for each document of a delivery, once it is in the ValidatorRegistry.
class KORVEL_API ValidatorFactory {
public:
    virtual ~ValidatorFactory() = default;

    /// Gets the delivery folder and the document's bytes. The result must not be null.
    virtual std::shared_ptr<Validator> createValidator(const wchar_t* folder,
                                                       const Quarn::DataIO::BufferHolder& document) const = 0;
};

} // namespace Korvel::SanityCheck
