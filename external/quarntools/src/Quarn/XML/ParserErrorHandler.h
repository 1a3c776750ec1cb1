/*
 * Lets a caller learn from errorsCount() after a parse whether anything worse than a warning was
 * reported.
 */
#pragma once

#include <xercesc/sax/ErrorHandler.hpp>

#include <cstdint>

namespace Quarn::XML {

/// Logs what a parser reports, and counts the errors.
class ParserErrorHandler : public xercesc::ErrorHandler {
public:
    void warning(const xercesc::SAXParseException& problem) override;
    void error(const xercesc::SAXParseException& problem) override;
    void fatalError(const xercesc::SAXParseException& problem) override;
    // A parser may call this as it starts, which wipes the count of an earlier pass.
    void resetErrors() override { m_errorsCount = 0; }

    std::uint64_t errorsCount() const { return m_errorsCount; }

private:
    std::uint64_t m_errorsCount = 0;
};

} // namespace Quarn::XML
