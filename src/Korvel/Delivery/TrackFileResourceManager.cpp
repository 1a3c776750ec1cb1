/*
 * Registers the track files of a delivery. A path is first made relative to the target folder and
 * checked as a URI; then the file is read, and the result goes into the Asset Map and into two
 * maps, one keyed by path and one by track file Id. A path met again is answered from the first
 * map without a second read. requireUnchanged later compares the files on disk with the stamps
 * taken at registration. The Asset Map is held by reference and must outlive the manager.
 */
#include "TrackFileResourceManager.h"

#include "MXFTrackFileExtractor.h"

#include <Korvel/DeliveryPath.h>
#include <Korvel/Throw.h>
#include <Quarn/DataIO/Paths.h>
#include <Quarn/XML/UTF16.h>
#include <Quarn/XML/XercesShare.h>

#include <boost/filesystem/operations.hpp>
#include <xercesc/util/XMLChar.hpp>
#include <xercesc/validators/datatype/DatatypeValidatorFactory.hpp>
#include <xercesc/validators/schema/SchemaSymbols.hpp>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

#include <sys/stat.h>

namespace Korvel::Delivery {

namespace fs = boost::filesystem;
using namespace Metadata;
using Quarn::DataIO::toPath;
using Quarn::DataIO::toWide;

namespace {

/// What follows the nearest ancestor that is the folder, under whatever name. Without one, the whole absolute path.
fs::path partBelow(const fs::path& folder, const fs::path& absolutePath)
{
    // Climbs from the path towards the root and gathers the names it passes. For folder /d and
    // path /d/a/b.mxf, part grows from b.mxf to a/b.mxf, and is returned once the ancestor is /d.
    // The loop relies on boost, where the root's parent is empty; std::filesystem returns the root
    // itself there, and the loop would not end.
    fs::path part;
    for (fs::path ancestor = absolutePath; !ancestor.empty(); ancestor = ancestor.parent_path()) {
        // Compares the folders themselves and not their spelling, so a target reached through a
        // link still matches.
        if (fs::equivalent(ancestor, folder))
            return part;
        // Joining a name to an empty part could leave a trailing separator, so the first name is
        // taken alone.
        part = part.empty() ? ancestor.filename() : ancestor.filename() / part;
    }
    return absolutePath;
}

/// Asks the very validator that will judge the text when the Asset Map is loaded.
bool isAnyURI(const std::wstring& text)
{
    using namespace xercesc;

    // The parser's part comes first: it refuses what is no XML character, and collapses white space.
    const auto isXMLCharacter = [](wchar_t code) {
        // XMLCh has 16 bits. A larger code would be cut by the cast, 0x10000 to 0, and wrongly
        // refused, so it passes without the question.
        return code > 0xFFFF || XMLChar1_0::isXMLChar(static_cast<XMLCh>(code));
    };
    if (!std::all_of(text.begin(), text.end(), isXMLCharacter))
        return false;
    const Quarn::XML::XercesShare share;
    std::u16string units = Quarn::XML::toUTF16(text.c_str());
    // This works in place and may end the text at an earlier null while units keeps its size, so
    // the validator is given c_str() and reads up to that null.
    XMLString::collapseWS(units.data());

    try {
        // The validator reports a bad value by throwing, so reaching the next line is the positive
        // answer.
        DatatypeValidatorFactory::getBuiltInRegistry()->get(SchemaSymbols::fgDT_ANYURI)->validate(units.c_str());
        return true;
    } catch (const XMLException&) {
        return false;
    }
}

// Gives each caller an object of its own, so that changes to it do not reach the register. The
// model must have a hash algorithm and an edit rate, as both are dereferenced here.
Core::KorvelPtr<CPL::TrackFileResource> newResourceLike(const CPL::TrackFileResource& model)
{
    Core::KorvelPtr<CPL::TrackFileResource> resource =
        new CPL::TrackFileResource(model.intrinsicDuration(), model.sourceEncoding(), model.trackFileId());
    resource->setHash(model.hashBuffer(), model.hashBufferSize());
    resource->setHashAlgorithm(model.hashAlgorithm()->c_str());
    resource->setEditRate(*model.editRate());
    return resource;
}

} // namespace

TrackFileResourceManager::TrackFileResourceManager(AM::AssetMap& assetMap, fs::path target)
    : m_assetMap(assetMap), m_target(std::move(target))
{}

Core::KorvelPtr<CPL::TrackFileResource> TrackFileResourceManager::registerTrackFileResource(const wchar_t* path)
{
    // Absolute and relative spellings meet in one key: with target /d, both /d/a.mxf and a.mxf
    // give a.mxf.
    const fs::path relativePath = relativePathOf(path);
    const std::wstring chunkPath = toWide(relativePath);
    if (const auto known = m_byPath.find(chunkPath); known != m_byPath.end())
        return newResourceLike(*known->second.m_data.resource);

    if (!isAnyURI(chunkPath))
        KORVEL_THROW(InvalidValue, L"Specified track file resource path '", chunkPath,
                     L"' cannot stand in an AssetMap, as it is not a valid xs:anyURI.");

    // Taken before the read, so a file that changes while it is read no longer fits its stamp. A
    // stamp taken afterwards would hide such a change.
    const std::optional<Stamp> stamp = stampOf(m_target / relativePath);
    const TrackFileResourceData data = createMXFTrackFileResourceData(m_target / relativePath, relativePath);
    const auto resource = newResourceLike(*data.resource);

    // Nothing can be taken out of the Asset Map again, so whatever needs memory comes first. Merging needs none.
    decltype(m_byPath) byPath{{chunkPath, {data, stamp}}};
    decltype(m_byId) byId{{resource->trackFileId(), data}};
    // The last step that can refuse the file. The merges after it only move nodes that are already
    // allocated.
    enterInAssetMap(resource->trackFileId(), chunkPath);
    m_byPath.merge(byPath);
    m_byId.merge(byId);
    return resource;
}

// The pointer leads into the map and survives later registrations, as std::map does not move its
// nodes.
const TrackFileResourceData* TrackFileResourceManager::find(const Types::UUID& trackFileId) const
{
    const auto entry = m_byId.find(trackFileId);
    return entry == m_byId.end() ? nullptr : &entry->second;
}

void TrackFileResourceManager::requireUnchanged() const
{
    for (const auto& [chunkPath, file] : m_byPath) {
        const fs::path path = m_target / toPath(chunkPath);
        const std::optional<Stamp> stamp = stampOf(path);
        // Two empty stamps are equal, so without the first test a file that was missing then and
        // is missing now would pass.
        if (!stamp || stamp != file.m_stamp)
            KORVEL_THROW(InvalidState, L"The track file '", toWide(path),
                         L"' has changed or gone since it was registered.");
    }
}

/// Empty for a path that leads nowhere.
std::optional<TrackFileResourceManager::Stamp> TrackFileResourceManager::stampOf(const fs::path& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        // errno is read at once, before another call can overwrite it. Only if requireExamined
        // returns does the path count as leading nowhere.
        Quarn::DataIO::requireExamined(path, {errno, std::generic_category()});
        return std::nullopt;
    }
#ifdef __APPLE__
    const timespec& modified = status.st_mtimespec;
#else
    const timespec& modified = status.st_mtim;
#endif
    return Stamp{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
                 static_cast<std::uint64_t>(status.st_size), modified.tv_sec, modified.tv_nsec};
}

fs::path TrackFileResourceManager::relativePathOf(const wchar_t* path) const
{
    fs::path relativePath = toPath(path);
    // A path without a root directory is taken as relative to the target already, not to the
    // working directory. An empty target means the working directory.
    if (relativePath.has_root_directory())
        relativePath = partBelow(m_target.empty() ? "." : m_target, relativePath);
    if (!staysInsideDelivery(relativePath))
        KORVEL_THROW(InvalidValue, L"Specified track file resource path '", path,
                     L"' is not contained by the delivery target path '", toWide(m_target), L"'.");
    return relativePath;
}

void TrackFileResourceManager::enterInAssetMap(const Types::UUID& trackFileId, const std::wstring& chunkPath)
{
    const AM::AssetMapAsset* existing = m_assetMap.find(trackFileId);
    if (!existing) {
        const Core::KorvelPtr<AM::AssetMapAsset> asset = new AM::AssetMapAsset(chunkPath.c_str());
        // The Id must be set before the append, because the Asset Map indexes the asset by the Id
        // it has at that moment.
        asset->setId(trackFileId);
        m_assetMap.appendAsset(asset);
    } else if (existing->chunkCount() != 1) {
        KORVEL_THROW(InvalidState, L"Attempting to add duplicated Asset with Id '", trackFileId,
                     L" having different chunk count.");
    } else if (existing->chunk(0).path() != chunkPath) {
        KORVEL_THROW(InvalidState, L"Attempting to add duplicated Asset with Id '", trackFileId,
                     L" having different source paths: Existing - '", existing->chunk(0).path(), L"'; New - '",
                     chunkPath, L"'.");
    }
}

} // namespace Korvel::Delivery
