#pragma once

#include <xercesc/framework/XMLAttr.hpp>
#include <xercesc/internal/XMLScanner.hpp>
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLEntityResolver.hpp>
#include <xercesc/validators/DTD/DocTypeHandler.hpp>

#include <cstdint>
#include <functional>
#include <vector>

namespace Quarn::XML {

/// Keeps one parse from opening anything that the document names, and from work out of proportion to its size.
///
/// The parser makes the guard its entity resolver and tells it of elements and entity references. The guard takes the
/// declarations of the DTD away from the parser: they take effect, but a DOM keeps only the DOCTYPE's name and ids.
class ParseGuard : public xercesc::XMLEntityResolver, private xercesc::DocTypeHandler {
public:
    /// Requests for schemas go to `schemas`; without it they stay unanswered.
    ParseGuard(xercesc::XMLScanner& scanner, const xercesc::InputSource& source,
               xercesc::XMLEntityResolver* schemas = nullptr);

    /// Runs the parse. What the guard refuses, and what Xerces throws, reaches the handler as a fatal error.
    void run(const std::function<void()>& parse, xercesc::ErrorHandler& handler) const;

    void enterElement(const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes, XMLSize_t attributeCount);
    void leaveElement() { --m_depth; }
    void enterEntity(const xercesc::XMLEntityDecl& entity);

    const xercesc::InputSource& source() const { return m_source; }

    xercesc::InputSource* resolveEntity(xercesc::XMLResourceIdentifier* resource) override;

private:
    [[noreturn]] void refuse(const char16_t* reason) const;
    void countDeclaration();
    void spend(std::uint64_t characters);

    void doctypeDecl(const xercesc::DTDElementDecl& root, const XMLCh* publicId, const XMLCh* systemId,
                     bool hasInternalSubset, bool hasExternalSubset) override;
    void startIntSubset() override { m_inInternalSubset = true; }
    void entityDecl(const xercesc::DTDEntityDecl& entity, bool isParameter, bool isIgnored) override;
    void attDef(const xercesc::DTDElementDecl&, const xercesc::DTDAttDef&, bool) override { countDeclaration(); }
    void endIntSubset() override;

    void doctypeComment(const XMLCh*) override {}
    void doctypePI(const XMLCh*, const XMLCh*) override {}
    void doctypeWhitespace(const XMLCh*, XMLSize_t) override {}
    void elementDecl(const xercesc::DTDElementDecl&, bool) override {}
    void notationDecl(const xercesc::XMLNotationDecl&, bool) override {}
    void startAttList(const xercesc::DTDElementDecl&) override {}
    void endAttList(const xercesc::DTDElementDecl&) override {}
    void startExtSubset() override {}
    void endExtSubset() override {}
    void resetDocType() override {}
    void TextDecl(const XMLCh*, const XMLCh*) override {}

    xercesc::XMLScanner& m_scanner;
    const xercesc::InputSource& m_source;
    xercesc::XMLEntityResolver* m_schemas;
    xercesc::DocTypeHandler* m_parser;
    xercesc::SecurityManager m_expansionLimit;
    std::vector<xercesc::XMLEntityDecl*> m_internalEntities;
    std::uint64_t m_charactersLeft = 0;
    unsigned m_declarations = 0;
    unsigned m_depth = 0;
    bool m_inInternalSubset = false;
};

} // namespace Quarn::XML
