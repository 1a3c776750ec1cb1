#pragma once

#include <Korvel/SanityCheck/ValidationFailure.h>
#include <Quarn/DataIO/BufferHolder.h>

namespace Korvel::SanityCheck {

/// One check of one document, made before the document is parsed. It is also the record of what it found.
class KORVEL_API Validator : public ValidationFailure {
public:
    /// Repairs what check() found, and returns the bytes to parse in place of the document's.
    virtual Quarn::DataIO::BufferHolder fix() = 0;

    /// Examines the document. True means that something is wrong with it.
    virtual bool check() = 0;
};

} // namespace Korvel::SanityCheck
