/*
 * Assembles the bytes of an MXF file from named metadata sets that stay editable until bytes() is
 * called. The constructor links the sets to each other through 16-byte references made from their
 * names. bytes() then lays out the header partition, the essence, the footer and the random index,
 * and metadata() turns the sets into a primer and coded sets for either partition. Offsets and
 * lengths are worked out only then, so they follow every change a test has made.
 */
#include "MXFBuilder.h"

#include <algorithm>
#include <functional>

namespace Testing {

namespace {

// Labels of classes come first, then those of properties. The classes have 7f as their sixth byte,
// which metadata() overwrites.
const std::map<std::string, std::string> LABELS = {
    {"AudioChannelLabelSubDescriptor", "060e2b34.027f0101.0d010101.01016b00"},
    {"ContentStorage", "060e2b34.027f0101.0d010101.01011800"},
    {"Filler", "060e2b34.027f0101.0d010101.01010900"},
    {"MaterialPackage", "060e2b34.027f0101.0d010101.01013600"},
    {"MultipleDescriptor", "060e2b34.027f0101.0d010101.01014400"},
    {"Preface", "060e2b34.027f0101.0d010101.01012f00"},
    {"Sequence", "060e2b34.027f0101.0d010101.01010f00"},
    {"SourceClip", "060e2b34.027f0101.0d010101.01011100"},
    {"SourcePackage", "060e2b34.027f0101.0d010101.01013700"},
    {"TimelineTrack", "060e2b34.027f0101.0d010101.01013b00"},
    {"WAVEPCMDescriptor", "060e2b34.027f0101.0d010101.01014800"},
    {"ComponentDataDefinition", "060e2b34.01010102.04070100.00000000"},
    {"ComponentLength", "060e2b34.01010102.07020201.01030000"},
    {"ComponentObjects", "060e2b34.01010102.06010104.06090000"},
    {"ContainerFormat", "060e2b34.01010102.06010104.01020000"},
    {"ContentStorageObject", "060e2b34.01010102.06010104.02010000"},
    {"DisplayXOffset", "060e2b34.01010101.04010501.0d000000"},
    {"EditRate", "060e2b34.01010102.05300405.00000000"},
    {"EssenceDescription", "060e2b34.01010102.06010104.02030000"},
    {"FrameLayout", "060e2b34.01010101.04010301.04000000"},
    {"InstanceID", "060e2b34.01010101.01011502.00000000"},
    {"Locked", "060e2b34.01010104.04020301.04000000"},
    {"MCATagName", "060e2b34.0101010e.01030701.03000000"},
    {"NamespaceURI", "060e2b34.01010105.0e090400.00000000"},
    {"PackageID", "060e2b34.01010101.01011510.00000000"},
    {"PackageTracks", "060e2b34.01010102.06010104.06050000"},
    {"Packages", "060e2b34.01010102.06010104.05010000"},
    {"PeakEnvelopeData", "060e2b34.01010108.04020301.0e000000"},
    {"PeakEnvelopeTimestamp", "060e2b34.01010108.04020301.0d000000"},
    {"PrimaryPackage", "060e2b34.01010104.06010104.01080000"},
    {"RFC5646SpokenLanguage", "060e2b34.0101010d.03010102.03150000"},
    {"SampleRate", "060e2b34.01010101.04060101.00000000"},
    {"SourcePackageID", "060e2b34.01010102.06010103.01000000"},
    {"SubDescriptors", "060e2b34.01010109.06010104.06100000"},
    {"TrackID", "060e2b34.01010102.01070101.00000000"},
    {"TrackSegment", "060e2b34.01010102.06010104.02040000"},
    {"VideoLineMap", "060e2b34.01010102.04010302.05000000"},
};

// A name that the table lacks is itself read as hex digits.
std::string labelOf(const std::string& name) { return fromHex(LABELS.contains(name) ? LABELS.at(name) : name); }
// 0x84 announces four length bytes, so a size of 5 becomes 84 00 00 00 05. The field takes five
// bytes whatever the size, which the random index relies on.
std::string berLength(std::size_t size) { return bigEndian(0x84, 1) + bigEndian(size, 4); }
std::string triplet(const std::string& key, const std::string& value) { return key + berLength(value.size()) + value; }
std::string fill() { return triplet(fromHex("060e2b34.01010101.03010210.01000000"), "fill"); }

// The kind is 2 for the header and 4 for the footer. The size written in the pack counts the
// metadata alone, without the fill item in front of it.
std::string partitionOf(int kind, std::size_t offset, const std::string& metadata)
{
    const std::string key = fromHex("060e2b34.02050101.0d010201.01") + bigEndian(kind, 1) + fromHex("0400");
    const std::string pack = fromHex("0001000300000001") + bigEndian(offset, 8) + std::string(16, 0) +
                             bigEndian(metadata.size(), 8) + std::string(40, 0) + batchOf({});
    return triplet(key, pack) + fill() + metadata;
}

} // namespace

std::string bigEndian(std::uint64_t value, std::size_t size)
{
    std::string bytes(size, 0);
    // Fills from the last byte backwards: 258 in four bytes gives 00 00 01 02. High bytes that do
    // not fit are dropped.
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte, value >>= 8)
        *byte = static_cast<char>(value);
    return bytes;
}

std::string fromHex(std::string_view digits)
{
    std::string pairs(digits);
    std::erase(pairs, '.');
    std::string bytes;
    for (std::size_t i = 0; i < pairs.size(); i += 2)
        bytes += static_cast<char>(std::stoi(pairs.substr(i, 2), nullptr, 16));
    return bytes;
}

// The item size is taken from the first item, so all must be equally long. Two references give 2,
// 16 and 32 bytes of items; an empty batch is eight zero bytes.
std::string batchOf(const std::vector<std::string>& items)
{
    std::string bytes = bigEndian(items.size(), 4) + bigEndian(items.empty() ? 0 : items.front().size(), 4);
    for (const std::string& item : items)
        bytes += item;
    return bytes;
}

// Properties keep the order in which they were added. The reference holds only until another
// property is added or erased, as the vector may move its elements.
std::string& MXFBuilder::Set::operator[](const std::string& property)
{
    for (auto& [name, value] : m_properties) {
        if (name == property)
            return value;
    }
    return m_properties.emplace_back(property, "").second;
}

void MXFBuilder::Set::erase(const std::string& property)
{
    std::erase_if(m_properties, [&](const auto& entry) { return entry.first == property; });
}

// Pads with spaces or cuts to 16 bytes, so two names that share their first 16 characters would
// give the same reference.
std::string MXFBuilder::referenceTo(const std::string& name) { return (name + std::string(16, ' ')).substr(0, 16); }

std::string MXFBuilder::packageId(std::uint32_t number)
{
    // 28 fixed bytes and the four of the number make the 32 bytes of a package Id.
    return fromHex("060a2b34.01010105.01010f20.13000000.00112233.44554677.8899aabb") + bigEndian(number, 4);
}

// The references run from Preface to Storage, from there to both packages, and from Material
// through Track and Sequence to Clip. A set must be added before file[...] can reach it, because
// that lookup throws for an unknown name.
MXFBuilder::MXFBuilder(std::uint32_t number)
{
    MXFBuilder& file = *this;
    const std::string rate = bigEndian(24, 4) + bigEndian(1, 4);
    add("Preface", "Preface")["ContentStorageObject"] = referenceTo("Storage");
    file["Preface"]["PrimaryPackage"] = referenceTo("Source");
    add("Storage", "ContentStorage")["Packages"] = batchOf({referenceTo("Source"), referenceTo("Material")});
    add("Material", "MaterialPackage")["PackageTracks"] = batchOf({referenceTo("Track")});
    file["Material"]["PackageID"] = std::string(32, 'M');
    add("Track", "TimelineTrack")["TrackSegment"] = referenceTo("Sequence");
    file["Track"]["TrackID"] = bigEndian(2, 4);
    file["Track"]["EditRate"] = rate;
    add("Sequence", "Sequence")["ComponentObjects"] = batchOf({referenceTo("Clip")});
    file["Sequence"]["ComponentDataDefinition"] = fromHex("060e2b34.04010101.01030202.02000000");
    file["Sequence"]["ComponentLength"] = bigEndian(48, 8);
    // Clip finds its package by this Id and not by a reference, so it must equal the PackageID of
    // Source below.
    add("Clip", "SourceClip")["SourcePackageID"] = packageId(number);
    add("Source", "SourcePackage")["EssenceDescription"] = referenceTo("Descriptor");
    file["Source"]["PackageID"] = packageId(number);
    add("Descriptor", "WAVEPCMDescriptor")["SampleRate"] = rate;
}

MXFBuilder::Set& MXFBuilder::add(const std::string& name, const std::string& className)
{
    // Replaces a set that already has this name, dropping its properties. The reference returned
    // stays valid while other sets are added.
    return m_sets[name] = {className, {{"InstanceID", referenceTo(name)}}};
}

std::string MXFBuilder::bytes() const
{
    std::string file = partitionOf(2, 0, m_metadataInHeader ? metadata() : "");
    file += triplet(fromHex("060e2b34.01020101.0d010301.16010201"), m_essence);
    // Twelve zero bytes have the shape of the footer's entry below: four bytes, then an eight-byte
    // offset, here 0 for the header partition.
    std::string index = std::string(12, 0);
    if (m_hasFooter) {
        // Taken before the footer is appended, so the size of the file so far is the offset at
        // which the footer starts.
        index += bigEndian(0, 4) + bigEndian(file.size(), 8);
        file += partitionOf(4, file.size(), m_metadataInFooter ? metadata() : "");
    }
    if (m_hasRandomIndex) {
        const std::string key = fromHex("060e2b34.02050101.0d010201.01110100");
        // The index ends with the length of its own item. With a footer, key, length field and
        // entries take 16 + 5 + 24 = 45 bytes, and these last four make 49.
        file += triplet(key, index + bigEndian(triplet(key, index).size() + 4, 4));
    }
    // The run-in goes in front only now, so no offset above counts it.
    return m_runIn + file;
}

std::string MXFBuilder::metadata() const
{
    std::map<std::string, std::string> tags;
    std::vector<std::string> primer;
    std::string sets;
    // The map yields the sets in the order of their names, not in that of their adding.
    for (const auto& [name, set] : m_sets) {
        std::string properties;
        for (const auto& [property, value] : set.m_properties) {
            // The first new property gets tag 0x8000, the next 0x8001. One seen before, in this
            // set or another, keeps its tag and gets no second primer entry.
            if (tags.emplace(property, bigEndian(0x8000 + tags.size(), 2)).second)
                primer.push_back(tags[property] + labelOf(property));
            // The short form has two length bytes, so a value over 65535 bytes needs m_berLengths.
            properties +=
                tags[property] + (m_berLengths ? berLength(value.size()) : bigEndian(value.size(), 2)) + value;
        }
        std::string key = labelOf(set.m_class);
        // This byte of the key tells a reader which length form the properties use, so it must
        // change together with the lengths above.
        key[5] = m_berLengths ? 0x13 : 0x53;
        sets += triplet(key, properties);
    }
    // The primer goes before the sets whose tags it explains, though it is complete only after the
    // loop. Its items are 18 bytes each: a tag of 2 and a label of 16.
    return triplet(fromHex("060e2b34.02050101.0d010201.01050100"), batchOf(primer)) + fill() + sets;
}

} // namespace Testing
