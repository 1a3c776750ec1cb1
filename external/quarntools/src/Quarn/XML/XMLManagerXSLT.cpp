/*
 * Applies an XSLT stylesheet to a document, both given as bytes, and returns the result as a DOM
 * document. The two inputs are first parsed with XMLManager's own loader, and only text that
 * passes goes on to Xalan, which writes its output straight into a new document. A listener, an
 * error handler and a resolver are attached for the run: the first two count errors, the last
 * answers requests for external entities with an empty source. A counted error or a refused input
 * makes the call throw.
 */
#include <Quarn/XML/XMLManager.h>

#include "InputSources.h"
#include "ParserErrorHandler.h"

#include <Korvel/Log.h>
#include <Korvel/Throw.h>
#include <Quarn/XML/XMLUtils.h>

#include <xalanc/XSLT/ProblemListener.hpp>
#include <xalanc/XalanDOM/XalanDocument.hpp>
#include <xalanc/XalanTransformer/XalanTransformer.hpp>
#include <xalanc/XercesParserLiaison/FormatterToXercesDOM.hpp>
#include <xercesc/dom/DOMDocumentType.hpp>
#include <xercesc/sax/EntityResolver.hpp>
#include <xercesc/sax/Locator.hpp>

#include <sstream>

namespace Quarn::XML {

using xalanc::XalanDOMString;
using xalanc::XalanNode;

namespace {

/// Keeps Xalan from opening what an xsl:include or a document() names.
class EmptyResolver : public xercesc::EntityResolver {
public:
    // A null return would make the parser open the system id itself, so there has to be a source,
    // if an empty one. The parser takes it over and deletes it.
    xercesc::InputSource* resolveEntity(const XMLCh*, const XMLCh* systemId) override
    {
        return newEmptySource(systemId);
    }
};

class XSLTProblemListener : public xalanc::ProblemListener {
public:
    std::uint64_t errorsCount() const { return m_errorsCount; }

    void problem(eSource source, eClassification kind, const XalanDOMString& message, const xercesc::Locator* locator,
                 const XalanNode* node) override
    {
        std::wstring text =
            compose(L"XSLT problem occurred from ", nameOf(source), L": ", XMLUtils::fromXMLString(message));
        if (locator)
            text += compose(L" at line: ", locator->getLineNumber(), L", col: ", locator->getColumnNumber());
        if (node)
            text += L" at node: " + XMLUtils::nodePathString(*node);
        // Only errors count: a stylesheet that merely warns or prints messages still succeeds.
        if (kind == eError)
            ++m_errorsCount;
        KORVEL_LOG_AT(levelOf(kind), text, L".");
    }

    void problem(eSource source, eClassification kind, const XalanDOMString& message, const XalanNode* node) override
    {
        // Without a locator the text has no line and column.
        problem(source, kind, message, nullptr, node);
    }

    void setPrintWriter(xalanc::PrintWriter*) override
    {
        KORVEL_THROW(NotImplemented, L"XSLTProblemListener::setPrintWriter is not expected to be called.");
    }

    void problem(eSource, eClassification, const XalanNode*, const xalanc::ElemTemplateElement*, const XalanDOMString&,
                 const xalanc::XalanDOMChar*, xalanc::XalanFileLoc, xalanc::XalanFileLoc) override
    {
        KORVEL_THROW(NotImplemented,
                     L"XSLTProblemListener::problem overload is not expected to be called as it is deprecated.");
    }

private:
    static const wchar_t* nameOf(eSource source)
    {
        switch (source) {
        case eXMLParser:
            return L"XMLParser";
        case eXSLTProcessor:
            return L"XSLTProcessor";
        case eXPath:
            return L"XPath";
        default:
            KORVEL_THROW(InvalidElement, L"Unexpected XSLT problem source.");
        }
    }

    static log4cplus::LogLevel levelOf(eClassification kind)
    {
        switch (kind) {
        case eMessage:
            return log4cplus::INFO_LOG_LEVEL;
        case eWarning:
            return log4cplus::WARN_LOG_LEVEL;
        case eError:
            return log4cplus::ERROR_LOG_LEVEL;
        default:
            KORVEL_THROW(InvalidElement, L"Unexpected XSLT problem kind.");
        }
    }

    std::uint64_t m_errorsCount = 0;
};

/// Xalan's own parser has no limits, so it is given only what ours accepts. Empty for anything else.
std::string checkedText(const unsigned char* data, std::size_t size)
{
    // No schemas are passed, so the text has to be well formed but is not validated.
    const DOMDocument_ptr document = XMLManager::loadFromMemory(data, size, {});
    if (!document)
        return {};
    xercesc::DOMDocumentType* type = document->getDoctype();
    // A document type without a system id names no external DTD, and the bytes go on unchanged.
    if (!type || !type->getSystemId())
        return {data, data + size};

    // It cannot be told to pass over an external DTD either.
    document->removeChild(type);
    // The text is made anew from the tree, since the original bytes still hold the declaration. If
    // that fails, the holder is empty and so is the string, which transform refuses.
    const auto bytes = XMLManager::saveToBuffer(*document, false);
    return {bytes.ptr(), bytes.ptr() + bytes.size()};
}

bool transform(std::string xml, std::string xsl, xercesc::DOMDocument& result)
{
    if (xml.empty() || xsl.empty())
        return false;

    std::istringstream xmlStream(std::move(xml));
    std::istringstream xslStream(std::move(xsl));
    xalanc::FormatterToXercesDOM formatter(&result, nullptr);
    XSLTProblemListener listener;
    ParserErrorHandler handler;
    EmptyResolver resolver;

    // Declared after the listener, handler and resolver, so that it is destroyed before the
    // objects whose addresses it was given.
    xalanc::XalanTransformer transformer;
    transformer.setProblemListener(&listener);
    transformer.setErrorHandler(&handler);
    transformer.setEntityResolver(&resolver);
    const int status = transformer.transform(xmlStream, xslStream, formatter);

    // Not every failure passes through the listener.
    if (status != 0 && listener.errorsCount() == 0) {
        // Sends the last error through the listener, which logs it and raises the count from 0 to
        // 1. The return below therefore needs no look at the status.
        listener.problem(listener.eXSLTProcessor, listener.eError, XalanDOMString(transformer.getLastError()), nullptr);
    }
    return listener.errorsCount() == 0 && handler.errorsCount() == 0;
}

} // namespace

DOMDocument_ptr XMLManager::xsltTransform(const unsigned char* xml, std::size_t xmlSize, const unsigned char* xsl,
                                          std::size_t xslSize)
{
    // Created first, so that the share in its deleter lasts through the transform. If that fails,
    // the exception drops the half-filled document.
    DOMDocument_ptr result = createDocument();
    const bool succeeded = transform(checkedText(xml, xmlSize), checkedText(xsl, xslSize), *result);
    KORVEL_ENFORCE(IOError, succeeded, "transformationResult == 0 && problemListener.errorsCount () == 0",
                   L"XSLT transform failed. Check log for details.");
    return result;
}

} // namespace Quarn::XML
