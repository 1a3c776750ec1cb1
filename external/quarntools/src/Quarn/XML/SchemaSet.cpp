/*
 * Compiles a list of schemas into one grammar pool and keeps the set for the next load that asks
 * for the same list. borrow() takes a matching idle set out of the array or compiles a new one;
 * when the loan ends, GiveBack puts it at the front or deletes it. While compiling, a set is its
 * own error handler and entity resolver, so problems are stored for its borrowers and schemas come
 * only from the list. The mutex guards the array alone, since a lent set is in no slot.
 */
#include "SchemaSet.h"

#include "InputSources.h"

#include <Quarn/XML/UTF16.h>
#include <Quarn/XML/XMLUtils.h>

#include <xercesc/parsers/SAXParser.hpp>

#include <algorithm>
#include <array>
#include <exception>
#include <mutex>
#include <span>
#include <utility>

namespace Quarn::XML {

using namespace xercesc;

namespace {

// A pool remembers every namespace that it meets in a document, so one that has grown by this much is not kept.
constexpr std::size_t MAX_LEARNED_CHARACTERS = 8192;

// The sets that are not lent, the latest first. Plain pointers, because validation may go on during static teardown.
std::array<SchemaSet*, 64> g_idleSets{};
std::mutex g_idleSetsMutex;

std::span<const unsigned char> bytesOf(const XMLSchemaDescriptor& schema)
{
    return {schema.data, schema.data ? schema.dataSize : 0};
}

/// A schema that the set lacks. Xerces reports it as it does a file that cannot be opened.
class MissingSource : public InputSource {
public:
    explicit MissingSource(const XMLCh* systemId) : InputSource(systemId) {}
    BinInputStream* makeStream() const override { return nullptr; }
};

} // namespace

SchemaSet::Loan SchemaSet::borrow(const std::vector<XMLSchemaDescriptor>& descriptors)
{
    // Lets GiveBack tell an exception thrown during the loan from one already under way: 0 now and
    // 1 at the return spoils the set, 1 and 1 does not.
    const GiveBack giveBack{std::uncaught_exceptions()};
    std::unique_lock lock(g_idleSetsMutex);
    const auto idle = std::find_if(g_idleSets.begin(), g_idleSets.end(), [&](const SchemaSet* set) {
        return set && !set->m_isSpoiled && set->matches(descriptors);
    });
    if (idle != g_idleSets.end())
        return Loan(std::exchange(*idle, nullptr), giveBack);
    // Other threads need not wait for the compiling. Two of them may therefore build equal sets,
    // and both can end up idle.
    lock.unlock();
    return Loan(new SchemaSet(descriptors), giveBack);
}

void SchemaSet::GiveBack::operator()(SchemaSet* set) const
{
    // An exception may have left a pattern half made. The set is only put away, as destroying it needs memory.
    set->m_isSpoiled = std::uncaught_exceptions() > m_exceptionsBefore;
    if (set->m_isSpoiled || (!set->m_followedHint && set->learnedCharacters() < MAX_LEARNED_CHARACTERS)) {
        // The others move back as far as the first gap. If there is none, the oldest falls out.
        const std::lock_guard lock(g_idleSetsMutex);
        // With A, B, a gap and C in the array, S goes in to give S, A, B, C; set is then null and
        // the loop ends.
        for (auto place = g_idleSets.begin(); set && place != g_idleSets.end(); ++place)
            std::swap(set, *place);
    }
    // Null if a gap took the last set moved; otherwise this is the set that was not kept or the
    // one pushed out. It is deleted outside the lock.
    delete set;
}

void SchemaSet::discardAll()
{
    const std::lock_guard lock(g_idleSetsMutex);
    for (SchemaSet*& set : g_idleSets)
        delete std::exchange(set, nullptr);
}

// The bytes are copied because matches() and later lookups need them. The list has to be complete
// before compile(), which resolves imports from it.
SchemaSet::SchemaSet(const std::vector<XMLSchemaDescriptor>& descriptors)
{
    for (const auto& descriptor : descriptors) {
        const auto bytes = bytesOf(descriptor);
        m_schemas.push_back(
            {{bytes.begin(), bytes.end()}, orEmpty(descriptor.targetNamespace), orEmpty(descriptor.schemaLocation)});
    }
    compile();
    // What the pool holds now belongs to the schemas; learnedCharacters() counts only strings
    // added after this.
    m_ownStringCount = m_grammars.getURIStringPool()->getStringCount();
}

void SchemaSet::compile()
{
    SAXParser parser(nullptr, XMLPlatformUtils::fgMemoryManager, &m_grammars);
    parser.setErrorHandler(this);
    parser.setXMLEntityResolver(this);
    // What the resolver leaves unanswered is then not fetched by Xerces itself.
    parser.setDisableDefaultEntityResolution(true);
    parser.setDoNamespaces(true);
    parser.setDoSchema(true);
    parser.setValidationScheme(SAXParser::Val_Always);
    parser.useCachedGrammarInParse(true);

    for (const Schema& schema : m_schemas) {
        const std::u16string location = toUTF16(schema.m_location.c_str());
        const std::u16string targetNamespace = toUTF16(schema.m_namespace.c_str());
        // An earlier schema's import may have brought this one in already. Of two schemas for one
        // namespace, this loop loads only the first.
        if (targetNamespace.empty() || parser.getGrammar(targetNamespace.c_str()))
            continue;

        const Grammar* grammar = parser.loadGrammar(*open(location.c_str()), Grammar::SchemaGrammarType, true);
        if (!isSound())
            return;
        if (!grammar || targetNamespace != grammar->getTargetNamespace()) {
            const auto message = u"schema '" + location + u"' is not for the namespace '" + targetNamespace + u"'";
            return fatalError({message.c_str(), nullptr, location.c_str(), 0, 0});
        }
    }
}

// The order counts too: the same schemas listed differently make another set.
bool SchemaSet::matches(const std::vector<XMLSchemaDescriptor>& descriptors) const
{
    return std::equal(m_schemas.begin(), m_schemas.end(), descriptors.begin(), descriptors.end(),
                      [](const Schema& schema, const XMLSchemaDescriptor& descriptor) {
                          const auto bytes = bytesOf(descriptor);
                          return schema.m_location == orEmpty(descriptor.schemaLocation) &&
                                 schema.m_namespace == orEmpty(descriptor.targetNamespace) &&
                                 std::equal(schema.m_bytes.data(), schema.m_bytes.data() + schema.m_bytes.size(),
                                            bytes.data(), bytes.data() + bytes.size());
                      });
}

std::size_t SchemaSet::learnedCharacters()
{
    const XMLStringPool& pool = *m_grammars.getURIStringPool();
    std::size_t count = 0;
    // Ids start at 1 and grow: with 10 own strings and 12 in the pool, ids 12 and 11 are counted.
    for (unsigned id = pool.getStringCount(); id > m_ownStringCount; --id)
        count += XMLString::stringLen(pool.getValueForId(id));
    return count;
}

bool SchemaSet::isSound() const
{
    return std::all_of(m_problems.begin(), m_problems.end(),
                       [](const Problem& problem) { return problem.m_report == &ErrorHandler::warning; });
}

// The problems stay stored, so a set that is lent again reports them again.
void SchemaSet::reportProblems(ErrorHandler& handler) const
{
    for (const Problem& problem : m_problems)
        (handler.*problem.m_report)(problem.m_exception);
}

InputSource* SchemaSet::resolveEntity(XMLResourceIdentifier* resource)
{
    const XMLCh* location = resource->getSystemId();
    if (resource->getResourceIdentifierType() == XMLResourceIdentifier::ExternalEntity)
        return newEmptySource(location); // a schema's external DTD
    if (!location)
        return nullptr;

    if (resource->getResourceIdentifierType() == XMLResourceIdentifier::SchemaGrammar) {
        // A document's hint is the only way to a schema without a namespace; the others are compiled already.
        if (const Schema* schema = find(location); !schema || !schema->m_namespace.empty())
            return nullptr;
        m_followedHint = true;
    }
    // Xerces takes over the source and deletes it. An import or include that the list lacks gets a
    // MissingSource, so it is reported and not passed over.
    return open(location).release();
}

const SchemaSet::Schema* SchemaSet::find(const XMLCh* location) const
{
    const std::wstring wanted = XMLUtils::fromXMLString(location);
    const auto found = std::find_if(m_schemas.begin(), m_schemas.end(),
                                    [&](const Schema& schema) { return schema.m_location == wanted; });
    return found == m_schemas.end() ? nullptr : &*found;
}

// The result is never null, so compile() can dereference it at once; a missing schema shows only
// when Xerces opens the source.
std::unique_ptr<InputSource> SchemaSet::open(const XMLCh* location) const
{
    if (const Schema* schema = find(location))
        return std::make_unique<MemorySource>(schema->m_bytes.data(), schema->m_bytes.size(), location);
    return std::make_unique<MissingSource>(location);
}

// None of the three handlers throws; compile() looks at isSound() after each schema it loads.
void SchemaSet::warning(const SAXParseException& exception)
{
    m_problems.push_back({&ErrorHandler::warning, exception});
}

void SchemaSet::error(const SAXParseException& exception) { m_problems.push_back({&ErrorHandler::error, exception}); }

void SchemaSet::fatalError(const SAXParseException& exception)
{
    m_problems.push_back({&ErrorHandler::fatalError, exception});
}

} // namespace Quarn::XML
