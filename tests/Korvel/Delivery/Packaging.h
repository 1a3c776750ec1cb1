#pragma once

#include <Korvel/Delivery/BasicMapProfileLoader.h>
#include <Korvel/Delivery/IMFPackager.h>
#include <Korvel/Metadata/Metadata.h>
#include <Korvel/Metadata/Visitors/SerializationVisitor.h>
#include <Korvel/Utilities/Cryptography.h>

#include <support/Failure.h>
#include <support/Files.h>
#include <support/LibraryTest.h>
#include <support/LogCapture.h>
#include <support/MXFBuilder.h>
#include <support/Reference.h>

#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

/// What the tests of the packager share.
namespace Korvel::Delivery::Packaging {

namespace fs = std::filesystem;
using namespace Metadata;
using Core::KorvelPtr;
using Testing::readFile;
using Testing::wide;
using Testing::writeFile;
using Types::UUID;

using Package = KorvelPtr<InteroperableMasterPackage>;
using Playlist = KorvelPtr<CPL::CompositionPlaylist>;
using Resource = KorvelPtr<CPL::TrackFileResource>;

inline const auto CLASH = testing::AllOf(testing::StartsWith("InvalidState"),
                                         testing::EndsWith("AssetMap already has an AssetMapAsset with the same Id."));
inline const auto WRONG_HASH =
    testing::StartsWith("InvalidState: The delivery already holds a CompositionPlaylist with Id");

/// How a packaging fails that could not write a document beside its file.
inline const std::string FAILED_WRITE = "IOError: Error occurred while trying to serialize an IdentifiableIMFObject "
                                        "into XML. Please see the logs for more details.";

/// How a packaging refuses a file that it could not replace.
inline std::string cannotWrite(const fs::path& file, const std::string& cause)
{
    return "IOError: Couldn't write '" + file.string() + "': " + cause + ". No file has changed.";
}

inline std::string urnOf(const UUID& id) { return fs::path(id.to_string().c_str()); }

inline std::string nameOf(const std::string& prefix, const IdentifiableIMFObject& document)
{
    return prefix + "_" + urnOf(document.id()).substr(std::size("urn:uuid:") - 1) + ".xml";
}

inline Resource foreignResource() { return new CPL::TrackFileResource(24, UUID::createUnique(), UUID::createUnique()); }

inline void addSequence(CPL::CompositionPlaylist& playlist, CPL::SequenceType type,
                        const std::vector<Resource>& resources)
{
    const KorvelPtr<CPL::Sequence> sequence = new CPL::Sequence(type, UUID::createUnique());
    for (const Resource& resource : resources)
        sequence->appendResource(resource);
    playlist.segment(0).appendSequence(sequence);
}

inline Playlist playlistOf(const std::vector<Resource>& pictures = {foreignResource()})
{
    const Types::Rational* rate = pictures[0]->editRate();
    Playlist playlist =
        new CPL::CompositionPlaylist(Types::DateTime::currentDateTime(), L"Title",
                                     rate ? *rate : Types::Rational(24, 1), CPL::APPLICATION_2E_ST_2067_21_2016);
    playlist->appendSegment(new CPL::Segment);
    addSequence(*playlist, CPL::SequenceType::MAIN_IMAGE, pictures);
    return playlist;
}

inline KorvelPtr<OPL::OutputProfileList> profileListFor(const CPL::CompositionPlaylist& playlist)
{
    KorvelPtr<OPL::OutputProfileList> list = new OPL::OutputProfileList(playlist.issueDate(), playlist.id());
    list->appendMacro(new OPL::PresetMacro(L"preset", L"urn:example:preset"));
    return list;
}

inline Package appendPackage(IMFPackager& packager, const Playlist& playlist,
                             KorvelPtr<OPL::OutputProfileList> list = {})
{
    Package package = new InteroperableMasterPackage(L"Issuer", L"Creator");
    package->appendCompositionPlaylist(playlist);
    package->setOutputProfileList(list);
    packager.appendInteroperableMasterPackage(package);
    return package;
}

inline void renew(IdentifiableIMFObject& document) { document.setId(UUID::createUnique()); }

template <typename Document>
std::vector<UUID> assetIdsOf(const Document& document)
{
    std::vector<UUID> ids;
    for (std::size_t index = 0; index < document.assetCount(); ++index)
        ids.push_back(document.asset(index).id());
    return ids;
}

using Files = std::map<std::string, std::string>;

/// Each file of the folder by its name, with its bytes, and for a link also with where it leads.
inline Files filesIn(const fs::path& folder)
{
    Files files;
    for (const std::string& name : Testing::namesIn(folder)) {
        const fs::path path = folder / name;
        files[name] = (is_symlink(path) ? read_symlink(path).string() + " -> " : "") + readFile(path);
    }
    return files;
}

/// What has become of each file, as "CPL_....xml has changed".
inline std::vector<std::string> changesBetween(const Files& before, const Files& after)
{
    std::vector<std::string> changes;
    for (const auto& [name, bytes] : before) {
        const auto file = after.find(name);
        if (file == after.end() || file->second != bytes)
            changes.push_back(name + (file == after.end() ? " is gone" : " has changed"));
    }
    for (const auto& file : after) {
        if (!before.contains(file.first))
            changes.push_back(file.first + " is new");
    }
    return changes;
}

/// The delivery reopens without complaint, and every hash and size matches the file that the Asset Map names.
inline void expectSoundDelivery(const fs::path& folder, std::optional<std::size_t> packageCount = {})
{
    const Testing::LogCapture log;
    const KorvelPtr<IMFPackager> delivery = BasicMapProfileLoader(wide(folder).c_str()).imfPackager();
    EXPECT_THAT(log.lines("ERROR"), testing::IsEmpty());
    if (packageCount) {
        ASSERT_EQ(delivery->interoperableMasterPackageCount(), *packageCount);
    }

    for (std::size_t package = 0; package < delivery->interoperableMasterPackageCount(); ++package) {
        const PKL::PackingList& list = delivery->interoperableMasterPackage(package).packingList();
        for (std::size_t index = 0; index < list.assetCount(); ++index) {
            const PKL::PackingListAsset& asset = list.asset(index);
            const AM::AssetMapAsset* entry = delivery->assetMap().find(asset.id());
            ASSERT_NE(entry, nullptr);
            const std::wstring_view name = entry->chunk(0).path();
            const std::string bytes = readFile(folder / std::u32string(name.begin(), name.end()));
            const auto digest = Utilities::Cryptography::computeSHA1(bytes.data(), bytes.size());
            EXPECT_EQ(asset.size(), bytes.size());
            EXPECT_THAT(std::vector(digest.ptr(), digest.ptr() + digest.size()),
                        testing::ElementsAreArray(asset.hashBuffer(), asset.hashBufferSize()));
        }
    }
}

/// The playlists and the Output Profile List of a package. Their annotations tell their versions apart.
using Documents = std::set<std::pair<UUID, std::wstring>>;

inline Documents documentsOf(const InteroperableMasterPackage& package)
{
    Documents documents;
    const auto add = [&](const auto& document) {
        documents.emplace(document.id(), document.annotation() ? document.annotation()->text() : L"");
    };
    for (std::size_t index = 0; index < package.compositionPlaylistCount(); ++index)
        add(package.compositionPlaylist(index));
    if (package.outputProfileList())
        add(*package.outputProfileList());
    return documents;
}

/// What a reader finds in the folder.
struct Delivered {
    explicit Delivered(const fs::path& folder)
    {
        if (!exists(folder / "ASSETMAP.xml"))
            return;
        BasicMapProfileLoader loader(wide(folder).c_str());
        for (std::size_t index = 0; index < loader.assetMap()->assetCount(); ++index) {
            const AM::AssetMapAsset& entry = loader.assetMap()->asset(index);
            const fs::path path = folder / entry.chunk(0).path();
            m_files[entry.id()] = exists(path) ? readFile(path) : "";
        }
        for (std::size_t index = 0; index < loader.interoperableMasterPackageCount(); ++index) {
            const Package package = loader.interoperableMasterPackage(index);
            m_packages[package->packingList().id()] = documentsOf(*package);
        }
        m_files[UUID()] = readFile(folder / "ASSETMAP.xml");
    }

    std::map<UUID, std::string> m_files;  // by their asset's Id
    std::map<UUID, Documents> m_packages; // by their Packing List's Id; a document with a wrong hash is missing
};

/// What a packaging that succeeded promises: each writable package reopens with the documents that it holds, and
/// every other package and its Packing List are as they were.
inline void expectPackaged(const IMFPackager& packager, const Delivered& before, const Delivered& after)
{
    auto others = before.m_packages;
    for (std::size_t index = 0; index < packager.interoperableMasterPackageCount(); ++index) {
        const InteroperableMasterPackage& package = packager.interoperableMasterPackage(index);
        if (package.readOnly())
            continue;
        others.erase(package.packingList().id());
        ASSERT_TRUE(after.m_packages.contains(package.packingList().id())) << "Package " << index << " is missing";
        EXPECT_TRUE(after.m_packages.at(package.packingList().id()) == documentsOf(package)) << "Package " << index;
    }
    for (const auto& [id, documents] : others) {
        EXPECT_TRUE(after.m_packages.at(id) == documents) << "Another package has changed";
        EXPECT_TRUE(after.m_files.at(id) == before.m_files.at(id)) << "Another Packing List has changed";
    }
}

/// Packages, checks what packageDelivery() promises for its outcome, and returns the failure.
inline std::string packageWithoutHarm(IMFPackager& packager, const fs::path& folder)
{
    const Delivered before(folder);
    const std::string failure = FAILURE_OF(packager.packageDelivery());
    const Delivered after(folder);
    if (!failure.empty()) {
        EXPECT_THAT(failure, testing::StartsWith("InvalidState"));
        EXPECT_TRUE(after.m_files == before.m_files) << "A refusal has changed a file";
    } else {
        expectPackaged(packager, before, after);
    }
    return failure;
}

class Packager : public Testing::LibraryTest {
protected:
    Packager() { fs::create_directory(m_folder); }

    /// Makes a track file that no other call makes.
    void writeTrackFile(const fs::path& path) { writeFile(path, Testing::MXFBuilder(++m_trackFileCount).bytes()); }

    Resource registerNewFile(IMFPackager& packager, const fs::path& name)
    {
        writeTrackFile(m_folder / name);
        return packager.registerTrackFileResource(wide(name).c_str());
    }

    void copyReferenceDelivery(const std::string& folder)
    {
        const fs::path source = Testing::referenceFolder() / "deliveries" / folder;
        for (const std::string& name : Testing::namesIn(source))
            writeFile(m_folder / name, readFile(source / name));
    }

    KorvelPtr<IMFPackager> reopen() const { return BasicMapProfileLoader(wide(m_folder).c_str()).imfPackager(); }

    Playlist loadPlaylist(const std::string& name) const
    {
        return new CPL::CompositionPlaylist(wide(m_folder / name).c_str());
    }

    /// Gives a document of the written delivery another name, as another packager might have.
    void renameDocument(const IdentifiableIMFObject& document, const std::string& name)
    {
        AM::Chunk& chunk = m_packager.assetMap().find(document.id())->chunk(0);
        fs::rename(m_folder / chunk.path(), m_folder / name);
        chunk.setPath(wide(name).c_str());

        Visitors::SerializationVisitor visitor;
        m_packager.assetMap().accept(visitor);
        visitor.serializeTo(wide(m_folder / "ASSETMAP.xml").c_str());
    }

    Files files() const { return filesIn(m_folder); }
    void expectSoundDelivery(std::size_t packageCount) const { Packaging::expectSoundDelivery(m_folder, packageCount); }

    Testing::TemporaryFolder m_root;
    const fs::path m_folder = m_root / "Livraison d'été";
    IMFPackager m_packager{wide(m_folder).c_str(), L"Creator", L"Issuer"};
    std::uint32_t m_trackFileCount = 0;
};

} // namespace Korvel::Delivery::Packaging
