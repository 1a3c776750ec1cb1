#include "InputSources.h"

#include <xercesc/util/BinInputStream.hpp>

#include <fcntl.h>

namespace Quarn::XML {

using DataIO::OpenFile;

namespace {

class FileStream : public xercesc::BinInputStream {
public:
    explicit FileStream(const OpenFile& file) : m_file(file) {}

    XMLFilePos curPos() const override { return m_position; }
    const XMLCh* getContentType() const override { return nullptr; }

    XMLSize_t readBytes(XMLByte* bytes, XMLSize_t size) override
    {
        const std::size_t count = m_file.readAt(m_position, {bytes, size});
        m_position += count;
        return count;
    }

private:
    const OpenFile& m_file;
    XMLFilePos m_position = 0;
};

} // namespace

MemorySource::MemorySource(const unsigned char* data, std::size_t size, const XMLCh* systemId)
    : MemBufInputSource(data, data ? size : 0, systemId)
{
    setCopyBufToStream(false);
}

xercesc::InputSource* newEmptySource(const XMLCh* systemId) { return new MemorySource(nullptr, 0, systemId); }

// Without O_NONBLOCK a pipe, which cannot be read twice anyway, would hold the caller up until it has a writer.
FileSource::FileSource(const std::string& path, const XMLCh* systemId)
    : InputSource(systemId), m_file(path, O_RDONLY | O_NONBLOCK)
{
    // A folder or a pipe fails here, because Xerces leaks when its first read does.
    unsigned char first = 0;
    m_file.readAt(0, {&first, 1});
}

xercesc::BinInputStream* FileSource::makeStream() const { return new FileStream(m_file); }

} // namespace Quarn::XML
