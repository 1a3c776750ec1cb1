#include "ParseGuard.h"

#include "ParseLimits.h"

#include <Quarn/XML/UTF16.h>

#include <xercesc/dom/DOMException.hpp>
#include <xercesc/sax/SAXParseException.hpp>

#include <algorithm>
#include <string_view>

namespace Quarn::XML {

using namespace xercesc;
using namespace ParseLimits;

namespace {

struct Refusal {
    SAXParseException m_problem;
};

bool isDeclaration(const XMLAttr& attribute)
{
    const XMLCh* prefix = attribute.getPrefix();
    return XMLString::equals(*prefix ? prefix : attribute.getName(), XMLUni::fgXMLNSString);
}

} // namespace

ParseGuard::ParseGuard(XMLScanner& scanner, const InputSource& source, XMLEntityResolver* schemas)
    : m_scanner(scanner), m_source(source), m_schemas(schemas), m_parser(scanner.getDocTypeHandler())
{
    scanner.setDocTypeHandler(this);
    scanner.setLoadExternalDTD(false);
    scanner.setDisableDefaultEntityResolution(true);
}

void ParseGuard::run(const std::function<void()>& parse, ErrorHandler& handler) const
{
    const auto report = [&](const XMLCh* message) {
        handler.fatalError({message, m_source.getPublicId(), m_source.getSystemId(), 0, 0});
    };
    try {
        parse();
    } catch (const Refusal& refusal) {
        handler.fatalError(refusal.m_problem);
    } catch (const XMLException& exception) {
        report(exception.getMessage());
    } catch (const DOMException& exception) {
        report(exception.getMessage());
    }
}

void ParseGuard::enterElement(const XMLCh* name, unsigned uriId, const RefVectorOf<XMLAttr>& attributes,
                              XMLSize_t attributeCount)
{
    m_commentsInARow = 0;
    m_prefixesInScope.push_back(m_prefixesInScope.empty() ? 0 : m_prefixesInScope.back());
    limit(m_prefixesInScope.size(), DEPTH, L"elements are nested deeper than allowed");
    limit(attributeCount, ATTRIBUTES, L"an element has too many attributes");

    for (XMLSize_t index = 0; index < attributeCount; ++index) {
        const XMLAttr& attribute = *attributes.elementAt(index);
        if (isDeclaration(attribute)) {
            limit(++m_prefixesInScope.back(), PREFIXES_IN_SCOPE, L"too many namespace declarations are in scope");
            limit(XMLString::stringLen(attribute.getValue()), NAMESPACE_LENGTH, L"a namespace is too long");
            countName(attribute.getValue(), m_scanner.getEmptyNamespaceId());
        }
        addNode(countName(attribute.getQName(), attribute.getURIId()) + attributeCount);
        if (m_declarations > 0) // then its value may have come from the DTD
            addWeight(DTD_CHARACTER_WEIGHT * XMLString::stringLen(attribute.getValue()));
    }
    addNode(countName(name, uriId) + m_declarations);
}

void ParseGuard::leaveElement()
{
    m_commentsInARow = 0;
    m_prefixesInScope.pop_back();
}

void ParseGuard::meetComment()
{
    limit(++m_commentsInARow, COMMENTS_IN_A_ROW, L"too many comments, instructions or CDATA sections stand in a row");
    addNode(LEVEL_WEIGHT * m_commentsInARow);
}

void ParseGuard::enterEntity(const XMLEntityDecl& entity) { addWeight(DTD_CHARACTER_WEIGHT * entity.getValueLen()); }

InputSource* ParseGuard::resolveEntity(XMLResourceIdentifier* resource)
{
    if (resource->getResourceIdentifierType() != XMLResourceIdentifier::ExternalEntity)
        return m_schemas ? m_schemas->resolveEntity(resource) : nullptr;
    if (m_inInternalSubset)
        refuse(L"references to parameter entities are not allowed");
    if (!m_prefixesInScope.empty())
        refuse(L"references to external entities are not allowed");
    return newEmptySource(resource->getSystemId()); // the external DTD
}

void ParseGuard::refuse(const std::wstring& reason) const
{
    throw Refusal{{toUTF16(reason.c_str()).c_str(), *m_scanner.getLocator()}};
}

void ParseGuard::limit(std::size_t count, std::size_t most, const wchar_t* finding) const
{
    if (count > most)
        refuse(compose(finding, L"; the limit is ", most));
}

void ParseGuard::countDeclaration() { limit(++m_declarations, DTD_DECLARATIONS, L"the DTD has too many declarations"); }

/// Returns the length of the name's namespace.
std::size_t ParseGuard::countName(const XMLCh* name, unsigned uriId)
{
    m_key.assign(name).push_back(static_cast<char16_t>(uriId));
    const auto [known, isNew] = m_names.try_emplace(m_key);
    if (isNew) {
        limit(m_names.size(), DISTINCT_NAMES, L"there are too many distinct names and namespaces");
        known->second = XMLString::stringLen(m_scanner.getURIText(uriId));
    }
    return known->second;
}

void ParseGuard::addNode(std::uint64_t extraWeight)
{
    addWeight(NODE_WEIGHT + LEVEL_WEIGHT * m_prefixesInScope.size() + extraWeight);
}

void ParseGuard::addWeight(std::uint64_t weight)
{
    m_weight += weight;
    if (m_weight > std::max(FREE_WEIGHT, WEIGHT_PER_BYTE * m_source.count()))
        refuse(
            L"the number and depth of the nodes, or what the DTD adds, are out of proportion to the document's size");
}

void ParseGuard::doctypeDecl(const DTDElementDecl& root, const XMLCh* publicId, const XMLCh* systemId,
                             bool hasInternalSubset, bool hasExternalSubset)
{
    // Otherwise a reference to an entity that the unread external DTD may declare is dropped without an error.
    m_scanner.setHasNoDTD(true);
    if (m_parser)
        m_parser->doctypeDecl(root, publicId, systemId, hasInternalSubset, hasExternalSubset);
}

void ParseGuard::entityDecl(const DTDEntityDecl& entity, bool isParameter, bool isIgnored)
{
    countDeclaration();
    if (isIgnored || entity.isExternal())
        return;

    // Xerces neither counts nor reports the expansions inside a DTD. While an entity passes for external it has none.
    auto& declaration = const_cast<DTDEntityDecl&>(entity);
    declaration.setIsExternal(true);
    if (!isParameter)
        m_internalEntities.push_back(&declaration);
}

void ParseGuard::endIntSubset()
{
    m_inInternalSubset = false;
    m_scanner.setHasNoDTD(true);
    if (m_declarations == 0)
        return;

    std::uint64_t expansions = EXPANSIONS;
    for (XMLEntityDecl* entity : m_internalEntities) {
        entity->setIsExternal(false);
        const std::u16string_view value(entity->getValue(), entity->getValueLen());
        expansions = std::min(expansions, EXPANDED_CHARACTERS / (value.size() + 1));
        if (value.find(u'&') != value.npos)
            expansions = std::min(expansions, EXPANSIONS_IF_NESTED);
    }

    // Expansions inside a start tag are seen only when it is complete. Until then their number is all that stops them.
    m_expansionLimit.setEntityExpansionLimit(expansions);
    m_scanner.setSecurityManager(&m_expansionLimit);
}

} // namespace Quarn::XML
