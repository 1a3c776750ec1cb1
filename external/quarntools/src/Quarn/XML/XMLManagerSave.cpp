/*
 * Serialises DOM documents to files, streams and buffers. The savers go through saveImpl, which
 * drives the Xerces serializer into a target and turns a failure into a log entry and false, but
 * lets lack of memory through. For files, saveWith hands a callback to a file writer, and the
 * callback passes the text on in blocks; saveToFile and stageFile differ only in the writer they
 * choose. Streams and buffers get their text from a copy that is completed in memory first.
 */
#include <Quarn/XML/XMLManager.h>

#include "SaveFilter.h"

#include <Korvel/Log.h>
#include <Korvel/Throw.h>
#include <Quarn/DataIO/OpenFile.h>
#include <Quarn/Utilities/StringHelper.h>
#include <Quarn/XML/FileStaging.h>
#include <Quarn/XML/XMLUtils.h>
#include <Quarn/XML/XercesFailure.h>
#include <Quarn/XML/XercesShare.h>

#include <xercesc/dom/DOMException.hpp>
#include <xercesc/dom/DOMImplementation.hpp>
#include <xercesc/dom/DOMImplementationRegistry.hpp>
#include <xercesc/dom/DOMLSOutput.hpp>
#include <xercesc/framework/MemBufFormatTarget.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>

#include <algorithm>
#include <exception>
#include <ostream>
#include <system_error>
#include <vector>

namespace Quarn::XML {

using namespace xercesc;
using DataIO::OpenFile;
using Utilities::StringHelper::stringToWstring;
using Utilities::StringHelper::wcstringToUTF8;
using XMLUtils::fromXMLString;

namespace {

constexpr const wchar_t* XML_EXCEPTION = L"XMLException happened while serializing xml: ";
constexpr const wchar_t* UNEXPECTED_EXCEPTION = L"Unexpected exception happened while serializing xml";

/// Passes the text on in blocks, so that a long document is never in memory a second time.
class FileTarget : public XMLFormatTarget {
public:
    explicit FileTarget(OpenFile& file) : m_file(file) {}

    void writeChars(const XMLByte* bytes, XMLSize_t count, XMLFormatter*) override
    {
        m_block.insert(m_block.end(), bytes, bytes + count);
        // The size is tested after the whole piece is in, so a block can exceed the limit of
        // 262,144 bytes: 262,000 bytes held and 500 more make one write of 262,500.
        if (m_block.size() >= BLOCK_SIZE)
            writeBlock();
    }

    /// Writes the rest. A failure of the file is thrown only here, so that it is not taken for one of the document.
    void finish()
    {
        // Must run once the serializer is done, as the last bytes seldom fill a block and would be
        // lost.
        writeBlock();
        if (m_failure)
            std::rethrow_exception(m_failure);
    }

private:
    static constexpr std::size_t BLOCK_SIZE = 1 << 18;

    void writeBlock()
    {
        try {
            // After the first failure the later blocks are dropped while the serializer runs on to
            // its end. The block is cleared either way, so memory does not grow.
            if (!m_failure)
                m_file.write(m_block);
        } catch (const std::system_error&) {
            m_failure = std::current_exception();
        }
        m_block.clear();
    }

    OpenFile& m_file;
    std::vector<unsigned char> m_block;
    std::exception_ptr m_failure;
};

bool write(DOMImplementationLS& implementation, const DOMDocument& document, XMLFormatTarget* target, bool prettyPrint)
{
    // saveImpl catches this, so a null target given to it is logged and ends in false.
    KORVEL_ENFORCE(InvalidValue, target, "target != nullptr", L"A null target is not expected.");
    const std::unique_ptr<DOMLSOutput> output(implementation.createLSOutput());
    output->setByteStream(target);

    // The default is the encoding that the document was read in, which may lack characters that it has gained since.
    output->setEncoding(XMLUni::fgUTF8EncodingString);

    const std::unique_ptr<DOMLSSerializer> serializer(implementation.createLSSerializer());
    // Declared after the serializer it is given, so it is destroyed first. It must still be alive
    // during the write.
    SaveFilter filter(*serializer, prettyPrint);
    return serializer->write(&document, output.get());
}

bool send(const MemBufFormatTarget& text, std::ostream& stream)
{
    try {
        stream.write(reinterpret_cast<const char*>(text.getRawBuffer()), static_cast<std::streamsize>(text.getLen()));
        // A buffered stream may notice a full disk only when it is flushed, so the flush is part
        // of the test.
        return !stream.flush().fail();
    } catch (const std::exception&) { // from a stream that was told to throw
        return false;
    }
}

/// Hands the file's writer the text of the document, and tells whether all went well.
template <typename WriteFile>
bool saveWith(const DOMDocument& document, const wchar_t* path, bool prettyPrint, const WriteFile& writeFile)
{
    const XercesShare share;
    struct Unprintable {};
    try {
        writeFile(wcstringToUTF8(path), [&](OpenFile& file) {
            FileTarget target(file);
            // Only an exception tells the file's writer that the text is incomplete; a normal
            // return would pass for success.
            if (!XMLManager::saveImpl(document, &target, prettyPrint))
                throw Unprintable();
            target.finish();
        });
        return true;
    } catch (const Unprintable&) {
        // saveImpl has logged the reason already.
        return false;
    } catch (const std::runtime_error& error) { // from the system, or for a path that is not Unicode
        KORVEL_LOG(ERROR, L"XMLManager::saveToFile failed to write '", path, L"': ", stringToWstring(error.what()));
        return false;
    }
}

} // namespace

bool XMLManager::saveImpl(const DOMDocument& document, XMLFormatTarget* target, bool prettyPrint)
try {
    const XercesShare share;
    DOMImplementation* implementation = DOMImplementationRegistry::getDOMImplementation(u"LS");
    // Stands outside the inner try, so that a missing implementation reaches the caller as an
    // exception instead of false.
    KORVEL_ENFORCE(InvalidFormat, implementation, "loadSaveImpl != nullptr",
                   L"Could not retrieve xerces LoadSave DOM implementation.");
    try {
        if (write(*implementation, document, target, prettyPrint))
            return true;
        KORVEL_LOG(ERROR, L"Error happened while serializing xml");
    } catch (const OutOfMemoryException&) {
        // Caught ahead of the handlers below, which would turn lack of memory into false.
        throw;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const XMLException& exception) {
        KORVEL_LOG(ERROR, XML_EXCEPTION, fromXMLString(exception.getMessage()));
    } catch (const DOMException& exception) {
        KORVEL_LOG(ERROR, XML_EXCEPTION, fromXMLString(exception.getMessage()));
    } catch (const Korvel::Exceptions::KorvelException& exception) {
        KORVEL_LOG(ERROR, UNEXPECTED_EXCEPTION);
        KORVEL_LOG(ERROR, exception.message());
    } catch (...) {
        KORVEL_LOG(ERROR, UNEXPECTED_EXCEPTION);
    }
    return false;
} catch (...) {
    rethrowXercesFailure();
}

bool XMLManager::saveToFile(const DOMDocument& document, const wchar_t* path, bool prettyPrint)
{
    return saveWith(document, path, prettyPrint, DataIO::replaceFile);
}

boost::filesystem::path stageFile(const DOMDocument& document, const wchar_t* path, bool prettyPrint,
                                  DataIO::FileReplacement& replacement)
{
    // Stays empty when saveWith fails, because the assignment is then not reached. That is why the
    // result of saveWith can be dropped here.
    boost::filesystem::path written;
    saveWith(document, path, prettyPrint, [&](const std::string& name, const DataIO::ContentWriter& writeContent) {
        written = replacement.stage(name, writeContent);
    });
    return written;
}

bool XMLManager::saveToStream(const DOMDocument& document, std::ostream& stream, bool prettyPrint)
try {
    const XercesShare share;
    MemBufFormatTarget text;
    // A document that cannot be serialised leaves the stream as it was, since nothing has been
    // sent yet.
    if (!saveImpl(document, &text, prettyPrint))
        return false;
    if (send(text, stream))
        return true;
    KORVEL_LOG(ERROR, L"XMLManager::saveToStream failed to write to the stream.");
    return false;
} catch (...) {
    rethrowXercesFailure();
}

DataIO::BufferHolder XMLManager::saveToBuffer(const DOMDocument& document, bool prettyPrint)
try {
    const XercesShare share;
    MemBufFormatTarget text;
    // An empty holder stands both for a failed save and for a save that gave no text.
    if (!saveImpl(document, &text, prettyPrint) || text.getLen() == 0)
        return {};
    DataIO::BufferHolder bytes(text.getLen());
    std::copy_n(text.getRawBuffer(), bytes.size(), bytes.ptr());
    return bytes;
} catch (...) {
    rethrowXercesFailure();
}

} // namespace Quarn::XML
