/*
 * Compares the library's schema sets with the published schemas. Sample documents in two editions
 * are validated against both, as they are and in the variants that Testing::forEachVariant makes
 * of them. The fixture's published() builds the counterpart of a set from the reference folder,
 * and factsOf() turns a schema into comparable strings. Tests that need that folder begin with
 * SKIP_WITHOUT_REFERENCE_DATA.
 */
#include "Variants.h"

#include <Korvel/Utilities/SchemaHelper.h>
#include <Quarn/Utilities/StringHelper.h>
#include <Quarn/XML/XMLManager.h>

#include <support/Files.h>
#include <support/LibraryTest.h>
#include <support/Reference.h>

#include <gmock/gmock.h>
#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/HandlerBase.hpp>

#include <list>
#include <set>

namespace Korvel::Utilities::SchemaHelper {
namespace {

using Quarn::XML::XMLManager;
using Quarn::XML::XMLSchemaDescriptor;
using Testing::readFile;
using Testing::referenceFolder;
using xercesc::DOMElement;
using SchemaSet = std::vector<XMLSchemaDescriptor>;

/// A small, valid document. Together the samples use all that the schemas declare.
struct Sample {
    const char* m_name;
    const char* m_file;
    const SchemaSet& (*m_readSet)();
    // Both editions share one file, which holds the newest; textOf derives the older text from it.
    bool m_isOlderEdition = false;
};

const Sample SAMPLES[] = {
    {"AssetMap", "asset-map.xml", assetMap_readSchemas},
    {"VolumeIndex", "volume-index.xml", assetMap_readSchemas},
    {"PackingList2016", "packing-list.xml", packingList_readSchemas},
    {"PackingList2007", "packing-list.xml", packingList_readSchemas, true},
    {"Asset2016", "asset.xml", packingList_readSchemas},
    {"Asset2007", "asset.xml", packingList_readSchemas, true},
    {"Playlist2016", "playlist.xml", compositionPlaylist_readSchemas},
    {"Playlist2013", "playlist.xml", compositionPlaylist_readSchemas, true},
    {"ImageSequence2016", "image-sequence.xml", compositionPlaylist_readSchemas},
    {"ImageSequence2013", "image-sequence.xml", compositionPlaylist_readSchemas, true},
    {"CaptionSequence2016", "caption-sequence.xml", compositionPlaylist_readSchemas},
    {"OutputProfileList", "output-profile-list.xml", outputProfileList_readSchemas},
    {"Signature", "signature.xml", compositionPlaylist_readSchemas},
    {"KeyInfo", "key-info.xml", compositionPlaylist_readSchemas},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Sample.
// It puts the name into failure messages.
void PrintTo(const Sample& sample, std::ostream* out) { *out << sample.m_name; }

// The result points into the string, which must outlive it unchanged.
const unsigned char* bytesOf(const std::string& text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::string replaced(std::string text, std::string_view from, std::string_view to)
{
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. An empty search text would match everywhere and never end the
    // loop.
    for (std::size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

std::string textOf(const Sample& sample)
{
    const std::string newest = readFile(std::filesystem::path(SAMPLE_FOLDER) / sample.m_file);
    if (!sample.m_isOlderEdition)
        return newest;
    // The packing list namespace has to go first. The general step would turn "2067-2/2016/PKL"
    // into "2067-2/2013/PKL", and the specific one would no longer find it.
    const std::string older = replaced(replaced(newest, "2067-2/2016/PKL", "429-8/2007/PKL"), "/2016", "/2013");
    return replaced(older, R"(<HashAlgorithm Algorithm="a"/>)", "");
}

bool isValid(const std::string& text, const SchemaSet& schemas)
{
    // Both handlers note the failure and return, where the fatalError of HandlerBase would throw.
    // Warnings do not count against the document.
    struct Verdict : xercesc::HandlerBase {
        void error(const xercesc::SAXParseException&) override { m_isValid = false; }
        void fatalError(const xercesc::SAXParseException&) override { m_isValid = false; }
        bool m_isValid = true;
    } verdict;
    XMLManager::validate(xercesc::MemBufInputSource(bytesOf(text), text.size(), "sample"), schemas, &verdict);
    return verdict.m_isValid;
}

/// What variants cannot probe in full: the names that a schema declares, its patterns and its default values.
std::set<std::string> factsOf(const XMLSchemaDescriptor& schema)
{
    std::set<std::string> facts;
    // The schema is loaded as plain XML, with no schemas to check it against.
    const auto document = XMLManager::loadFromMemory(schema.data, schema.dataSize, {});
    const xercesc::DOMNodeList* nodes = document->getElementsByTagName(u"*");
    // The list holds the elements in document order, and item() gives null behind the last one,
    // which ends the loop.
    for (XMLSize_t index = 0; const auto* node = static_cast<const DOMElement*>(nodes->item(index)); ++index) {
        std::u16string fact = node->getLocalName();
        for (const char16_t* name : {u"name", u"value", u"default", u"fixed"}) {
            if (!node->hasAttribute(name))
                continue;
            // The fact grows with each attribute found, and each stage is inserted. An element
            // named Id with the default x gives "element Id" and "element Id x"; one with none of
            // the four attributes gives nothing.
            fact = fact + u' ' + node->getAttribute(name);
            // The published 2013 playlist schema has a placeholder for the year in its default scopes.
            facts.insert(replaced({fact.begin(), fact.end()}, "/XXXX#", "/2013#"));
        }
    }
    return facts;
}

class Schemas : public Testing::LibraryTest {
protected:
    /// The same set with the published text of each schema.
    SchemaSet published(SchemaSet schemas)
    {
        // Only the bytes of each descriptor change. Namespace, location, prefix and order stay
        // those of the library, so both sets are searched alike.
        for (XMLSchemaDescriptor& schema : schemas) {
            const std::string name = Quarn::Utilities::StringHelper::wcstringToUTF8(schema.schemaLocation);
            const std::string& text = m_texts.emplace_back(readFile(referenceFolder() / "schemas" / name));
            schema.data = bytesOf(text);
            schema.dataSize = text.size();
        }
        return schemas;
    }

private:
    // The descriptors from published() point into these strings. A list never moves its elements,
    // whereas a growing vector could leave earlier descriptors dangling. The texts live as long as
    // the fixture.
    std::list<std::string> m_texts;
};

TEST_F(Schemas, AcceptTheRealFilesThatXmllintAccepts)
{
    SKIP_WITHOUT_REFERENCE_DATA();
    // Both verdicts must turn up by the end. Otherwise empty folders, or a check that takes
    // everything, would pass.
    std::set<bool> verdicts;
    for (const char* folder : {"documents", "deliveries"}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(referenceFolder() / folder)) {
            if (file.path().extension() != ".xml")
                continue;
            const std::string text = readFile(file);
            const bool loads = XMLManager::loadFromMemory(bytesOf(text), text.size(), all_readSchemas()) != nullptr;
            EXPECT_EQ(loads, Testing::passesPublishedSchemas(file)) << file;
            verdicts.insert(loads);
        }
    }
    EXPECT_EQ(verdicts.size(), 2u);
}

TEST_F(Schemas, HaveThePublishedNamesPatternsAndDefaults)
{
    SKIP_WITHOUT_REFERENCE_DATA();
    for (const XMLSchemaDescriptor& ours : all_readSchemas()) {
        SCOPED_TRACE(testing::PrintToString(ours.schemaLocation));
        // The temporary set lasts until the end of this statement, and the text behind it is kept
        // by the fixture.
        const std::set<std::string> theirs = factsOf(published({ours}).front());
        // Our schemas may leave declarations out but must not invent any. Outside the dcml schema
        // they may not leave any out either.
        EXPECT_THAT(factsOf(ours), testing::IsSubsetOf(theirs));
        if (ours.prefix != std::wstring_view(L"dcml")) { // whose cinema equipment is left out
            EXPECT_EQ(factsOf(ours), theirs);
        }
    }
}

TEST_F(Schemas, TakeEveryKindOfSequenceInBothEditions)
{
    SKIP_WITHOUT_REFERENCE_DATA();
    const SchemaSet theirs = published(all_readSchemas());
    for (const bool isOlderEdition : {false, true}) {
        // textOf looks only at the file and the edition, so the sample needs neither a name nor a
        // schema set.
        const std::string image = textOf({"", "image-sequence.xml", nullptr, isOlderEdition});
        for (const char* kind : {"MainAudio", "Subtitles", "HearingImpairedCaptions", "VisuallyImpairedText",
                                 "Commentary", "Karaoke", "AncillaryData"}) {
            // The image sequence serves as a template: renaming its element gives a sequence of
            // each other kind with the same content.
            const std::string sequence = replaced(image, "MainImage", kind);
            for (const SchemaSet& schemas : {all_readSchemas(), theirs}) {
                EXPECT_TRUE(isValid(sequence, schemas)) << kind;
                // The wrong child name must be refused. This shows that the sequence is really
                // checked and not just let through by a lenient wildcard.
                EXPECT_FALSE(isValid(replaced(sequence, "TrackId", "Id"), schemas)) << kind;
            }
        }
    }
}

class SchemaSamples : public Schemas, public testing::WithParamInterface<Sample> {};

TEST_P(SchemaSamples, AreReadInEveryEditionAndWrittenInTheNewest)
{
    const std::string text = textOf(GetParam());
    EXPECT_TRUE(isValid(text, GetParam().m_readSet()));
    // The write set knows the newest edition alone, so an older sample must fail here although the
    // read set takes it.
    EXPECT_EQ(isValid(text, all_writeSchemas()), !GetParam().m_isOlderEdition);
}

TEST_P(SchemaSamples, GetThePublishedVerdictOnEveryVariant)
{
    SKIP_WITHOUT_REFERENCE_DATA();
    const SchemaSet& ours = GetParam().m_readSet();
    const SchemaSet theirs = published(ours);
    // Agreement means little if all variants are valid or all are invalid, so each sample has to
    // produce both verdicts.
    std::set<bool> verdicts;
    Testing::forEachVariant(textOf(GetParam()), [&](const std::string& change, const std::string& text) {
        const bool verdict = isValid(text, theirs);
        EXPECT_EQ(isValid(text, ours), verdict) << change;
        verdicts.insert(verdict);
    });
    EXPECT_EQ(verdicts.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(, SchemaSamples, testing::ValuesIn(SAMPLES));

} // namespace
} // namespace Korvel::Utilities::SchemaHelper
