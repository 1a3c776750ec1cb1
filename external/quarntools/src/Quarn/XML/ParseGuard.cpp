#include "ParseGuard.h"

#include "InputSources.h"

#include <xercesc/dom/DOMException.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/BinInputStream.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>

#include <algorithm>
#include <array>
#include <memory>

namespace Quarn::XML {

using namespace xercesc;

namespace {

constexpr unsigned MAX_DEPTH = 256;

// Xerces takes quadratic time over the attributes of an element.
constexpr XMLSize_t MAX_ATTRIBUTES = 1024;

// Bounds how deep entities can nest, and how many declared attributes Xerces looks through for each element.
constexpr unsigned MAX_DECLARATIONS = 512;

// Entities and default attributes may bring a document to this many characters, and so many more for each byte.
constexpr std::uint64_t FREE_CHARACTERS = 1 << 20;
constexpr std::uint64_t CHARACTERS_PER_BYTE = 10;

// Even an empty entity takes time to expand. There may be this many expansions, and one more for every two bytes.
constexpr std::uint64_t FREE_EXPANSIONS = 20000;

// What an attribute costs besides its text.
constexpr std::uint64_t ATTRIBUTE_OVERHEAD = 16;

// Room for the estimate that takes every entity to be as long as the longest.
constexpr std::uint64_t ESTIMATE_MARGIN = 8 << 20;

struct Refusal {
    SAXParseException m_problem;
};

std::uint64_t sizeOf(const InputSource& source)
{
    const std::unique_ptr<BinInputStream> stream(source.makeStream());
    std::array<XMLByte, 16384> block;
    std::uint64_t size = 0;
    while (const XMLSize_t count = stream ? stream->readBytes(block.data(), block.size()) : 0)
        size += count;
    return size;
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
    } catch (const OutOfMemoryException& exception) {
        report(exception.getMessage());
    }
}

void ParseGuard::enterElement(const RefVectorOf<XMLAttr>& attributes, XMLSize_t attributeCount)
{
    if (++m_depth > MAX_DEPTH)
        refuse(u"elements are nested deeper than 256 levels");
    if (attributeCount > MAX_ATTRIBUTES)
        refuse(u"an element has too many attributes");
    if (m_declarations == 0)
        return;

    for (XMLSize_t index = 0; index < attributeCount; ++index) {
        const XMLAttr& attribute = *attributes.elementAt(index);
        spend(XMLString::stringLen(attribute.getQName()) + XMLString::stringLen(attribute.getValue()) +
              ATTRIBUTE_OVERHEAD);
    }
}

void ParseGuard::enterEntity(const XMLEntityDecl& entity) { spend(entity.getValueLen()); }

InputSource* ParseGuard::resolveEntity(XMLResourceIdentifier* resource)
{
    if (resource->getResourceIdentifierType() != XMLResourceIdentifier::ExternalEntity)
        return m_schemas ? m_schemas->resolveEntity(resource) : nullptr;
    if (m_inInternalSubset)
        refuse(u"references to parameter entities are not allowed");
    if (m_depth > 0)
        refuse(u"references to external entities are not allowed");
    return newEmptySource(resource->getSystemId()); // the external DTD
}

void ParseGuard::refuse(const char16_t* reason) const { throw Refusal{{reason, *m_scanner.getLocator()}}; }

void ParseGuard::countDeclaration()
{
    if (++m_declarations > MAX_DECLARATIONS)
        refuse(u"the DTD declares too many entities and attributes");
}

void ParseGuard::spend(std::uint64_t characters)
{
    if (characters > m_charactersLeft)
        refuse(u"the DTD expands the document out of proportion to its size");
    m_charactersLeft -= characters;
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

    std::uint64_t longest = 1;
    for (XMLEntityDecl* entity : m_internalEntities) {
        entity->setIsExternal(false);
        longest = std::max<std::uint64_t>(longest, entity->getValueLen());
    }
    const std::uint64_t size = sizeOf(m_source);
    m_charactersLeft = FREE_CHARACTERS + CHARACTERS_PER_BYTE * size;

    // Expansions inside a start tag are seen only when it is complete. Until then their number is all that stops them.
    m_expansionLimit.setEntityExpansionLimit(
        std::min(FREE_EXPANSIONS + size / 2, (m_charactersLeft + ESTIMATE_MARGIN) / longest));
    m_scanner.setSecurityManager(&m_expansionLimit);
}

} // namespace Quarn::XML
