#include "DeliveryWriter.h"

#include "DocumentFile.h"

#include <Korvel/DeliveryPath.h>
#include <Korvel/Throw.h>
#include <Quarn/DataIO/Paths.h>

#include <boost/filesystem/operations.hpp>

#include <optional>

namespace Korvel::Delivery {

namespace fs = boost::filesystem;
using namespace Metadata;
using Quarn::DataIO::toWide;

namespace {

/// Appends assets to a Packing List, each in the stead of an older one with its Id.
class Packer {
public:
    explicit Packer(PKL::PackingList& packingList) : m_packingList(packingList)
    {
        for (std::size_t index = 0; index < packingList.assetCount(); ++index)
            m_ids.insert(packingList.asset(index).id());
    }

    void pack(const Core::KorvelPtr<PKL::PackingListAsset>& asset)
    {
        if (!m_ids.insert(asset->id()).second) {
            std::size_t index = m_packingList.assetCount() - 1;
            while (m_packingList.asset(index).id() != asset->id())
                --index;
            m_packingList.removeAsset(index);
        }
        m_packingList.appendAsset(asset);
    }

private:
    PKL::PackingList& m_packingList;
    std::set<Types::UUID> m_ids;
};

/// One writing of a delivery.
class DeliveryWriter {
public:
    DeliveryWriter(const fs::path& folder, const Packages& packages, AM::AssetMap& assetMap, PackagingHistory& history)
        : m_folder(folder), m_packages(packages), m_assetMap(assetMap), m_history(history),
          m_repeatable(history.m_enteredFileNames)
    {}

    IMFDeliveryReference write()
    {
        collectFixedHashes();
        IMFDeliveryReference reference;
        for (const auto& package : m_packages) {
            if (!package->readOnly())
                writePackage(*package);
            report(*package, reference);
        }

        DocumentFile file(m_assetMap, m_folder);
        file.save();
        reference.setAssetMapPath(toWide(file.path()).c_str());
        return reference;
    }

private:
    void collectFixedHashes()
    {
        std::set<Types::UUID> presentIds;
        for (const auto& package : m_packages)
            presentIds.insert(package->packingList().id());

        m_history.m_hashesOfRemovedPackages.dropPackingLists(
            [&](const Types::UUID& id) { return presentIds.contains(id) || !m_assetMap.find(id); });
        m_fixedHashes = m_history.m_hashesOfRemovedPackages;

        for (const auto& package : m_packages) {
            if (package->readOnly())
                m_readOnlyIds.insert(package->packingList().id());
            if (package->readOnly() || cannotReplacePackingList(*package))
                m_fixedHashes.add(package->packingList());
        }
    }

    /// A reopened package that was made writable keeps its old Packing List if that has another name, or if the clash
    /// of its Output Profile List ends the writing first.
    bool cannotReplacePackingList(const InteroperableMasterPackage& package) const
    {
        const DocumentFile file(package.packingList(), m_folder);
        const OPL::OutputProfileList* list = package.outputProfileList();
        return m_assetMap.find(file.id()) && (isMappedElsewhere(file) || (list && clashes({*list, m_folder})));
    }

    void writePackage(InteroperableMasterPackage& package)
    {
        Packer packer(package.packingList());
        for (std::size_t index = 0; index < package.compositionPlaylistCount(); ++index)
            writePlaylist({package.compositionPlaylist(index), m_folder}, packer);
        if (const OPL::OutputProfileList* list = package.outputProfileList())
            writeOutputProfileList({*list, m_folder}, packer);
        writePackingList({package.packingList(), m_folder});
        m_fixedHashes.add(package.packingList());
    }

    void writePlaylist(DocumentFile file, Packer& packer)
    {
        if (wouldBreakFixedHash(file) || differsFromMappedFile(file))
            KORVEL_THROW(InvalidState, L"The delivery already holds a CompositionPlaylist with Id '", file.id(),
                         L"' at '", toWide(mappedPathOf(file)),
                         L"'. Writing a different one would leave a wrong hash in a PackingList.");
        file.save();
        packer.pack(file.newPackingListAsset());
        if (!m_assetMap.find(file.id()))
            m_assetMap.appendAsset(file.newAssetMapAsset());
    }

    void writeOutputProfileList(DocumentFile file, Packer& packer)
    {
        if (wouldBreakFixedHash(file))
            refuseIfMapped(file);
        file.save();
        packer.pack(file.newPackingListAsset());
        enterOnce(file);
    }

    void writePackingList(DocumentFile file)
    {
        if (m_readOnlyIds.contains(file.id()))
            refuseIfMapped(file);
        file.save();
        enterOnce(file);
    }

    /// An entry from an earlier writing serves once; any other with the Id makes the Asset Map throw.
    void enterOnce(const DocumentFile& file)
    {
        if (clashes(file) || !m_assetMap.find(file.id()))
            m_assetMap.appendAsset(file.newAssetMapAsset());
        m_repeatable.erase(file.name());
        m_history.m_enteredFileNames.insert(file.name());
    }

    /// Has the Asset Map report a clash of Ids while the file that another package relies on is still whole.
    void refuseIfMapped(const DocumentFile& file)
    {
        if (m_assetMap.find(file.id()))
            m_assetMap.appendAsset(file.newAssetMapAsset());
    }

    bool clashes(const DocumentFile& file) const
    {
        return m_assetMap.find(file.id()) && (!m_repeatable.contains(file.name()) || isMappedElsewhere(file));
    }

    bool wouldBreakFixedHash(DocumentFile& file) const
    {
        if (!m_fixedHashes.contains(file.id()))
            return false;
        const Digest digest = file.comingDigest();
        return !m_fixedHashes.wouldHold(file.id(), digest, digestOfMappedFile(file) != digest);
    }

    /// The Packing List gets the hash of the new file, while readers follow the Asset Map to the old one.
    bool differsFromMappedFile(DocumentFile& file) const
    {
        const std::optional<Digest> mapped = isMappedElsewhere(file) ? digestOfMappedFile(file) : std::nullopt;
        return mapped && *mapped != file.comingDigest();
    }

    std::optional<Digest> digestOfMappedFile(const DocumentFile& file) const
    {
        const fs::path path = mappedPathOf(file);
        boost::system::error_code ignored;
        return fs::is_regular_file(path, ignored) ? std::optional(digestOfFile(path)) : std::nullopt;
    }

    bool isMappedElsewhere(const DocumentFile& file) const
    {
        const fs::path path = mappedPathOf(file);
        boost::system::error_code ignored;
        return path != file.path() && !fs::equivalent(path, file.path(), ignored);
    }

    /// Where the Asset Map has the document. If that is nowhere inside the delivery, where it would be written.
    fs::path mappedPathOf(const DocumentFile& file) const
    {
        const AM::AssetMapAsset* asset = m_assetMap.find(file.id());
        if (!asset || asset->chunkCount() == 0)
            return file.path();
        const fs::path path = Quarn::DataIO::toPath(asset->chunk(0).path());
        return staysInsideDelivery(path) ? m_folder / path : file.path();
    }

    void report(const InteroperableMasterPackage& package, IMFDeliveryReference& reference) const
    {
        const auto pathOf = [&](const auto& document) {
            const DocumentFile file(document, m_folder);
            return toWide(package.readOnly() ? mappedPathOf(file) : file.path());
        };
        for (std::size_t index = 0; index < package.compositionPlaylistCount(); ++index)
            reference.appendCompositionPlaylistPath(pathOf(package.compositionPlaylist(index)).c_str());
        if (const OPL::OutputProfileList* list = package.outputProfileList())
            reference.appendOutputProfileListPath(pathOf(*list).c_str());
        reference.appendPackingListPath(pathOf(package.packingList()).c_str());
    }

    const fs::path& m_folder;
    const Packages& m_packages;
    AM::AssetMap& m_assetMap;
    PackagingHistory& m_history;
    std::set<std::wstring> m_repeatable; // entered by an earlier writing, and not yet met in this one
    std::set<Types::UUID> m_readOnlyIds; // of Packing Lists
    ListedHashes m_fixedHashes;          // from the Packing Lists that this writing will not write, or has written
};

} // namespace

IMFDeliveryReference writeDelivery(const fs::path& folder, const Packages& packages, AM::AssetMap& assetMap,
                                   PackagingHistory& history)
{
    return DeliveryWriter(folder, packages, assetMap, history).write();
}

} // namespace Korvel::Delivery
