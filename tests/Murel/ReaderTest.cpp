/*
 * Tests the MXF reader, the RegXML serializer, the dictionary loader, the aligned view and the
 * rational numbers on small inputs, mostly built in memory. Many tests alter an MXFBuilder or its
 * bytes, pass the result to regXMLOf and look for a piece of text. As regXMLOf returns either the
 * XML or the message of an InvalidFormat error, one kind of check covers success and failure.
 * Source records the read sizes for the tests that limit them.
 */
#include <Murel/DataIO/BufferAlignDataSource.h>
#include <Murel/DataIO/Memory/MemoryDataSource.h>
#include <Murel/MXFIO/Reader2.h>
#include <Murel/MetaMetadata/Loading/BinaryLoader.h>
#include <Murel/Metadata/Structural.h>
#include <Murel/XML/RegXMLSerializer.h>

#include <support/Files.h>
#include <support/MXFBuilder.h>

#include <gmock/gmock.h>

#include <numeric>

namespace Murel {
namespace {

using namespace Metadata::Structural;
using Testing::batchOf;
using Testing::bigEndian;
using Testing::fromHex;
using testing::HasSubstr;
using Testing::MXFBuilder;

/// Keeps the size of each read.
struct Source : DataIO::Memory::MemoryDataSource {
    explicit Source(const std::string& bytes)
        : MemoryDataSource(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())
    {}

    std::uint64_t read(std::uint8_t* buffer, std::uint64_t size) override
    {
        // emplace_back returns the stored element, so the number noted is the number returned: the
        // bytes really read, not those requested.
        return m_reads.emplace_back(MemoryDataSource::read(buffer, size));
    }

    std::vector<std::uint64_t> m_reads;
};

Templates::SharedPtr<MetaMetadata::Dictionary> dictionaryFrom(const std::string& bytes)
{
    Source source(bytes);
    Templates::SharedPtr<MetaMetadata::Dictionary> dictionary(new MetaMetadata::Dictionary);
    MetaMetadata::Loading::BinaryLoader().load(source, *dictionary);
    return dictionary;
}

/// The descriptor's RegXML, or the message of the failure.
std::string regXMLOf(Source& source)
try {
    // Loaded on the first call and shared by all later ones.
    static const auto s_dictionary = dictionaryFrom(Testing::readFile(DICTIONARY_FILE));
    MXFIO::Reader2 reader(source, s_dictionary, 0x10000, MXFIO::Partition::DEFAULT_FLAGS);
    // The random index pack leads straight to the footer. Without one, the last partition has to
    // be searched for within the given limit.
    const auto* footer = reader.loadRIP() ? reader.footerPartition() : reader.lastPartition(0x2000000);
    if (!footer)
        return "no footer";
    // The footer's copy of the metadata is preferred. A header byte count of zero means that the
    // footer has none, and the header partition is used.
    const auto metadata = (footer->partitionPack().headerByteCount() ? footer : reader.headerPartition())->metadata();
    XML::RegXMLSerializer serializer;
    // The descriptor becomes the root of the output. A primary package that is not a SourcePackage
    // makes the cast throw std::bad_cast, which the handler below does not catch.
    serializer.setRootMetadataSet(
        dynamic_cast<const SourcePackage&>(*findPreface(*metadata)->primaryPackage()).descriptor());
    const auto xml = serializer.serialize(*metadata);
    return {xml->data(), xml->data() + xml->size()};
} catch (const Exceptions::InvalidFormat& error) {
    const std::wstring message = error.message();
    return {message.begin(), message.end()};
}

std::string regXMLOf(const std::string& bytes)
{
    Source source(bytes);
    return regXMLOf(source);
}

std::string regXMLWith(const std::string& property, const std::string& value)
{
    MXFBuilder file;
    file["Descriptor"][property] = value;
    return regXMLOf(file.bytes());
}

TEST(MurelReader, FindsTheMetadataInEveryLayoutWithoutReadingTheEssence)
{
    const std::string expected = regXMLOf(MXFBuilder().bytes());
    // This makes sure that the standard of comparison is real XML. Sixteen equal error messages
    // would otherwise pass as well.
    ASSERT_THAT(expected, HasSubstr(":SampleRate>24/1<"));

    // Each bit of the number switches one feature. Layout 5, binary 0101, has a run-in and its
    // metadata in the footer, but neither a random index nor m_berLengths.
    for (unsigned layout = 0; layout < 16; ++layout) {
        MXFBuilder file;
        file.m_essence.resize(1'000'000);
        file.m_runIn.resize(layout & 1 ? 0x10000 : 0, '\x06');
        file.m_hasRandomIndex = layout & 2;
        file.m_metadataInFooter = layout & 4;
        file.m_metadataInHeader = !file.m_metadataInFooter;
        file.m_berLengths = layout & 8;
        const std::string bytes = file.bytes();
        Source source(bytes);
        EXPECT_EQ(regXMLOf(source), expected) << layout;
        // The essence alone has 1,000,000 bytes, so a reader that went through it would break the
        // limit, while a run-in of 65,536 bytes still fits. The 0ull makes the sum 64 bits wide; a
        // plain 0 would add up in int.
        EXPECT_LT(std::accumulate(source.m_reads.begin(), source.m_reads.end(), 0ull), 200'000u) << layout;
    }
}

TEST(MurelReader, DoesNotTakeAFooterInsideTheEssenceForItsOwn)
{
    MXFBuilder inner;
    inner.m_hasRandomIndex = false;
    // Copied while the essence is still unset, so the outer file has no random index either and
    // the reader has to search for its last partition.
    MXFBuilder file = inner;
    // A complete file with a footer of its own lies inside the essence, followed by a few more
    // bytes. The outer file has no footer, so the right answer is its header partition.
    file.m_essence = inner.bytes() + fromHex("060e2b34.02050101.0d010201.01040400.ff");
    file.m_hasFooter = false;
    const std::string bytes = file.bytes();
    Source source(bytes);
    MXFIO::Reader2 reader(source, new MetaMetadata::Dictionary, 0, MXFIO::Partition::DEFAULT_FLAGS);
    EXPECT_EQ(reader.lastPartition(0x2000000)->partitionPack().partitionKind(), Packs::PartitionPack::HEADER_PARTITION);
    // With so small a limit the search finds no partition and returns null.
    EXPECT_EQ(reader.lastPartition(20), nullptr);
}

TEST(MurelReader, ChecksEveryLengthAgainstTheFile)
{
    const std::string good = MXFBuilder().bytes();
    // The pattern is the second half of a 16-byte key, so the key starts eight bytes earlier.
    // Offset 16 from there is the first byte of the length.
    const std::size_t primer = good.find(fromHex("0d010201.01050100")) - 8;
    // Overwrites as many bytes as it is given, so the file keeps its size and everything behind
    // the patch keeps its position.
    const auto patched = [&](std::size_t position, const std::string& bytes) {
        return regXMLOf(std::string(good).replace(position, bytes.size(), bytes));
    };

    // Eight bytes of -1 are the largest 64-bit number. Added to an offset it would wrap round to a
    // small one, so a bounds check has to refuse it without relying on that sum.
    EXPECT_THAT(patched(53, bigEndian(-1, 8)), HasSubstr("The header metadata needs 18446744073709551615 bytes"));
    EXPECT_THAT(patched(primer + 12, "X"), HasSubstr("does not begin with a primer pack"));
    EXPECT_THAT(patched(primer + 16, fromHex("89")), HasSubstr("invalid BER length"));
    EXPECT_THAT(patched(primer + 17, fromHex("7f")), HasSubstr("The KLV triplet needs"));
    EXPECT_THAT(patched(primer + 21, bigEndian(-1, 8)), HasSubstr("The primer pack needs"));
    EXPECT_THAT(patched(good.size() - 12, bigEndian(-1, 8)), HasSubstr("The partition needs"));
}

// Strings show the edge cases: UTF-16 text ends at the first zero unit, so the trailing "A" is not
// written, and a surrogate pair becomes one character. A lone surrogate or a malformed byte
// becomes U+FFFD. Characters that XML cannot hold, or would alter, are written as $#x...; and the
// element is marked with escape="true".
TEST(MurelRegXML, WritesEachFormOfValue)
{
    // Property, stored bytes and expected text. A rational is written as stored, so -48/2 is not
    // reduced, and a Boolean of 02 is True. The last byte of a timestamp counts steps of 4 ms: 02
    // gives .008, and 00 leaves the fraction out. The two halves of the ContainerFormat change
    // places when it is written as a UUID.
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"SampleRate", bigEndian(-48, 4) + bigEndian(2, 4), ">-48/2<"},
        {"DisplayXOffset", bigEndian(-1, 4), ">-1<"},
        {"Locked", fromHex("02"), ">True<"},
        {"FrameLayout", fromHex("63"), ">UNDEFINED<"},
        {"VideoLineMap", batchOf({bigEndian(42, 4)}), ":Int32>42<"},
        {"ContainerFormat", fromHex("8899aabb.ccddeeff.00112233.44554677"),
         ">urn:uuid:00112233-4455-4677-8899-aabbccddeeff<"},
        {"PeakEnvelopeTimestamp", fromHex("07e00301.0c000502"), ">2016-03-01T12:00:05.008Z<"},
        {"PeakEnvelopeTimestamp", fromHex("07e00301.0c000500"), ">2016-03-01T12:00:05Z<"},
        {"MCATagName", fromHex("00e9d83cdfac003c00000041"), ">é🎬&lt;<"},
        {"MCATagName", fromHex("0024000dffffd800"), ":escape=\"true\">$#x24;$#xd;$#xffff;\uFFFD<"},
        {"RFC5646SpokenLanguage", "f\xe9", ">f\uFFFD<"},
        {"NamespaceURI", "é\xc3&", ">é\uFFFD&amp;<"},
        {"060e2b34.01010101.0e7f0000.00000000", "private", "<!--Unknown property"},
        {"SubDescriptors", batchOf({MXFBuilder::referenceTo("Nothing")}), "<!--No set has"}};
    for (const auto& [property, value, text] : cases)
        EXPECT_THAT(regXMLWith(property, value), HasSubstr(text));
}

TEST(MurelRegXML, RefusesWhatItCannotWriteFaithfully)
{
    const std::string clip = MXFBuilder::referenceTo("Clip");
    // "short" has five bytes: four for the numerator and one where the denominator needs four. In
    // the VideoLineMap a huge count of items of size zero would never run out of data. The
    // descriptor that lists itself would recurse without end, and naming the same clip twice is
    // refused with the same message.
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"SampleRate", "short", "The SampleRate needs 4 bytes"},
        {"PeakEnvelopeData", "", "The PeakEnvelopeData at offset"},
        {"VideoLineMap", bigEndian(-1, 4) + bigEndian(0, 4), "items of no size"},
        {"SubDescriptors", batchOf({MXFBuilder::referenceTo("Descriptor")}), "referenced more than once"},
        {"SubDescriptors", batchOf({clip, clip}), "referenced more than once"}};
    for (const auto& [property, value, text] : cases)
        EXPECT_THAT(regXMLWith(property, value), HasSubstr(text));

    MXFBuilder deep;
    MXFBuilder::Set* owner = &deep["Descriptor"];
    // Builds a chain in which each set refers to the next, with no set used twice, so the limit on
    // depth is what has to stop it. Each owner gets its reference before the next set is added.
    for (int level = 0; level < 1000; ++level) {
        (*owner)["SubDescriptors"] = batchOf({MXFBuilder::referenceTo(std::to_string(level))});
        owner = &deep.add(std::to_string(level), "AudioChannelLabelSubDescriptor");
    }
    EXPECT_THAT(regXMLOf(deep.bytes()), HasSubstr("is nested more than"));
}

TEST(MurelRegXML, StaysShortHoweverManyPropertiesThereAre)
{
    const auto regXMLWithMany = [](const char* property, const std::string& value) {
        MXFBuilder file;
        // The copies go straight into the list of properties, so the set really holds 60,000
        // entries of the same name.
        file["Descriptor"].m_properties.insert(file["Descriptor"].m_properties.end(), 60'000, {property, value});
        return regXMLOf(file.bytes());
    };
    // Fewer than 100,000 characters for 60,000 unknown properties leaves under two for each, so
    // the notes must stop early. Known properties cannot be dropped like that, and too many of
    // them are an error.
    EXPECT_THAT(regXMLWithMany("060e2b34.01010101.0e7f0000.00000000", ""),
                testing::AllOf(HasSubstr("further omissions are not noted"), testing::SizeIs(testing::Lt(100'000u))));
    EXPECT_THAT(regXMLWithMany("Locked", "x"), HasSubstr("more than 50000 elements"));
}

TEST(MurelDictionary, RefusesATruncatedFile)
{
    // The first 1000 bytes make a dictionary that breaks off, which must throw and not load in
    // part.
    EXPECT_THROW(dictionaryFrom(Testing::readFile(DICTIONARY_FILE).substr(0, 1000)), Exceptions::InvalidFormat);
}

TEST(MurelAlignedView, BuffersSmallReadsAndPassesLargeOnesOn)
{
    const std::string bytes = "abcdefghijklmnopqrstuvwxyz";
    Source source(bytes);
    DataIO::BufferAlignDataSource view(source, 4, 4);
    const auto read = [&](std::size_t size) {
        std::string text(size, 0);
        // Cuts the text to the count returned, so a read past the end shows just the bytes that
        // were there.
        text.resize(view.read(reinterpret_cast<std::uint8_t*>(text.data()), size));
        return text;
    };

    // Position 5 lies in the block "efgh", which is read whole to give "f". The next read takes
    // "gh" from the buffer and loads "ijkl" for the "i". The last one takes "jkl" from the buffer
    // and gets the other 14 letters directly, in one read.
    view.seek(5);
    EXPECT_EQ(read(1), "f");
    EXPECT_EQ(read(3), "ghi");
    EXPECT_EQ(read(100), "jklmnopqrstuvwxyz");
    EXPECT_THAT(source.m_reads, testing::ElementsAre(4, 4, 14));
}

TEST(MurelRational, StaysInLowestTerms)
{
    using Rational = Templates::Rational<int>;
    // The sign belongs in the numerator and zero is 0/1: 6/-4 is divided by 2 and becomes -3/2.
    // The remainder takes the sign of the dividend, as with int: -7/2 holds -3 whole ones, which
    // leaves -1/2.
    const std::tuple<Rational, int, int> cases[] = {{Rational(6, -4), -3, 2},
                                                    {Rational(0, -5), 0, 1},
                                                    {Rational(1, 2) + Rational(1, 3), 5, 6},
                                                    {Rational(1, 2) - Rational(1, 2), 0, 1},
                                                    {Rational(2, 3) * Rational(9, 4), 3, 2},
                                                    {Rational(1, 2) / Rational(-1, 4), -2, 1},
                                                    {Rational(-7, 2) % Rational(1), -1, 2}};
    for (const auto& [value, numerator, denominator] : cases)
        EXPECT_EQ(std::pair(value.numerator(), value.denominator()), std::pair(numerator, denominator));
}

} // namespace
} // namespace Murel
