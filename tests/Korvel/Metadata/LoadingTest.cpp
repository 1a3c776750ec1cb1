/*
 * Tests how XML becomes metadata objects and how these survive being written again. Whole files go
 * through load() and save(), which work on paths, while read() feeds a small fragment straight to
 * one class so that a single rule can be tested in isolation. The helpers build fragments with a
 * chosen edition, given by the namespace, and a chosen hash length. Failures are compared as text
 * that starts with the exception's class name. Essence descriptors get extra tests because they
 * are kept as XML and must stay meaningful once cut out of their document.
 */
#include "Documents.h"

#include <Korvel/Metadata/CPL/EssenceDescriptorImpl.h>
#include <Korvel/Metadata/Visitors/XMLLoadingVisitor.h>
#include <Quarn/XML/XMLManager.h>
#include <Quarn/XML/XMLUtils.h>

#include <support/DocumentText.h>
#include <support/Failure.h>
#include <support/LibraryTest.h>
#include <support/Outline.h>
#include <support/Reference.h>

#include <gmock/gmock.h>

namespace Korvel::Metadata {
namespace {

using namespace CPL;
using Quarn::XML::XMLManager;
using Quarn::XML::XMLUtils::fromXMLString;
using testing::HasSubstr;
using Testing::outline;
using testing::StartsWith;
using xercesc::DOMElement;

using Loading = Testing::LibraryTest;

// Carries no prefix or namespace of its own, so it takes the default namespace of the element it
// is pasted into.
const std::string ID = "<Id>urn:uuid:00000000-0000-0000-0000-000000000001</Id>";

Quarn::XML::DOMDocument_ptr parse(const std::string& xml)
{
    return XMLManager::loadFromMemory(reinterpret_cast<const unsigned char*>(xml.data()), xml.size(), {});
}

/// Reads the root element, without validation.
template <typename Object>
Core::KorvelPtr<Object> read(const std::string& xml)
{
    // The visitor works on an element owned by this document, so the document has to live until
    // accept() returns.
    const auto document = parse(xml);
    Visitors::XMLLoadingVisitor visitor(*document->getDocumentElement());
    Core::KorvelPtr<Object> object(new Object);
    object->accept(visitor);
    return object;
}

// The year selects the edition through the namespace. The hash elements come last, so a test can
// leave them out or add several without disturbing the required ones.
std::string resource(const std::string& year, const std::string& hashElements)
{
    const std::string id(32, '0');
    return "<Resource xmlns='http://www.smpte-ra.org/schemas/2067-3/" + year + "'>" + ID +
           "<IntrinsicDuration>1</IntrinsicDuration><SourceEncoding>" + id + "</SourceEncoding><TrackFileId>" + id +
           "</TrackFileId>" + hashElements + "</Resource>";
}

// Builds Base64 text that decodes to the given number of zero bytes. For 20 bytes that is (20 * 4
// + 2) / 3 = 27 letters and (3 - 2) % 3 = 1 padding sign, 28 characters in total; for 16 bytes it
// is 22 letters and 2 signs.
std::string hashOfSize(std::size_t size)
{
    return "<Hash>" + std::string((size * 4 + 2) / 3, 'A') + std::string((3 - size % 3) % 3, '=') + "</Hash>";
}

std::string packingListAsset(const std::string& namespaceURI, std::size_t hashSize)
{
    return "<Asset xmlns='" + namespaceURI + "'>" + ID + hashOfSize(hashSize) +
           "<Size>1</Size><Type>text/xml</Type></Asset>";
}

// Outlines the last child element of each list entry, which skips the Id before it. A file without
// a descriptor list gives an empty text, so two such files compare equal.
std::wstring descriptorsIn(const std::filesystem::path& file)
{
    const auto document = parse(Testing::readFile(file));
    const auto* list =
        Quarn::XML::XMLUtils::findFirstElement(*document->getDocumentElement(), L"EssenceDescriptorList");
    std::wstring text;
    for (const auto* item = list ? list->getFirstElementChild() : nullptr; item; item = item->getNextElementSibling())
        text += outline(*item->getLastElementChild());
    return text;
}

// Counts what the reference table calls members: assets, macros or, for a playlist, the resources
// summed over every sequence of every segment. An object of a further kind ends in std::bad_cast
// from the reference cast.
std::size_t memberCount(const IMFObject& document)
{
    if (const auto* assetMap = dynamic_cast<const AM::AssetMap*>(&document))
        return assetMap->assetCount();
    if (const auto* packingList = dynamic_cast<const PKL::PackingList*>(&document))
        return packingList->assetCount();
    if (const auto* list = dynamic_cast<const OPL::OutputProfileList*>(&document))
        return list->macrosCount();

    const auto& playlist = dynamic_cast<const CompositionPlaylist&>(document);
    std::size_t count = 0;
    for (std::size_t i = 0; i < playlist.segmentsCount(); ++i) {
        for (std::size_t j = 0; j < playlist.segment(i).sequenceCount(); ++j)
            count += playlist.segment(i).sequence(j).resourceCount();
    }
    return count;
}

TEST_F(Loading, RealDocumentsGetTheirOutcomeAndSurviveRewriting)
{
    SKIP_WITHOUT_REFERENCE_DATA();
    const Testing::TemporaryFolder folder;
    const auto copy = folder / "copy.xml";
    for (const auto& row : Testing::expectedRows("documents")) {
        SCOPED_TRACE(row.at("file"));
        const auto file = Testing::referenceFolder() / "documents" / row.at("file");
        // The outcome column holds either "loads" or the name of the exception class, which the
        // colon separates from the message.
        if (row.at("outcome") != "loads") {
            EXPECT_THAT(FAILURE_OF(load(row.at("kind"), file)), StartsWith(row.at("outcome") + ":"));
            continue;
        }
        const auto document = load(row.at("kind"), file);
        EXPECT_EQ(document->id().to_string().c_str(), Testing::wide(row.at("id")));
        EXPECT_EQ(std::to_string(memberCount(*document)), row.at("members"));

        save(*document, copy);
        EXPECT_TRUE(Testing::passesPublishedSchemas(copy));
        // Loading the copy and writing it once more must reproduce it byte for byte. The original
        // file is not compared this way, since its layout and prefixes may differ from what the
        // serializer writes; the outlines below compare its descriptors by namespace and name
        // instead.
        EXPECT_EQ(xmlOf(*load(row.at("kind"), copy)), Testing::readFile(copy));
        EXPECT_EQ(descriptorsIn(copy), descriptorsIn(file));
    }
}

TEST_F(Loading, AFileThatIsMissingOrOfAnotherKindIsAnIOError)
{
    EXPECT_EQ(FAILURE_OF(AM::AssetMap(L"missing.xml")), "IOError: Couldn't load Asset Map XML document 'missing.xml'.");
    // A null path is reported as an empty name and ends in the same class as a missing file.
    EXPECT_EQ(FAILURE_OF(PKL::PackingList(nullptr)), "IOError: Couldn't load Packing List XML document ''.");
    // The file itself is a well-formed document here; just its kind doesn't match the class that
    // loads it.
    EXPECT_THAT(FAILURE_OF(load("CompositionPlaylist", expectedFile("AssetMap"))),
                StartsWith("IOError: Couldn't load Composition Playlist XML document"));
}

TEST_F(Loading, OlderEditionsImplyTheHashAlgorithm)
{
    // In the 2013 edition the hash length decides: 20 bytes mean SHA-1 and 32 bytes mean SHA-256,
    // whatever a HashAlgorithm element says. In the 2016 edition nothing is implied, so a resource
    // without a hash has no algorithm either.
    const std::string ignored = "<HashAlgorithm Algorithm='other'/>";
    EXPECT_TRUE(*read<TrackFileResource>(resource("2013", hashOfSize(20) + ignored))->hashAlgorithm() ==
                HASH_ALGORITHM_SHA1);
    EXPECT_TRUE(*read<TrackFileResource>(resource("2013", hashOfSize(32)))->hashAlgorithm() == HASH_ALGORITHM_SHA256);
    EXPECT_EQ(read<TrackFileResource>(resource("2016", ""))->hashAlgorithm(), nullptr);
}

TEST_F(Loading, NamesWhatIsWrong)
{
    // Both prefixes leave their root element open; each row that uses one adds its own list and
    // the closing tag.
    const std::string sequenceStart = "<MarkerSequence>" + ID + "<TrackId>" + std::string(32, '0') + "</TrackId>";
    const std::string listStart = "<List>" + ID + "<IssueDate>2016-03-01T12:00:00</IssueDate><CompositionPlaylistId>" +
                                  std::string(32, '0') + "</CompositionPlaylistId>";

    // Each row breaks one rule in an otherwise sufficient fragment. The rate 280 is chosen because
    // 280 - 256 = 24: narrowing it to one byte before the check would turn it into a supported
    // rate. The same 20-byte hash that implies an algorithm in the 2013 edition is refused in the
    // 2016 one, where the algorithm must be written out, and an algorithm without a hash is
    // refused too. A type such as "a:B" is reported without its prefix.
    const std::pair<std::string, std::string> cases[] = {
        {FAILURE_OF(read<AM::Chunk>("<Chunk/>")), "ParseError: node != nullptr: Null node is not expected."},
        {FAILURE_OF(read<AM::Chunk>("<Chunk><Path/><Offset> 1</Offset></Chunk>")),
         "InvalidFormat: Failed to convert string ' 1' to type 'y'."},
        {FAILURE_OF(read<Audience>("<Audience/>")), "Required attribute doesn't exist on a node."},
        {FAILURE_OF(read<Segment>("<Segment>" + ID + "</Segment>")), "InvalidFormat: sequenceListNode != nullptr"},
        {FAILURE_OF(read<Sequence>("<OtherSequence/>")), "InvalidValue: Unknown enumeration string 'OtherSequence'"},
        {FAILURE_OF(read<Sequence>(sequenceStart + "<ResourceList><R type='a:B'/></ResourceList></MarkerSequence>")),
         "TypeNotSupported: Cannot load resource of type 'B'."},
        {FAILURE_OF(read<OPL::OutputProfileList>(listStart + "<MacroList><M type='B'/></MacroList></List>")),
         "TypeNotSupported: Cannot load macro of type 'B'."},
        {FAILURE_OF(read<OPL::OutputProfileList>(listStart + "<MacroList/></List>")),
         "InvalidFormat: outputProfileList.macrosCount () > 0"},
        {FAILURE_OF(read<CompositionTimecode>("<T><TimecodeDropFrame/><TimecodeRate>280</TimecodeRate></T>")),
         "InvalidValue: Korvel doesn't support TimecodeRate value '280'"},
        {FAILURE_OF(read<TrackFileResource>(resource("2013", hashOfSize(16)))),
         "InvalidValue: Invalid TrackFileResource hash being '16' bytes long."},
        {FAILURE_OF(read<TrackFileResource>(resource("2016", hashOfSize(20)))),
         "InvalidFormat: hashAlgorithmNode != nullptr: TrackFileResource shall"},
        {FAILURE_OF(read<TrackFileResource>(resource("2016", "<HashAlgorithm/>"))),
         "InvalidFormat: hashAlgorithmNode == nullptr"},
        {FAILURE_OF(
             read<PKL::PackingListAsset>(packingListAsset("http://www.smpte-ra.org/schemas/429-8/2007/PKL", 32))),
         "InvalidValue: Invalid PackingList Asset's hash being '32' bytes long."},
        {FAILURE_OF(read<PKL::PackingListAsset>(packingListAsset("urn:newer", 20))),
         "HashAlgorithm node not found in AssetType node."},
        {FAILURE_OF(
             read<EssenceDescriptor>("<E xmlns:cpl='urn:cpl'><cpl:Id>" + std::string(32, '0') + "</cpl:Id></E>")),
         "Failed to locate descriptor node in the EssenceDescriptor XML node."}};
    // Some rows give just the telling part of a message, so the match may start anywhere.
    for (const auto& [failure, part] : cases)
        EXPECT_THAT(failure, HasSubstr(part));
}

TEST_F(Loading, ADescriptorStandsAloneWhereverItsPrefixesWereDeclared)
{
    // The descriptor redeclares prefix b and attribute note, which Holder sets too, so the inner
    // values must win. Prefix c comes from Holder, while a, e and t come from List. Prefix t
    // occurs just inside the value of xsi:type, where no element or attribute name shows that it
    // is needed.
    const auto source = parse(
        "<List xmlns:a='urn:a' xmlns:e='urn:e' xmlns:t='urn:t' xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance'>"
        "<Holder xmlns:b='urn:outer' xmlns:c='urn:c' note='outer' kept='yes'>" +
        ID +
        "<a:D xmlns:b='urn:inner' note='inner'><b:X xsi:type='t:T'>1</b:X><c:Y/><e:Z/><e:Z/></a:D></Holder></List>");
    EssenceDescriptor descriptor;
    Visitors::XMLLoadingVisitor visitor(*source->getDocumentElement()->getFirstElementChild());
    descriptor.accept(visitor);

    // Parsing the buffer alone leaves no ancestors to supply declarations, so whatever the
    // descriptor needs must already be in it.
    const EssenceDescriptor reparsed(descriptor.xmlBuffer(), descriptor.xmlBufferSize());
    const DOMElement& element = *reparsed.impl().essenceDescriptorNode();
    EXPECT_EQ(outline(element), L"{urn:a}D({urn:inner}X(1)\n{urn:c}Y()\n{urn:e}Z()\n{urn:e}Z()\n)\n");
    const std::string bytes(reinterpret_cast<const char*>(descriptor.xmlBuffer()), descriptor.xmlBufferSize());
    // Equal first and last positions mean one occurrence. The outline above has already shown that
    // the namespace is present, so two failed searches can't pass for a match.
    EXPECT_EQ(bytes.find("urn:e"), bytes.rfind("urn:e")) << "declared on each element that uses it";
    EXPECT_EQ(fromXMLString(element.getAttribute(u"note")), L"inner");
    // Taken over from Holder, as the descriptor has no attribute of that name.
    EXPECT_EQ(fromXMLString(element.getAttribute(u"kept")), L"yes");
    EXPECT_EQ(fromXMLString(element.getFirstElementChild()->lookupNamespaceURI(u"t")), L"urn:t");
}

TEST_F(Loading, AnOddDescriptorIsRefusedOrSurvivesSaving)
{
    const std::string xsi = "'http://www.w3.org/2001/XMLSchema-instance'";
    const std::string xs = "'http://www.w3.org/2001/XMLSchema'";
    std::string manyNodes;
    for (int count = 0; count < 110'000; ++count)
        manyNodes += "<r:E/>";
    std::string manyDescriptors;
    // Each round closes the current descriptor and opens the next with its Id, so one more
    // descriptor element must follow. The string used once therefore yields 1001 descriptors,
    // which load, and used twice 2001, which are refused.
    for (int count = 0; count < 1000; ++count)
        manyDescriptors += "<r:D/></EssenceDescriptor><EssenceDescriptor>" + ID;
    // The first two members are attributes for the list and for the EssenceDescriptor element, and
    // the third is what follows the Id. The rows aim at meaning that depends on the surroundings:
    // the value q:name needs a prefix declared on the list, prefix i is bound to another namespace
    // by the descriptor than by the list, and an IDREF points to an ID in a different descriptor.
    const struct {
        std::string m_onList;
        std::string m_onHolder;
        std::string m_descriptor;
        // Class name of the expected failure; empty when the playlist can be saved and loaded
        // again.
        const char* m_failure = "";
    } cases[] = {
        {"", "", "<r:D xsi:type='ContentKindType'>feature</r:D>"},
        {"xmlns:xs=" + xs + " xmlns:q='urn:q'", "", "<r:D xsi:type=' xs:QName '>q:name</r:D>"},
        {"", "xsi:type='EssenceDescriptorBaseType'", "<r:D/>"},
        {"xmlns:i=" + xsi, "i:schemaLocation='a b'", "<r:D xmlns:i='urn:other'/>"},
        {"xmlns:xs=" + xs, "",
         "<r:D xsi:type='xs:IDREF'>a</r:D></EssenceDescriptor><EssenceDescriptor>" + ID +
             "<r:I xsi:type='xs:ID'>a</r:I><r:D/>",
         "InvalidElement"},
        {"xmlns:q='urn:&#1;'", "", "<q:D/>", "IOError"},
        {"", "", "<r:D>" + manyNodes + "</r:D>", "InvalidElement"},
        {"", "", manyDescriptors + "<r:D/>"},
        {"", "", manyDescriptors + manyDescriptors + "<r:D/>", "InvalidElement"},
        {"", "", "<r:D><r:E xmlns:q=''/></r:D>", "InvalidElement"},
        {"xmlns:\U00010000=" + xs, "", "<r:D><r:E xsi:type='\U00010000:int'>1</r:E></r:D>", "InvalidElement"},
    };
    const Testing::TemporaryFolder folder;
    for (const auto& [onList, onHolder, descriptor, expected] : cases) {
        // Version 1.1 is needed for the character reference &#1;, which XML 1.0 forbids.
        std::string text = "<?xml version='1.1'?>" + Testing::DocumentText::playlist("2016");
        text.insert(text.find("<EditRate>"), "<EssenceDescriptorList xmlns:r='urn:r' " + onList +
                                                 "><EssenceDescriptor " + onHolder + ">" + ID + descriptor +
                                                 "</EssenceDescriptor></EssenceDescriptorList>");
        Testing::writeFile(folder / "first.xml", text);

        // Covers loading, saving and loading again, so a descriptor that is accepted but written
        // in an unreadable form fails as well.
        const std::string failure = Testing::failureOf([&] {
            save(*load("CompositionPlaylist", folder / "first.xml"), folder / "second.xml");
            load("CompositionPlaylist", folder / "second.xml");
        });
        // Cuts the text down to the class name. Without a colon find() returns npos and substr()
        // keeps the whole text, so an empty failure stays empty.
        EXPECT_EQ(failure.substr(0, failure.find(':')), expected) << onHolder << descriptor.substr(0, 80) << failure;
    }
}

TEST_F(Loading, APlaylistOutlivesShutDownAndIsWrittenAfterARestart)
{
    const auto playlist = load("CompositionPlaylist", expectedFile("CompositionPlaylist"));
    // The object itself survives the shut-down; just writing it is refused until the library is
    // initialized again.
    uninitialize();
    EXPECT_THAT(FAILURE_OF(xmlOf(*playlist)), StartsWith("InvalidState"));
    initialize();
    EXPECT_EQ(xmlOf(*playlist), Testing::readFile(expectedFile("CompositionPlaylist")));
    // The playlist is destroyed after this call, so its destructor also runs with the library shut
    // down.
    uninitialize();
}

} // namespace
} // namespace Korvel::Metadata
