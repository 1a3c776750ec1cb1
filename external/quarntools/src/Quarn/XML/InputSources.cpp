/*
 * Feeds Xerces from memory or from a file, and counts what is read from another source.
 * makeStream() gives the caller a new stream that starts at the beginning, so one source serves
 * several passes. The streams defined here refer to members of their source and must not outlive
 * it. CountedStream adds to the counter of its CountedSource, which therefore sums up all passes.
 */
#include "InputSources.h"

#include <xercesc/util/BinInputStream.hpp>

#include <memory>
#include <utility>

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
        // The stream keeps its own position and names it in each read, so several streams can
        // share one open file.
        const std::size_t count = m_file.readAt(m_position, {bytes, size});
        m_position += count;
        return count;
    }

private:
    const OpenFile& m_file;
    XMLFilePos m_position = 0;
};

class CountedStream : public xercesc::BinInputStream {
public:
    CountedStream(std::unique_ptr<BinInputStream> stream, std::uint64_t& count)
        : m_stream(std::move(stream)), m_count(count)
    {}

    XMLFilePos curPos() const override { return m_stream->curPos(); }
    const XMLCh* getContentType() const override { return m_stream->getContentType(); }
    const XMLCh* getEncoding() const override { return m_stream->getEncoding(); }

    XMLSize_t readBytes(XMLByte* bytes, XMLSize_t size) override
    {
        const XMLSize_t count = m_stream->readBytes(bytes, size);
        // The count grows during the parse, so ParseGuard can compare it with the weight so far.
        m_count += count;
        return count;
    }

private:
    std::unique_ptr<BinInputStream> m_stream;
    std::uint64_t& m_count;
};

} // namespace

MemorySource::MemorySource(const unsigned char* data, std::size_t size, const XMLCh* systemId)
    : MemBufInputSource(data, data ? size : 0, systemId)
{
    // The streams read the caller's block itself, which must stay valid and unchanged until they
    // are gone.
    setCopyBufToStream(false);
}

xercesc::InputSource* newEmptySource(const XMLCh* systemId) { return new MemorySource(nullptr, 0, systemId); }

// Without O_NONBLOCK a pipe, which cannot be read twice anyway, would hold the caller up until it has a writer.
FileSource::FileSource(const std::string& path, const XMLCh* systemId)
    : InputSource(systemId), m_file(path, O_RDONLY | O_NONBLOCK)
{
    // A folder or a pipe fails here, because Xerces leaks when its first read does.
    unsigned char first = 0;
    // The byte is dropped; streams start again at offset 0.
    m_file.readAt(0, {&first, 1});
}

xercesc::BinInputStream* FileSource::makeStream() const { return new FileStream(m_file); }

CountedSource::CountedSource(const InputSource& source)
    : InputSource(source.getSystemId(), source.getPublicId()), m_source(source)
{
    // The parser asks the wrapper and not the wrapped source, so these settings have to be carried
    // over. The source itself is held by reference and must outlive the wrapper.
    setEncoding(source.getEncoding());
    setIssueFatalErrorIfNotFound(source.getIssueFatalErrorIfNotFound());
}

xercesc::BinInputStream* CountedSource::makeStream() const
{
    // The smart pointer frees the inner stream if creating the wrapper throws. A source that gives
    // no stream is passed on as null.
    std::unique_ptr<xercesc::BinInputStream> stream(m_source.makeStream());
    return stream ? new CountedStream(std::move(stream), m_count) : nullptr;
}

} // namespace Quarn::XML
