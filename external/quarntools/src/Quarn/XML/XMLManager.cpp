#include <Quarn/XML/XMLManager.h>

#include <Quarn/XML/XercesShare.h>

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufFormatTarget.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>

#include <algorithm>
#include <ostream>

namespace Quarn::XML {

using namespace xercesc;

namespace {

DOMDocument_ptr own(DOMDocument* document, const XercesShare& share)
{
    return {document, [share](DOMDocument* owned) { owned->release(); }};
}

} // namespace

DOMDocument_ptr XMLManager::createDocument()
{
    const XercesShare share;
    return own(DOMImplementation::getImplementation()->createDocument(), share);
}

DOMDocument_ptr XMLManager::load(const InputSource& source, const std::vector<XMLSchemaDescriptor>&, bool)
{
    const XercesShare share;
    XercesDOMParser parser;
    parser.setDoNamespaces(true);
    parser.parse(source);
    return parser.getErrorCount() ? nullptr : own(parser.adoptDocument(), share);
}

DOMDocument_ptr XMLManager::loadFromMemory(const unsigned char* data, std::size_t size,
                                           const std::vector<XMLSchemaDescriptor>& schemas)
{
    const XercesShare share;
    return load(MemBufInputSource(data, size, u"XMLManager::loadFromMemory::buffer"), schemas, true);
}

bool XMLManager::saveImpl(const DOMDocument& document, XMLFormatTarget* target, bool prettyPrint)
{
    const XercesShare share;
    const std::unique_ptr<DOMLSSerializer> serializer(DOMImplementation::getImplementation()->createLSSerializer());
    const std::unique_ptr<DOMLSOutput> output(DOMImplementation::getImplementation()->createLSOutput());
    serializer->getDomConfig()->setParameter(XMLUni::fgDOMWRTFormatPrettyPrint, prettyPrint);
    output->setByteStream(target);
    return serializer->write(&document, output.get());
}

DataIO::BufferHolder XMLManager::saveToBuffer(const DOMDocument& document, bool prettyPrint)
{
    const XercesShare share;
    MemBufFormatTarget target;
    if (!saveImpl(document, &target, prettyPrint))
        return {};
    DataIO::BufferHolder bytes(target.getLen());
    std::copy_n(target.getRawBuffer(), bytes.size(), bytes.ptr());
    return bytes;
}

bool XMLManager::saveToStream(const DOMDocument& document, std::ostream& stream, bool prettyPrint)
{
    const auto bytes = saveToBuffer(document, prettyPrint);
    return !bytes.empty() && stream.write(reinterpret_cast<const char*>(bytes.ptr()), bytes.size());
}

} // namespace Quarn::XML
