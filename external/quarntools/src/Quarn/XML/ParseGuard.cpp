/*
 * Watches a Xerces scanner and stops documents whose processing is out of proportion to their
 * size. The scanner's events add weights, and addWeight() compares their sum with what the bytes
 * read so far allow. A limit that is passed makes refuse() throw a Refusal, which run() reports as
 * a fatal error, so the parse has to happen inside run(). Values of internal entities are hidden
 * while the internal subset is read; endIntSubset() brings them back together with a limit on
 * their expansions.
 */
#include "ParseGuard.h"

#include <Quarn/XML/UTF16.h>

#include <xercesc/dom/DOMException.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/XMLChar.hpp>

#include <algorithm>
#include <string_view>

namespace Quarn::XML {

using namespace xercesc;
using namespace ParseLimits;

namespace {

// It has no base class, so a handler for Xerces or standard exceptions on the way to run() does
// not take it.
struct Refusal {
    SAXParseException m_problem;
};

bool isDeclaration(const XMLAttr& attribute)
{
    // In xmlns:a the prefix is xmlns; a plain xmlns has no prefix, so its name is compared
    // instead.
    const XMLCh* prefix = attribute.getPrefix();
    return XMLString::equals(*prefix ? prefix : attribute.getName(), XMLUni::fgXMLNSString);
}

} // namespace

ParseGuard::ParseGuard(XMLScanner& scanner, const InputSource& source, XMLEntityResolver* schemas)
    : m_scanner(scanner), m_source(source), m_schemas(schemas), m_parser(scanner.getDocTypeHandler())
{
    // The scanner keeps this pointer, so the guard must live as long as the scanner may use it.
    // The handler that was set before is kept in m_parser and still gets doctypeDecl().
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
    // An element starts with the number of prefixes its parent has, and declarePrefix() raises it.
    // leaveElement() drops the entry, which ends their scope; the size of the stack is the depth.
    m_prefixesInScope.push_back(m_prefixesInScope.empty() ? 0 : m_prefixesInScope.back());
    countName(name, uriId);
    addWeight(ATTRIBUTES, attributeCount * excess(ATTRIBUTES, attributeCount));

    for (XMLSize_t index = 0; index < attributeCount; ++index) {
        const XMLAttr& attribute = *attributes.elementAt(index);
        countName(attribute.getQName(), attribute.getURIId());
        if (isDeclaration(attribute))
            declarePrefix(attribute.getValue());
        // A default value from the DTD costs few bytes there but appears on every element that
        // takes it. Its origin is not told apart here, so all attributes are weighed once anything
        // is declared.
        if (m_declarations > 0) // then it may have come from the DTD
            addWeight(DTD_DECLARATIONS, DTD_CHARACTER_WEIGHT * (XMLString::stringLen(attribute.getQName()) +
                                                                XMLString::stringLen(attribute.getValue())));
    }
    // This follows the loop so that the element's own names and prefixes count. An element with 3
    // attributes weighs as much as 4 nodes.
    weighNode(1 + attributeCount);
}

void ParseGuard::leaveElement()
{
    m_commentsInARow = 0;
    m_prefixesInScope.pop_back();
}

void ParseGuard::meetComment()
{
    weighNode(1);
    // Only the start or end of an element ends the row; text between comments does not.
    addWeight(COMMENTS_IN_A_ROW, excess(COMMENTS_IN_A_ROW, ++m_commentsInARow));
}

void ParseGuard::enterEntity(const XMLEntityDecl& entity)
{
    // Every call weighs the whole value again, so an entity that is entered ten times counts ten
    // times.
    addWeight(DTD_DECLARATIONS, DTD_CHARACTER_WEIGHT * entity.getValueLen());
}

InputSource* ParseGuard::resolveEntity(XMLResourceIdentifier* resource)
{
    // Requests for schemas and the like go to the resolver that was passed in, if there is one.
    if (resource->getResourceIdentifierType() != XMLResourceIdentifier::ExternalEntity)
        return m_schemas ? m_schemas->resolveEntity(resource) : nullptr;
    if (m_inInternalSubset)
        refuse(L"references to parameter entities are not allowed");
    // An open element means that the reference stands in the content. Before the root, what is
    // left is the external DTD, which is answered with an empty source.
    if (!m_prefixesInScope.empty())
        refuse(L"references to external entities are not allowed");
    return newEmptySource(resource->getSystemId()); // the external DTD
}

void ParseGuard::refuse(const std::wstring& reason) const
{
    // The exception copies the message and the position, so the temporary text may go.
    throw Refusal{{toUTF16(reason.c_str()).c_str(), *m_scanner.getLocator()}};
}

/// Refuses a count that is past the limit.
std::uint64_t ParseGuard::excess(const Limit& limit, std::uint64_t count) const
{
    // A count equal to the limit still passes.
    if (count > limit.m_most)
        refuse(compose(limit.m_finding, L"; the limit is ", limit.m_most));
    return limit.excess(count);
}

void ParseGuard::countDeclaration() { addWeight(DTD_DECLARATIONS, excess(DTD_DECLARATIONS, ++m_declarations)); }

void ParseGuard::countName(const XMLCh* name, unsigned uriId)
{
    m_key.assign(name);
    m_longestName = std::max(m_longestName, m_key.size());
    // The namespace's id is appended after measuring, so it does not add to the length, but the
    // same name in two namespaces counts as two.
    m_key.push_back(static_cast<char16_t>(uriId));
    m_names.insert(m_key);
}

void ParseGuard::declarePrefix(const XMLCh* uri)
{
    // enterElement() must have pushed its entry already, since back() needs one.
    ++m_prefixesInScope.back();
    // The URI is counted as a name too, so long or numerous namespaces weigh as names do.
    countName(uri, m_scanner.getEmptyNamespaceId());

    // XML 1.1 allows these, and Xerces would copy them unchecked into any document that needs the declaration.
    const auto isForbidden = [](char16_t unit) { return unit < u' ' && !XMLChar1_0::isWhitespace(unit); };
    if (std::ranges::any_of(std::u16string_view(uri), isForbidden))
        refuse(L"a namespace holds a control character");
}

/// Adds what a node weighs where it stands, `times` over.
void ParseGuard::weighNode(std::uint64_t times)
{
    // A comment outside the root meets an empty stack and has no prefixes in scope.
    const std::size_t prefixes = m_prefixesInScope.empty() ? 0 : m_prefixesInScope.back();
    addWeight(DEPTH, times * excess(DEPTH, m_prefixesInScope.size()));
    addWeight(PREFIXES_IN_SCOPE, times * excess(PREFIXES_IN_SCOPE, prefixes));
    addWeight(NAME_LENGTH, times * excess(NAME_LENGTH, m_longestName));
    // The integer division comes before the multiplication, so an excess below NAMES_PER_WEIGHT
    // adds nothing, however large times is.
    addWeight(DISTINCT_NAMES, times * (excess(DISTINCT_NAMES, m_names.size()) / NAMES_PER_WEIGHT));
    addWeight(DTD_DECLARATIONS, times * excess(DTD_DECLARATIONS, m_declarations));
}

void ParseGuard::addWeight(const Limit& limit, std::uint64_t weight)
{
    if (weight == 0)
        return;
    // The limit is found by its address, so callers must pass the very object that WEIGHED points
    // to, not a copy.
    const std::size_t kind = std::ranges::find(WEIGHED, &limit) - std::ranges::begin(WEIGHED);
    m_weights.at(kind) += weight;
    m_weight += weight;
    // The total over all kinds decides; the separate sums serve to name the heaviest kind in the
    // message.
    if (m_weight > allowedWeight(m_source.count()))
        refuse(compose(L"the document is out of proportion to its size, most of all in ",
                       WEIGHED[std::ranges::max_element(m_weights) - m_weights.begin()]->m_weighed));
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
    // Counted before the return, so ignored and external declarations count as well.
    countDeclaration();
    if (isIgnored || entity.isExternal())
        return;

    // Xerces neither counts nor reports the expansions inside a DTD. While an entity passes for external it has none.
    auto& declaration = const_cast<DTDEntityDecl&>(entity);
    declaration.setIsExternal(true);
    // Parameter entities are not remembered, so endIntSubset() leaves them marked as external.
    if (!isParameter)
        m_internalEntities.push_back(&declaration);
}

void ParseGuard::endIntSubset()
{
    m_inInternalSubset = false;
    m_scanner.setHasNoDTD(true);
    // Without declarations there are no entities to expand, so no limit is set.
    if (m_declarations == 0)
        return;

    std::uint64_t expansions = EXPANSIONS;
    for (XMLEntityDecl* entity : m_internalEntities) {
        entity->setIsExternal(false);
        const std::u16string_view value(entity->getValue(), entity->getValueLen());
        // The longest value decides for the whole document: one of 99 characters allows a
        // hundredth of EXPANDED_CHARACTERS. The added 1 also avoids a division by zero for an
        // empty value.
        expansions = std::min(expansions, EXPANDED_CHARACTERS / (value.size() + 1));
        // A value that holds references can multiply others, so a single one lowers the limit for
        // the whole document.
        if (value.find(u'&') != value.npos)
            expansions = std::min(expansions, EXPANSIONS_IF_NESTED);
    }

    // Expansions inside a start tag are seen only when it is complete. Until then their number is all that stops them.
    m_expansionLimit.setEntityExpansionLimit(expansions);
    // The scanner gets a pointer to a member, which is one more reason why the guard must outlive
    // the parse.
    m_scanner.setSecurityManager(&m_expansionLimit);
}

} // namespace Quarn::XML
