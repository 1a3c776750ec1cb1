/*
 * Turns each report from Xerces into one log entry with the message and its place in the document.
 * Errors and fatal errors also add to the count; warnings do not.
 */
#include "ParserErrorHandler.h"

#include <Korvel/Log.h>
#include <Quarn/XML/XMLUtils.h>

#include <xercesc/sax/SAXParseException.hpp>

namespace Quarn::XML {

using xercesc::SAXParseException;

namespace {

std::wstring describe(const wchar_t* kind, const SAXParseException& problem)
{
    return compose(kind, L" happened while parsing xml: ", XMLUtils::fromXMLString(problem.getMessage()), L" (line:",
                   problem.getLineNumber(), L", col:", problem.getColumnNumber(), L").");
}

} // namespace

void ParserErrorHandler::warning(const SAXParseException& problem) { KORVEL_LOG(WARN, describe(L"Warning", problem)); }

// Neither this nor fatalError throws, so whether the parse goes on is left to the parser.
void ParserErrorHandler::error(const SAXParseException& problem)
{
    ++m_errorsCount;
    KORVEL_LOG(ERROR, describe(L"Error", problem));
}

void ParserErrorHandler::fatalError(const SAXParseException& problem)
{
    ++m_errorsCount;
    KORVEL_LOG(ERROR, describe(L"FatalError", problem));
}

} // namespace Quarn::XML
