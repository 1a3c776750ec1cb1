/*
 * Makes synthetic sound deliveries for the benchmarks. stereoFile() describes a file in an
 * MXFBuilder, writeWithEssence() turns that into bytes and streams them to disk, and package()
 * registers the files by name and has Korvel write the delivery. The track files must therefore
 * exist before package() is called, and trackFileIn() is the one place that fixes their names.
 */
#include "Inputs.h"

#include <Korvel/Korvel.h>

#include <support/Files.h>
#include <support/MXFBuilder.h>

#include <algorithm>
#include <cwchar>
#include <fstream>

namespace Benchmarks {

namespace fs = std::filesystem;
using namespace Korvel;
using namespace Korvel::Metadata;
using Core::KorvelPtr;
using Testing::bigEndian;
using Testing::fromHex;
using Testing::MXFBuilder;
using Testing::wide;

namespace {

// Passed to addLabel() in place of a class name, while the constants below serve as property keys.
constexpr const char* SOUNDFIELD_GROUP_LABEL = "060e2b34.027f0101.0d010101.01016c00";
constexpr const char* AUDIO_SAMPLE_RATE = "060e2b34.01010105.04020301.01010000";
constexpr const char* AVERAGE_BYTES_PER_SECOND = "060e2b34.01010105.04020303.05000000";
constexpr const char* BLOCK_ALIGN = "060e2b34.01010105.04020302.01000000";
constexpr const char* CHANNEL_COUNT = "060e2b34.01010105.04020101.04000000";
constexpr const char* ESSENCE_LENGTH = "060e2b34.01010101.04060102.00000000";
constexpr const char* LINKED_TRACK_ID = "060e2b34.01010105.06010103.05000000";
constexpr const char* MCA_LABEL_DICTIONARY_ID = "060e2b34.0101010e.01030701.01000000";
constexpr const char* MCA_LINK_ID = "060e2b34.0101010e.01030701.05000000";
constexpr const char* MCA_TAG_SYMBOL = "060e2b34.0101010e.01030701.02000000";
constexpr const char* QUANTIZATION_BITS = "060e2b34.01010104.04020303.04000000";
constexpr const char* SOUNDFIELD_GROUP_LINK_ID = "060e2b34.0101010e.01030701.06000000";

// "chL" becomes the six bytes 00 63 00 68 00 4C. One unit for each char is right for ASCII alone.
std::string utf16(std::string_view ascii)
{
    std::string bytes;
    for (const char letter : ascii)
        bytes += bigEndian(letter, 2);
    return bytes;
}

/// Returns the reference to the new set.
std::string addLabel(MXFBuilder& file, const std::string& name, const char* className, const char* symbol,
                     const char* dictionaryId)
{
    MXFBuilder::Set& label = file.add(name, className);
    label[MCA_LABEL_DICTIONARY_ID] = fromHex(dictionaryId);
    label[MCA_LINK_ID] = MXFBuilder::referenceTo("Link" + name);
    label[MCA_TAG_SYMBOL] = utf16(symbol);
    label["MCATagName"] = utf16(name);
    label["RFC5646SpokenLanguage"] = "en-GB";
    return label["InstanceID"];
}

MXFBuilder stereoFile(std::uint32_t number)
{
    MXFBuilder file(number);
    MXFBuilder::Set& descriptor = file["Descriptor"];
    // Twelve characters, counting both spaces, and four bytes of number make a 16-byte identifier,
    // distinct for each file. The source gets the same value, which ties the two sets together.
    descriptor["InstanceID"] = file["Source"]["EssenceDescription"] = "Descriptor  " + bigEndian(number, 4);
    descriptor["ContainerFormat"] = fromHex("060e2b34.04010101.0d010301.02060200");
    descriptor["Locked"] = bigEndian(1, 1);
    descriptor[LINKED_TRACK_ID] = bigEndian(2, 4);
    descriptor[ESSENCE_LENGTH] = bigEndian(48, 8);
    descriptor[AUDIO_SAMPLE_RATE] = bigEndian(48'000, 4) + bigEndian(1, 4);
    descriptor[CHANNEL_COUNT] = bigEndian(2, 4);
    descriptor[QUANTIZATION_BITS] = bigEndian(24, 4);
    // Two channels of 24 bits make 6 bytes, and 48,000 of these a second make the 288,000 below.
    // The figures must change together.
    descriptor[BLOCK_ALIGN] = bigEndian(6, 2);
    descriptor[AVERAGE_BYTES_PER_SECOND] = bigEndian(288'000, 4);
    descriptor["SubDescriptors"] = Testing::batchOf(
        {addLabel(file, "Stereo", SOUNDFIELD_GROUP_LABEL, "sgST", "060e2b34.0401010d.03020220.01000000"),
         addLabel(file, "Left", "AudioChannelLabelSubDescriptor", "chL", "060e2b34.0401010d.03020101.00000000"),
         addLabel(file, "Right", "AudioChannelLabelSubDescriptor", "chR", "060e2b34.0401010d.03020102.00000000")});
    for (const char* channel : {"Left", "Right"})
        file[channel][SOUNDFIELD_GROUP_LINK_ID] = file["Stereo"][MCA_LINK_ID];
    return file;
}

/// Splices the essence in block by block, so that a long file needs no more memory than a short one.
void writeWithEssence(const fs::path& path, MXFBuilder file, std::uint32_t essenceSize)
{
    // Without essence, the output is the header and the footer end to end. A second output without
    // footer and index is the header alone, so cutting its length off the first leaves the footer:
    // 5,200 bytes less 5,000 leaves 200. The builder came by value, so the caller's stays as it
    // was.
    file.m_essence.clear();
    std::string footer = file.bytes();
    file.m_hasFooter = file.m_hasRandomIndex = false;
    std::string header = file.bytes();
    footer.erase(0, header.size());

    // The header ends with the essence's length. The footer's offset is in its own pack and in the random index.
    header.replace(header.size() - 4, 4, bigEndian(essenceSize, 4));
    const std::string footerOffset = bigEndian(header.size() + essenceSize, 8);
    // Both replacements keep the length, so the position counted from the end holds. The last 12
    // bytes are the offset's 8 and 4 more.
    footer.replace(29, 8, footerOffset).replace(footer.size() - 12, 8, footerOffset);

    std::ofstream stream;
    stream.exceptions(std::ios::failbit | std::ios::badbit);
    stream.open(path, std::ios::binary);
    stream << header;
    const std::string block(std::min(essenceSize, 1u << 20), 'e');
    // 2.5 MiB goes out as 1, 1 and 0.5 MiB, as substr() clips the last block. Without essence the
    // block is empty and the loop is skipped.
    for (std::size_t written = 0; written < essenceSize; written += block.size())
        stream << std::string_view(block).substr(0, essenceSize - written);
    // The flush makes a late write error throw here, where the stream's destructor would swallow
    // it.
    stream << footer << std::flush;
}

} // namespace

fs::path trackFileIn(const fs::path& folder, std::uint32_t number)
{
    return folder / ("Sound" + std::to_string(number) + ".mxf");
}

void writeTrackFiles(const fs::path& folder, std::uint32_t count, std::uint32_t essenceSize)
{
    for (std::uint32_t number = 1; number <= count; ++number)
        writeWithEssence(trackFileIn(folder, number), stereoFile(number), essenceSize);
}

fs::path package(const fs::path& folder, std::uint32_t trackFileCount, std::uint32_t resourceCount)
{
    Delivery::IMFPackager packager(wide(folder).c_str(), L"Creator", L"Issuer");
    const KorvelPtr<CPL::Sequence> sequence =
        new CPL::Sequence(CPL::SequenceType::MAIN_AUDIO, Types::UUID::createUnique());
    for (std::uint32_t index = 0; index < resourceCount; ++index) {
        // Goes round from 1: with two files the names are Sound1, Sound2, Sound1. The file count
        // must not be zero if there are resources, or the remainder is undefined.
        const fs::path name = trackFileIn({}, index % trackFileCount + 1);
        sequence->appendResource(packager.registerTrackFileResource(wide(name).c_str()));
    }

    const KorvelPtr<CPL::CompositionPlaylist> playlist = new CPL::CompositionPlaylist(
        Types::DateTime::currentDateTime(), L"Title", Types::Rational(24, 1), CPL::APPLICATION_2E_ST_2067_21_2016);
    playlist->appendSegment(new CPL::Segment);
    playlist->segment(0).appendSequence(sequence);

    packager.appendInteroperableMasterPackage(new Delivery::InteroperableMasterPackage(L"Issuer", L"Creator"));
    packager.interoperableMasterPackage(0).appendCompositionPlaylist(playlist);
    const Delivery::IMFDeliveryReference delivery = packager.packageDelivery();
    // Keeps what follows the last slash, so the path must contain one: /a/list.xml gives list.xml,
    // which is joined to the folder again.
    return folder / (std::wcsrchr(delivery.compositionPlaylistPath(0), L'/') + 1);
}

} // namespace Benchmarks
