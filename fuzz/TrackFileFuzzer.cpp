// Reads the input as an MXF file, from its partitions to the RegXML of its descriptors.

#include <Korvel/Korvel.h>
#include <Murel/DataIO/BufferAlignDataSource.h>
#include <Murel/DataIO/Memory/MemoryDataSource.h>
#include <Murel/MXFIO/Reader2.h>
#include <Murel/MetaMetadata/Loading/BinaryLoader.h>
#include <Murel/Metadata/Structural.h>
#include <Murel/XML/RegXMLSerializer.h>

#include <cstdint>
#include <cstdlib>

namespace {

using namespace Murel;
using namespace Murel::Metadata::Structural;

// Filled once by LLVMFuzzerInitialize() and then shared by the readers of all inputs.
Templates::SharedPtr<MetaMetadata::Dictionary> g_dictionary(new MetaMetadata::Dictionary);

/// Murel's exceptions are the one way to refuse an input.
template <typename Step>
void attempt(Step step)
try {
    // An exception of any other kind passes through and ends the run as a finding.
    step();
} catch (const Exceptions::BaseException&) {
}

void writeDescriptor(const SourcePackage& package, const Metadata::PartitionMetadata& metadata)
{
    XML::RegXMLSerializer serializer;
    serializer.setRootMetadataSet(package.descriptor());
    const auto xml = serializer.serialize(metadata);
    // The empty schema list leaves only well-formedness to be checked.
    if (xml && !Quarn::XML::XMLManager::loadFromMemory(xml->data(), xml->size(), {}))
        std::abort(); // what was written must be well-formed
}

void followClips(const GenericPackage& package, const Metadata::PartitionMetadata& metadata)
{
    std::vector<const Track*> tracks;
    getAllEssenceTracks(package, tracks);
    const Sequence* sequence = tracks.empty() ? nullptr : tracks.front()->sequence();
    const auto* clip = sequence ? dynamic_cast<const SourceClip*>(sequence->structuralComponent(0)) : nullptr;
    // The result is dropped: the lookup is run only to exercise it with an ID taken from the
    // input.
    if (const auto id = clip ? clip->sourcePackageID() : std::nullopt)
        metadata.findSets(StructuralMetadataULs::packageUID(), *id);
    // Runs even if there was no track or clip to follow.
    packageDurationInSeconds(package);
}

void read(const MXFIO::Partition* partition)
{
    const auto metadata = partition ? partition->metadata() : nullptr;
    const Preface* preface = metadata ? findPreface(*metadata) : nullptr;
    const ContentStorage* storage = preface ? preface->contentStorage() : nullptr;
    // A missing partition, metadata, preface or storage ends up as a null storage, and the loop
    // does not start.
    for (std::size_t i = 0; storage && i < storage->packagesCount(); ++i) {
        // Each package has its own attempt, so one that is refused does not keep the later ones
        // from being read. A null package matches neither branch.
        if (const auto* source = dynamic_cast<const SourcePackage*>(storage->package(i)))
            attempt([&] { writeDescriptor(*source, *metadata); });
        else if (const GenericPackage* package = storage->package(i))
            attempt([&] { followClips(*package, *metadata); });
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Korvel::initialize();
    const unsigned char* bytes = nullptr;
    std::size_t size = 0;
    Korvel::Utilities::GlobalUtils::loadXPlatResource("IDR_MXF_REGXML_BIN", bytes, size);
    DataIO::Memory::MemoryDataSource source(bytes, size);
    // Has to be done before the first input, as the readers are given this dictionary.
    MetaMetadata::Loading::BinaryLoader().load(source, *g_dictionary);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The view reads from the file and the reader from the view, so they are declared in this
    // order and destroyed in reverse.
    DataIO::Memory::MemoryDataSource file(data, size);
    DataIO::BufferAlignDataSource view(file, 0x1000, 0x1000);
    MXFIO::Reader2 reader(view, g_dictionary, 0x10000, MXFIO::Partition::DEFAULT_FLAGS);
    attempt([&] { read(reader.headerPartition()); });
    // A separate attempt, so that a header that is refused still lets the end of the file be read.
    // If loadRIP() fails, lastPartition() is asked instead of footerPartition().
    attempt([&] { read(reader.loadRIP() ? reader.footerPartition() : reader.lastPartition(0x2000000)); });
    return 0;
}
