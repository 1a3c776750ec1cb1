#pragma once

#include <Quarn/DataIO/OpenFile.h>

#include <xercesc/framework/MemBufInputSource.hpp>

namespace Quarn::XML {

/// A block of memory that is read where it is; Xerces would copy it for each pass. A null block is empty.
class MemorySource : public xercesc::MemBufInputSource {
public:
    MemorySource(const unsigned char* data, std::size_t size, const XMLCh* systemId);
};

/// What an entity resolver answers so that Xerces reads nothing.
xercesc::InputSource* newEmptySource(const XMLCh* systemId);

/// A file that is opened once, so that every pass reads the same one. What fails throws std::system_error.
class FileSource : public xercesc::InputSource {
public:
    FileSource(const std::string& path, const XMLCh* systemId);

    xercesc::BinInputStream* makeStream() const override;

private:
    DataIO::OpenFile m_file;
};

/// Stands in for another source, and counts the bytes that are read from it.
class CountedSource : public xercesc::InputSource {
public:
    explicit CountedSource(const xercesc::InputSource& source);

    xercesc::BinInputStream* makeStream() const override;
    std::uint64_t count() const { return m_count; }

private:
    const xercesc::InputSource& m_source;
    mutable std::uint64_t m_count = 0;
};

} // namespace Quarn::XML
