/*
 * Checks that track file resources with a hash name its algorithm as their edition demands: not at
 * all under the 2013 namespace, always under the 2016 one. check parses the document and collects
 * the offending elements, the texts describe them, and fix edits the parsed tree and serialises
 * it. Until check has run, there are no offences and fix returns the document unchanged. The
 * offences point into the tree that check keeps, so the two have to be replaced together.
 */
#include <Korvel/SanityCheck/Validators/HashAlgorithmValidator.h>

#include "ParseLeniently.h"

#include <Korvel/HashRules.h>
#include <Korvel/Namespaces.h>
#include <Quarn/Utilities/Compose.h>
#include <Quarn/XML/XMLUtils.h>
#include <Quarn/XML/XercesFailure.h>

#include <vector>

namespace Korvel::SanityCheck::Validators {

using namespace Quarn::XML;
using Metadata::CPL::HASH_ALGORITHM_SHA1;
using Metadata::CPL::HASH_ALGORITHM_SHA256;
using Quarn::DataIO::BufferHolder;
using xercesc::DOMElement;

namespace {

constexpr const wchar_t* NOT_CHECKED = L"HashAlgorithm failure detection hasn't occurred yet.";

/// A resource that breaks the rule of its edition.
struct Offence {
    // Both pointers belong to the parsed document and are valid only as long as it lives.
    DOMElement* m_hash;
    DOMElement* m_surplusAlgorithm; // null where the offence is that there is none
};

using Elements = std::vector<DOMElement*>;

/// The members of the list that each owner has under that name, in document order.
Elements membersOf(const Elements& owners, const wchar_t* listName)
{
    Elements members;
    for (DOMElement* owner : owners) {
        const DOMElement* list = XMLUtils::findFirstElement(*owner, listName);
        // An owner without the list adds nothing, as the loop then starts at null.
        for (auto* member = list ? list->getFirstElementChild() : nullptr; member;
             member = member->getNextElementSibling())
            members.push_back(member);
    }
    return members;
}

std::vector<Offence> findOffences(DOMElement* playlist)
{
    std::vector<Offence> offences;
    // Goes down one level per call, whatever the members are called: two segments with three
    // sequences each give six owners for the ResourceList search.
    const Elements sequences = membersOf(membersOf({playlist}, L"SegmentList"), L"SequenceList");
    for (DOMElement* resource : membersOf(sequences, L"ResourceList")) {
        DOMElement* hash = XMLUtils::findFirstElement(*resource, L"Hash");
        if (XMLUtils::readAbstractNodeType(*resource) != L"TrackFileResourceType" || !hash)
            continue;
        DOMElement* algorithm = XMLUtils::findFirstElement(*resource, L"HashAlgorithm");
        // Picks the edition in which the present state is wrong. A resource with an algorithm
        // offends only under 2013, one without only under 2016, and a hash in any other namespace
        // never matches.
        const wchar_t* offendedEdition = algorithm ? CPL_NAMESPACE_URI_2067_3_2013 : CPL_NAMESPACE_URI_2067_3_2016;
        if (XMLUtils::fromXMLString(hash->getNamespaceURI()) == offendedEdition)
            offences.push_back({hash, algorithm});
    }
    return offences;
}

/// Null for a hash whose length tells nothing.
const wchar_t* algorithmOf(const DOMElement& hash)
{
    // The length that counts is that of the decoded bytes, not of the text: 28 characters of
    // Base64 with one '=' at the end give 20 bytes, 44 give 32.
    const auto text = XMLUtils::readNodeValue<std::wstring>(&hash);
    const BufferHolder bytes = Quarn::Utilities::StringHelper::decodeBinary64(text.data(), text.size());
    return Metadata::algorithmOfHashSize(bytes.size());
}

void repair(const Offence& offence)
try {
    xercesc::DOMNode* resource = offence.m_hash->getParentNode();
    // If the algorithm is missing and the hash length does not reveal it, neither branch runs and
    // the resource stays as it is.
    if (offence.m_surplusAlgorithm) {
        resource->removeChild(offence.m_surplusAlgorithm);
    } else if (const wchar_t* algorithm = algorithmOf(*offence.m_hash)) {
        // Takes the namespace of the hash, which is the one findOffences judges the edition by.
        auto* element =
            resource->getOwnerDocument()->createElementNS(offence.m_hash->getNamespaceURI(), u"HashAlgorithm");
        // The element was created without a prefix; with the resource's own it is written like its
        // parent.
        element->setPrefix(resource->getPrefix());
        element->setAttributeNS(nullptr, u"Algorithm", XMLUtils::toXMLString(algorithm).get());
        resource->appendChild(element);
    }
} catch (...) {
    rethrowXercesFailure();
}

} // namespace

struct HashAlgorithmValidator::Impl {
    BufferHolder m_document;
    bool m_checked = false;
    DOMDocument_ptr m_parsed;
    std::vector<Offence> m_offences; // the texts describe the first
    // Counts the offences already dealt with, so that a second fix does not remove the same node
    // again. If the third repair throws, this stays at 2 and the next fix resumes there.
    std::size_t m_repaired = 0;
    std::wstring m_description;
};

HashAlgorithmValidator::HashAlgorithmValidator(const BufferHolder& document) : m_impl(new Impl{document}) {}
HashAlgorithmValidator::~HashAlgorithmValidator() = default;

void HashAlgorithmValidator::accept(Visitors::ValidationFailureConstVisitor& visitor) const
{
    HashAlgorithmValidationFailure::accept(visitor);
}

void HashAlgorithmValidator::accept(Visitors::ValidationFailureVisitor& visitor)
{
    HashAlgorithmValidationFailure::accept(visitor);
}

const wchar_t* HashAlgorithmValidator::failureMessage() const
{
    if (m_impl->m_offences.empty())
        return m_impl->m_checked ? L"No HashAlgorithm failure detected." : NOT_CHECKED;
    if (m_impl->m_offences.front().m_surplusAlgorithm)
        return L"Validation failed with HashAlgorithm node present in a TrackFileResource for a CPL document that "
               L"follows the 2013 schema version.";
    return L"Validation failed with HashAlgorithm node missing in a TrackFileResource for a CPL document that follows "
           L"the 2016 schema version.";
}

const wchar_t* HashAlgorithmValidator::fixDescription() const
{
    if (m_impl->m_offences.empty())
        return m_impl->m_checked ? L"No HashAlgorithm fix will be performed." : NOT_CHECKED;
    if (m_impl->m_offences.front().m_surplusAlgorithm)
        return L"Offending HashAlgorithm node will be removed before parsing the document.";
    m_impl->m_description =
        Quarn::compose(L"HashAlgorithm node will be added with ", HASH_ALGORITHM_SHA1,
                       L" for 20 byte long hashes or with ", HASH_ALGORITHM_SHA256, L" for 32 byte long hashes.");
    return m_impl->m_description.c_str();
}

// Without offences the original bytes come back, not a serialised copy. The stored document is
// never changed, so a later check parses the same bytes and finds the same offences again.
BufferHolder HashAlgorithmValidator::fix()
{
    if (m_impl->m_offences.empty())
        return m_impl->m_document;
    for (; m_impl->m_repaired < m_impl->m_offences.size(); ++m_impl->m_repaired)
        repair(m_impl->m_offences[m_impl->m_repaired]);
    return XMLManager::saveToBuffer(*m_impl->m_parsed, true);
}

// Starts by resetting all state except the document, so no offence outlives the tree it points
// into and the count of repairs returns to 0. A document that cannot be parsed, or that has
// another root, yields no offences and thus false.
bool HashAlgorithmValidator::check()
{
    *m_impl = {m_impl->m_document, true};
    m_impl->m_parsed = parseLeniently(m_impl->m_document, L"CompositionPlaylist", L"HashAlgorithmValidator");
    if (m_impl->m_parsed)
        m_impl->m_offences = findOffences(m_impl->m_parsed->getDocumentElement());
    return !m_impl->m_offences.empty();
}

// The folder is ignored, as the check needs nothing but the document.
std::shared_ptr<Validator> HashAlgorithmValidatorFactory::createValidator(const wchar_t*,
                                                                          const BufferHolder& document) const
{
    return std::make_shared<HashAlgorithmValidator>(document);
}

} // namespace Korvel::SanityCheck::Validators
