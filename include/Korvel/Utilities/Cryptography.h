#pragma once

#include <Korvel/DataIO/IDataSource.h>
#include <Quarn/DataIO/BufferHolder.h>

#include <cstddef>
#include <memory>

namespace Korvel::Utilities::Cryptography {

/// A SHA-1 computation that takes its input piece by piece. Failures are IOError.
class KORVEL_API sha1 {
public:
    sha1();
    ~sha1();

    void processBytes(const void* data, std::size_t size);

    /// Adds everything from the source's position to its end, in blocks of 1 MiB.
    void processSource(DataIO::IDataSource& source);

    /// The 20-byte digest. It ends the computation: any further use of the object is InvalidState.
    Quarn::DataIO::BufferHolder value() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

KORVEL_API Quarn::DataIO::BufferHolder computeSHA1(const void* data, std::size_t size);

/// The digest of everything from the source's position to its end.
KORVEL_API Quarn::DataIO::BufferHolder computeSHA1(DataIO::IDataSource& source);

} // namespace Korvel::Utilities::Cryptography
