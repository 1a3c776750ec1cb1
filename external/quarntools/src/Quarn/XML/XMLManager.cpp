/*
 * Creates, validates and loads DOM documents through Xerces. The entry points take a XercesShare
 * before they touch the library and leave what escapes them to rethrowXercesFailure. Loading from
 * a file or from memory wraps the input in a source and ends in load, which validates if there are
 * schemas and then builds the tree in a second pass, with one handler counting the errors of both.
 * A document that is handed out may outlive the call, as it carries a share of its own.
 */
#include <Quarn/XML/XMLManager.h>

#include "InputSources.h"
#include "ParserErrorHandler.h"
#include "Parsers.h"

#include <Korvel/Log.h>
#include <Korvel/Throw.h>
#include <Quarn/Utilities/StringHelper.h>
#include <Quarn/XML/XMLUtils.h>
#include <Quarn/XML/XercesFailure.h>
#include <Quarn/XML/XercesShare.h>

#include <xercesc/dom/DOMImplementation.hpp>
#include <xercesc/framework/MemBufFormatTarget.hpp>

#include <filesystem>
#include <system_error>

namespace Quarn::XML {

using namespace xercesc;
using Korvel::Exceptions::KorvelException;
using Utilities::StringHelper::stringToWstring;
using Utilities::StringHelper::wcstringToUTF8;

namespace {

// The deleter copies the share, so the caller's local one may end while the document lives on. The
// document is freed by release(), as Xerces asks.
DOMDocument_ptr withShare(DOMDocument* document, const XercesShare& share)
{
    // The share is in the deleter, which outlives the document.
    return {document, [share](DOMDocument* owned) { owned->release(); }};
}

bool exists(const std::string& path)
{
    // The overload with an error_code does not throw: a path that cannot be examined counts as
    // missing.
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

} // namespace

DOMDocument_ptr XMLManager::createDocument()
try {
    const XercesShare share;
    return withShare(DOMImplementation::getImplementation()->createDocument(), share);
} catch (...) {
    rethrowXercesFailure();
}

void XMLManager::validate(const InputSource& source, const std::vector<XMLSchemaDescriptor>& schemas,
                          ErrorHandler* errorHandler)
try {
    const XercesShare share;
    ParserErrorHandler localErrorHandler;
    // A handler from the caller replaces the local one, whose count then stays zero. So the check
    // below can throw only when no handler was given; otherwise the caller has to ask its own.
    checkValidity(source, schemas, errorHandler ? *errorHandler : localErrorHandler);
    KORVEL_ENFORCE(ParseError, localErrorHandler.errorsCount() == 0, "localErrorHandler -> errorsCount () == 0",
                   L"Errors occurred while validating XML. Check log for details.");
} catch (...) {
    rethrowXercesFailure();
}

void XMLManager::validate(const DOMDocument& document, const std::vector<XMLSchemaDescriptor>& schemas)
try {
    const XercesShare share;
    MemBufFormatTarget text;
    if (!saveImpl(document, &text, false))
        KORVEL_THROW(Assertion, L"Failed to store DOMDocument to memory.");
    validate(MemorySource(text.getRawBuffer(), text.getLen(), u"validate_bufferFormatTarget"), schemas);
} catch (...) {
    rethrowXercesFailure();
}

DOMDocument_ptr XMLManager::load(const InputSource& source, const std::vector<XMLSchemaDescriptor>& schemas,
                                 bool validate)
try {
    const XercesShare share;
    try {
        ParserErrorHandler handler;
        // Without schemas nothing is validated, even if validate is true.
        if (validate && !schemas.empty())
            checkValidity(source, schemas, handler);
        if (handler.errorsCount() > 0)
            return nullptr;

        // After a validation the source is read a second time here, so it must be able to open its
        // data more than once.
        auto document = buildTree(source, handler);
        if (handler.errorsCount() == 0)
            return withShare(document.release(), share);
    } catch (const Korvel::Exceptions::BadAlloc&) {
        throw; // is no fault of the document
    } catch (const KorvelException& exception) {
        KORVEL_LOG(ERROR, L"XMLManager::load failed: ", exception.message());
    }
    return nullptr;
} catch (...) {
    rethrowXercesFailure();
}

DOMDocument_ptr XMLManager::loadFromMemory(const unsigned char* data, std::size_t size,
                                           const std::vector<XMLSchemaDescriptor>& schemas)
try {
    const XercesShare share;
    return load(MemorySource(data, size, u"XMLManager::loadFromMemory::buffer"), schemas, true);
} catch (...) {
    rethrowXercesFailure();
}

DOMDocument_ptr XMLManager::loadFromFile(const wchar_t* path, const std::vector<XMLSchemaDescriptor>& schemas)
try {
    const XercesShare share;
    const auto systemId = XMLUtils::toXMLString(path ? path : L"");
    // systemId is null for a path that is not Unicode. It is tested first, so that such a path
    // does not reach the conversion to UTF-8.
    if (!systemId || !exists(wcstringToUTF8(path))) {
        KORVEL_LOG(WARN, L"XMLManager::loadFromFile failed because file doesn't exist or path is too long: ", path);
        return nullptr;
    }

    try {
        return load(FileSource(wcstringToUTF8(path), systemId.get()), schemas, true);
    } catch (const std::system_error& error) {
        KORVEL_LOG(ERROR, L"XMLManager::loadFromFile failed to read '", path, L"': ", stringToWstring(error.what()));
        return nullptr;
    }
} catch (...) {
    rethrowXercesFailure();
}

} // namespace Quarn::XML
