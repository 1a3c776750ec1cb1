/*
 * Extracts from a single-essence MXF file what a playlist needs to refer to it: descriptor, edit
 * rate, duration and Id. The reader locates the footer, picks the partition whose metadata to use,
 * and then follows references from the preface to the material package, its only essence track,
 * that track's source clip and finally the source package. Edit rate and duration come from the
 * material side, descriptor and Id from the source side. Each step throws if its link is absent,
 * so later steps can work with references.
 */
#include "TrackFileHeader.h"

#include <Korvel/Throw.h>
#include <Korvel/Utilities/ResourceManager.h>
#include <Murel/DataIO/Memory/MemoryDataSource.h>
#include <Murel/MXFIO/Reader2.h>
#include <Murel/MetaMetadata/Loading/BinaryLoader.h>
#include <Murel/Metadata/Structural.h>
#include <Murel/XML/RegXMLSerializer.h>

#include <climits>

namespace Korvel::Delivery {

using namespace Murel::Metadata::Structural;
using Murel::Metadata::MetadataSet;
using Murel::Metadata::PartitionMetadata;
using Murel::MetaMetadata::Dictionary;
using Murel::MXFIO::Partition;
using Murel::MXFIO::Reader2;
using Murel::Templates::SharedPtr;

namespace {

constexpr std::uint64_t MAX_RUN_IN = 0x10000;
// Bounds the search for the last partition, which is made only when the file has no usable random
// index pack.
constexpr std::uint64_t FOOTER_SEARCH_LIMIT = 0x2000000;

// Loads the dictionary from the embedded resource at the first call and shares it afterwards.
// Initialisation of a function-local static is thread-safe, so concurrent first calls fill it
// once.
const SharedPtr<Dictionary>& regXMLDictionary()
{
    // If filling it throws, the static stays uninitialised and the next call tries again.
    static const SharedPtr<Dictionary> s_dictionary = [] {
        const unsigned char* bytes = nullptr;
        std::size_t size = 0;
        Utilities::GlobalUtils::loadXPlatResource("IDR_MXF_REGXML_BIN", bytes, size);
        Murel::DataIO::Memory::MemoryDataSource source(bytes, size);
        SharedPtr<Dictionary> dictionary(new Dictionary);
        Murel::MetaMetadata::Loading::BinaryLoader().load(source, *dictionary);
        return dictionary;
    }();
    return s_dictionary;
}

// Tries the random index pack first, as it gives the footer's place directly, and otherwise
// searches for the last partition. A failed search becomes null, so that readMetadata reports it
// with the same error as a file without a footer.
const Partition* findLastPartition(Reader2& reader)
{
    if (reader.loadRIP())
        return reader.footerPartition();
    try {
        return reader.lastPartition(FOOTER_SEARCH_LIMIT);
    } catch (const Murel::Exceptions::BaseException&) {
        return nullptr;
    }
}

/// Metadata in the footer is preferred: a writer knows the durations only at the end.
SharedPtr<PartitionMetadata> readMetadata(Murel::DataIO::RandomAccessDataSource& source)
{
    Reader2 reader(source, regXMLDictionary(), MAX_RUN_IN, Partition::DEFAULT_FLAGS);
    const Partition* footer = findLastPartition(reader);
    // The kind is tested too, because the fallback search yields whichever partition is last, and
    // in an incomplete file that need not be a footer.
    KORVEL_ENFORCE(IOError,
                   footer && footer->partitionPack().partitionKind() == Murel::Packs::PartitionPack::FOOTER_PARTITION,
                   "lastPartition != nullptr && "
                   "lastPartition -> partitionPack ().partitionKind () == PartitionPack::FOOTER_PARTITION",
                   L"Couldn't find Footer Partition in the specified Single Essence MXF IMF track file.");

    // A footer may carry no metadata. With a headerByteCount of 0 there, the header partition is
    // taken instead, and the check below then covers a header that is absent or empty as well.
    const Partition* partition = footer->partitionPack().headerByteCount() > 0 ? footer : reader.headerPartition();
    KORVEL_ENFORCE(InvalidFormat, partition && partition->partitionPack().headerByteCount() > 0,
                   "metadataPartition != nullptr && metadataPartition -> partitionPack ().headerByteCount () > 0",
                   L"Unable to find a partition with metadata.");

    auto metadata = partition->metadata();
    KORVEL_ENFORCE(InvalidFormat, metadata, "metadata.get () != nullptr", L"Could not load metadata from partition.");
    return metadata;
}

const MaterialPackage& findMaterialPackage(const PartitionMetadata& metadata)
{
    const Preface* preface = findPreface(metadata);
    KORVEL_ENFORCE(InvalidFormat, preface, "m_preface != nullptr", L"Preface not found in the specified MXF file.");
    // A dynamic_cast of null gives null, so a missing primary package and one of another kind both
    // lead to the search through the content storage.
    const auto* package = dynamic_cast<const MaterialPackage*>(preface->primaryPackage());
    if (package)
        return *package;

    const ContentStorage* storage = preface->contentStorage();
    KORVEL_ENFORCE(InvalidFormat, storage, "contentStorage != nullptr", L"No ContentStorage defined in preface.");
    // Stops at the first material package in storage order.
    for (std::size_t i = 0; !package && i < storage->packagesCount(); ++i)
        package = dynamic_cast<const MaterialPackage*>(storage->package(i));
    KORVEL_ENFORCE(InvalidFormat, package, "m_materialPackage != nullptr",
                   L"Material Package not found in the specified MXF file.");
    return *package;
}

const Track& findEssenceTrack(const MaterialPackage& package)
{
    std::vector<const Track*> tracks;
    getAllEssenceTracks(package, tracks);
    // Neither zero nor several essence tracks are accepted, so front() below has an element to
    // return.
    KORVEL_ENFORCE(InvalidFormat, tracks.size() == 1, "essenceTimelineTracks.size () == 1",
                   L"Single essence MXF file shall have a single TimelineTrack in the Material Package.");
    KORVEL_ENFORCE(InvalidFormat, tracks.front(), "track != nullptr", L"Null track in Material Package.");
    return *tracks.front();
}

// Follows the track to its sequence, the sequence's one component and the package Id which that
// source clip names. Several components are reported as NotImplemented and not as InvalidFormat,
// since a sequence may legitimately have them.
Murel::Types::UMID sourcePackageIdOf(const Track& track)
{
    const Sequence* sequence = track.sequence();
    KORVEL_ENFORCE(InvalidFormat, sequence, "sequence != nullptr", L"Sequence Missing from Material Package track.");
    KORVEL_ENFORCE(NotImplemented, sequence->structuralComponentsCount() == 1, "count == 1",
                   L"Expect 1 StructuralComponent under Sequence in Material Package Track.");

    const MetadataSet* component = sequence->structuralComponent(0);
    KORVEL_ENFORCE(InvalidFormat, component, "structComp != nullptr",
                   L"Null StructuralComponent under Sequence in Material Package Track.");
    const auto* clip = dynamic_cast<const SourceClip*>(component);
    KORVEL_ENFORCE(
        InvalidFormat, clip, "sourceClip != nullptr",
        L"StructuralComponent under Sequence in Material Package Picture Track is not a SourceClip as expected.");

    const auto id = clip->sourcePackageID();
    KORVEL_ENFORCE(InvalidFormat, id, "sourcePackageUID != nullptr",
                   L"Source Clip in Material Package Picture Track does not point to Top-Level Source Package.");
    return *id;
}

const SourcePackage& findSourcePackage(const PartitionMetadata& metadata, const Murel::Types::UMID& id)
{
    // A lambda, so that the text is built only when an error needs it.
    const auto idText = [&] { return id.toString(Murel::Types::URN_TEXT); };
    const auto sets = metadata.findSets(StructuralMetadataULs::packageUID(), id);
    if (sets.empty())
        KORVEL_THROW(InvalidFormat, L"Could find a package with PackageUID '", idText(), L"'.");
    if (sets.size() > 1)
        KORVEL_THROW(InvalidFormat, L"Multiple packages found with the same PackageUID '", idText(), L"'.");
    KORVEL_ENFORCE(InvalidElement, sets.front(), "set != nullptr", L"Null set returned when looking by PackageUID.");
    // Casting in two stages keeps two errors apart: a set that is no package at all, and a
    // package, such as a material package, that is not a source package.
    if (!dynamic_cast<const GenericPackage*>(sets.front()))
        KORVEL_THROW(InvalidFormat, L"Search by PackageUID '", idText(), L"' returned set that is not a Package.");

    const auto* package = dynamic_cast<const SourcePackage*>(sets.front());
    KORVEL_ENFORCE(InvalidFormat, package, "m_topLevelSourcePackage != nullptr",
                   L"Top-Level Source Package not found in the specified MXF file.");
    return *package;
}

// Serialises the descriptor set to RegXML, resolved against the file's metadata, and wraps the
// text as a CPL descriptor. A MultipleDescriptor is refused beforehand, since it stands for more
// than one essence.
Core::KorvelPtr<const Metadata::CPL::EssenceDescriptor> descriptorOf(const SourcePackage& package,
                                                                     const PartitionMetadata& metadata)
{
    const MetadataSet* descriptor = package.descriptor();
    KORVEL_ENFORCE(InvalidFormat, descriptor, "mxfDescriptor != nullptr",
                   L"Top-Level Source Package doesn't have a descriptor in the given Single Essence MXF file.");
    KORVEL_ENFORCE(InvalidElement, !dynamic_cast<const MultipleDescriptor*>(descriptor),
                   "dynamic_cast <const Structural::MultipleDescriptor*> (mxfDescriptor) == nullptr",
                   L"Single Essence MXF IMF track file shall not reference a MultipleDescriptor.");

    Murel::XML::RegXMLSerializer serializer;
    serializer.setRootMetadataSet(descriptor);
    const auto xml = serializer.serialize(metadata);
    KORVEL_ENFORCE(
        InvalidFormat, xml && xml->size() > 0, "slice != nullptr && slice -> size () > 0",
        L"Reg-XML serializer produced empty buffer for the EssenceDescriptor of the given single essence MXF.");
    return new Metadata::CPL::EssenceDescriptor(xml->data(), xml->size());
}

Types::Rational editRateOf(const Track& track)
{
    const auto rate = track.editRate();
    // The track Id serves the message only, and is itself optional, hence the fallback to 0.
    if (!rate)
        KORVEL_THROW(InvalidElement, L"MaterialPackage Track with TrackID '",
                     track.trackID() ? track.trackID()->value() : 0, L"' doesn't have EditRate set.");
    return {rate->value().numerator(), rate->value().denominator()};
}

/// Rounds up, but lets a hundredth of an edit unit pass.
unsigned long long editUnitsIn(const Murel::Templates::Rational<long long>& seconds, const Types::Rational& editRate)
{
    // Terms of 63 and 31 bits, times 100, cannot overflow this.
    using Wide = __int128;
    const Wide divisor = Wide(seconds.denominator()) * editRate.denominator();
    // This is the exact count minus 0.01, scaled by 100 * divisor to stay in integers. For 401/100
    // seconds at 25/1, which is 100.25 units, divisor is 100 and hundredths is 1002500 - 100 =
    // 1002400.
    const Wide hundredths = Wide(seconds.numerator()) * editRate.numerator() * 100 - divisor;
    // Adding the divisor less one makes the integer division round up: (1002400 + 9999) / 10000
    // gives 101. At 10001/2500 seconds, exactly 100.01 units, it is (25000000 + 249999) / 250000 =
    // 100, so the surplus hundredth is dropped.
    const Wide units = (hundredths + 100 * divisor - 1) / (100 * divisor);
    // Must precede the cast, which would silently wrap a larger value.
    if (units > ULLONG_MAX)
        KORVEL_THROW(InvalidFormat, L"The intrinsic duration of the MXF file does not fit into 64 bits.");
    return static_cast<unsigned long long>(units);
}

/// The material number, which is the second half of the package's UMID.
Types::UUID trackFileIdOf(const SourcePackage& package)
{
    const auto umid = package.packageUID();
    KORVEL_ENFORCE(InvalidElement, umid, "packageUID != nullptr",
                   L"Top-Level Source Package doesn't have a PackageUID present in the given Single Essence MXF File.");
    // Counts back from the end of the UMID: with 32 bytes and a UUID of 16, the Id starts at
    // offset 16.
    return {umid->rawBuffer() + Murel::Types::UMID::SIZE - Types::UUID_LENGTH, Types::UUID_LENGTH};
}

} // namespace

TrackFileHeader readTrackFileHeader(Murel::DataIO::RandomAccessDataSource& source)
{
    // Has to stay alive for the whole function, as the packages and the track below are references
    // into this metadata.
    const auto metadata = readMetadata(source);
    const MaterialPackage& materialPackage = findMaterialPackage(*metadata);
    const Track& track = findEssenceTrack(materialPackage);
    const SourcePackage& sourcePackage = findSourcePackage(*metadata, sourcePackageIdOf(track));

    const auto descriptor = descriptorOf(sourcePackage, *metadata);
    const Types::Rational editRate = editRateOf(track);
    // The package's duration arrives in seconds and is expressed in units of the essence track's
    // own edit rate.
    return {descriptor, editRate, editUnitsIn(packageDurationInSeconds(materialPackage), editRate),
            trackFileIdOf(sourcePackage)};
}

} // namespace Korvel::Delivery
