#pragma once

#include "InputSources.h"

#include <Quarn/XML/ParseLimits.h>

#include <xercesc/framework/XMLAttr.hpp>
#include <xercesc/internal/XMLScanner.hpp>
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLEntityResolver.hpp>
#include <xercesc/validators/DTD/DocTypeHandler.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

namespace Quarn::XML {

/// Keeps one parse from opening anything that the document names, and ends it when it passes one of the ParseLimits.
/// The guard hears of a start tag or a declaration only once Xerces has scanned it, so it cannot bound that work.
///
/// The parser makes the guard its entity resolver, reads the guard's source, and tells it what it meets. The guard
/// takes the declarations of the DTD away from the parser: they take effect, but a DOM keeps only the DOCTYPE's name
/// and ids.
class ParseGuard : public xercesc::XMLEntityResolver, private xercesc::DocTypeHandler {
public:
    /// Requests for schemas go to `schemas`; without it they stay unanswered.
    ParseGuard(xercesc::XMLScanner& scanner, const xercesc::InputSource& source,
               xercesc::XMLEntityResolver* schemas = nullptr);

    /// Runs the parse. What the guard refuses, and what Xerces throws for the text, is a fatal error to the handler.
    void run(const std::function<void()>& parse, xercesc::ErrorHandler& handler) const;

    void enterElement(const XMLCh* name, unsigned uriId, const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes,
                      XMLSize_t attributeCount);
    void leaveElement();

    /// Also for an instruction and a CDATA section.
    void meetComment();
    void enterEntity(const xercesc::XMLEntityDecl& entity);

    const xercesc::InputSource& source() const { return m_source; }

    xercesc::InputSource* resolveEntity(xercesc::XMLResourceIdentifier* resource) override;

private:
    [[noreturn]] void refuse(const std::wstring& reason) const;
    std::uint64_t excess(const ParseLimits::Limit& limit, std::uint64_t count) const;
    void countDeclaration();
    void countName(const XMLCh* name, unsigned uriId);
    void declarePrefix(const XMLCh* uri);
    void weighNode(std::uint64_t times);
    void addWeight(const ParseLimits::Limit& limit, std::uint64_t weight);

    void doctypeDecl(const xercesc::DTDElementDecl& root, const XMLCh* publicId, const XMLCh* systemId,
                     bool hasInternalSubset, bool hasExternalSubset) override;
    void startIntSubset() override { m_inInternalSubset = true; }
    void entityDecl(const xercesc::DTDEntityDecl& entity, bool isParameter, bool isIgnored) override;
    void attDef(const xercesc::DTDElementDecl&, const xercesc::DTDAttDef&, bool) override { countDeclaration(); }
    void startAttList(const xercesc::DTDElementDecl&) override { countDeclaration(); }
    void elementDecl(const xercesc::DTDElementDecl&, bool) override { countDeclaration(); }
    void notationDecl(const xercesc::XMLNotationDecl&, bool) override { countDeclaration(); }
    void endIntSubset() override;

    void doctypeComment(const XMLCh*) override {}
    void doctypePI(const XMLCh*, const XMLCh*) override {}
    void doctypeWhitespace(const XMLCh*, XMLSize_t) override {}
    void endAttList(const xercesc::DTDElementDecl&) override {}
    void startExtSubset() override {}
    void endExtSubset() override {}
    void resetDocType() override {}
    void TextDecl(const XMLCh*, const XMLCh*) override {}

    xercesc::XMLScanner& m_scanner;
    CountedSource m_source;
    xercesc::XMLEntityResolver* m_schemas;
    xercesc::DocTypeHandler* m_parser;
    xercesc::SecurityManager m_expansionLimit;
    std::vector<xercesc::XMLEntityDecl*> m_internalEntities;
    std::unordered_set<std::u16string> m_names;
    std::u16string m_key;                       // of the latest name; its storage is used again
    std::vector<std::size_t> m_prefixesInScope; // at each open element
    std::size_t m_longestName = 0;
    std::uint64_t m_weight = 0;
    std::array<std::uint64_t, std::size(ParseLimits::WEIGHED)> m_weights{}; // the parts of the weight
    std::size_t m_commentsInARow = 0;
    std::size_t m_declarations = 0;
    bool m_inInternalSubset = false;
};

} // namespace Quarn::XML
