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

} // namespace Quarn::XML
