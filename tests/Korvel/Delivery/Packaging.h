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

inline KorvelPtr<OPL::OutputProfileList> profileListFor(const Playlist& playlist)
{
    KorvelPtr<OPL::OutputProfileList> list = new OPL::OutputProfileList(playlist->issueDate(), playlist->id());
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

template <typename Document>
std::vector<UUID> assetIdsOf(const Document& document)
{
    std::vector<UUID> ids;
    for (std::size_t index = 0; index < document.assetCount(); ++index)
        ids.push_back(document.asset(index).id());
    return ids;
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

    std::map<std::string, std::string> files() const
    {
        std::map<std::string, std::string> files;
        for (const std::string& name : Testing::namesIn(m_folder))
            files[name] = readFile(m_folder / name);
        return files;
    }

    /// The delivery reopens without complaint, and every hash and size matches the file that the Asset Map names.
    void expectSoundDelivery(std::size_t packageCount) const
    {
        const Testing::LogCapture log;
        const KorvelPtr<IMFPackager> delivery = reopen();
        EXPECT_THAT(log.lines("ERROR"), testing::IsEmpty());
        ASSERT_EQ(delivery->interoperableMasterPackageCount(), packageCount);

        for (std::size_t package = 0; package < packageCount; ++package) {
            const PKL::PackingList& list = delivery->interoperableMasterPackage(package).packingList();
            for (std::size_t index = 0; index < list.assetCount(); ++index) {
                const PKL::PackingListAsset& asset = list.asset(index);
                const AM::AssetMapAsset* entry = delivery->assetMap().find(asset.id());
                ASSERT_NE(entry, nullptr);
                const std::wstring_view name = entry->chunk(0).path();
                const std::string bytes = readFile(m_folder / std::u32string(name.begin(), name.end()));
                const auto digest = Utilities::Cryptography::computeSHA1(bytes.data(), bytes.size());
                EXPECT_EQ(asset.size(), bytes.size());
                EXPECT_THAT(std::vector(digest.ptr(), digest.ptr() + digest.size()),
                            testing::ElementsAreArray(asset.hashBuffer(), asset.hashBufferSize()));
            }
        }
    }

    Testing::TemporaryFolder m_root;
    const fs::path m_folder = m_root / "Livraison d'été";
    IMFPackager m_packager{wide(m_folder).c_str(), L"Creator", L"Issuer"};
    std::uint32_t m_trackFileCount = 0;
};

} // namespace Korvel::Delivery::Packaging
