#pragma once

#include <Quarn/XML/XMLSchemaDescriptor.h>

#include <xercesc/framework/XMLGrammarPoolImpl.hpp>
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/XMLEntityResolver.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Quarn::XML {

/// A compiled set of schemas, which is kept for the next caller whose descriptors have the same content.
///
/// Xerces writes to a grammar while it validates, even in a locked pool: it finishes patterns at their first use. So a
/// set is lent to one thread at a time, and compiled once more only when all its copies are out.
class SchemaSet : public xercesc::XMLEntityResolver, private xercesc::ErrorHandler {
public:
    struct GiveBack {
        void operator()(SchemaSet* set) const;

        int m_exceptionsBefore;
    };
    using Loan = std::unique_ptr<SchemaSet, GiveBack>;

    /// The caller holds a XercesShare for longer than the loan.
    static Loan borrow(const std::vector<XMLSchemaDescriptor>& descriptors);

    /// For the moment before Xerces is terminated.
    static void discardAll();

    /// Whether the schemas compiled without an error.
    bool isSound() const;

    /// Repeats what Xerces reported when it compiled the schemas.
    void reportProblems(xercesc::ErrorHandler& handler) const;

    xercesc::XMLGrammarPool& grammars() { return m_grammars; }

    /// Serves the set's own schemas by their locations, and nothing else.
    xercesc::InputSource* resolveEntity(xercesc::XMLResourceIdentifier* resource) override;

private:
    struct Schema {
        std::vector<unsigned char> m_bytes;
        std::wstring m_namespace;
        std::wstring m_location;
    };

    struct Problem {
        void (xercesc::ErrorHandler::*m_report)(const xercesc::SAXParseException&);
        xercesc::SAXParseException m_exception;
    };

    explicit SchemaSet(const std::vector<XMLSchemaDescriptor>& descriptors);

    void compile();
    std::size_t learnedCharacters();
    bool matches(const std::vector<XMLSchemaDescriptor>& descriptors) const;
    const Schema* find(const XMLCh* location) const;
    std::unique_ptr<xercesc::InputSource> open(const XMLCh* location) const;

    void warning(const xercesc::SAXParseException& exception) override;
    void error(const xercesc::SAXParseException& exception) override;
    void fatalError(const xercesc::SAXParseException& exception) override;
    void resetErrors() override {}

    std::vector<Schema> m_schemas;
    std::vector<Problem> m_problems;
    xercesc::XMLGrammarPoolImpl m_grammars;
    unsigned m_ownStringCount = 0;
    bool m_followedHint = false;
    bool m_isSpoiled = false;
};

} // namespace Quarn::XML
