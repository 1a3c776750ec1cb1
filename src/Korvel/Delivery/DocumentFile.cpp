/*
 * Turns a playlist, Output Profile List, Packing List or Asset Map into an XML file in the
 * delivery folder. The Kind that the constructor picks fixes the file name, the root element and
 * the schemas, and the later steps read them from there. The writer first checks the target with
 * requireReplaceable(), then stages the document beside it, describes the staged copy for the
 * Packing List, and commits the whole batch through putInPlace(). The folders are flushed after
 * that, when the new files already stand.
 */
#include "DocumentFile.h"

#include "AssetFile.h"

#include <Korvel/DataIO/FileDataSource.h>
#include <Korvel/DeliveryPath.h>
#include <Korvel/Log.h>
#include <Korvel/Metadata/Visitors/XMLSerializationVisitor.h>
#include <Korvel/Throw.h>
#include <Korvel/Utilities/Cryptography.h>
#include <Korvel/Utilities/SchemaHelper.h>
#include <Murel/Types/UUID.h>
#include <Quarn/DataIO/FileIO.h>
#include <Quarn/DataIO/Paths.h>
#include <Quarn/Utilities/StringHelper.h>
#include <Quarn/XML/FileStaging.h>
#include <Quarn/XML/RootElement.h>

#include <algorithm>
#include <filesystem>
#include <span>
#include <system_error>
#include <vector>

namespace Korvel::Delivery {

namespace fs = boost::filesystem;
namespace SchemaHelper = Utilities::SchemaHelper;
using namespace Metadata;
using Quarn::DataIO::BufferHolder;
using Quarn::DataIO::toWide;
using Quarn::Utilities::StringHelper::stringToWstring;
using Quarn::XML::XMLManager;

namespace {

[[noreturn]] void failToSerialize()
{
    KORVEL_THROW(IOError, L"Error occurred while trying to serialize an IdentifiableIMFObject into XML. "
                          L"Please see the logs for more details.");
}

/// Logs what it throws, so that the log tells what became of the files.
template <typename... Pieces>
[[noreturn]] void fail(const Pieces&... pieces)
{
    const std::wstring text = Quarn::compose(pieces...);
    KORVEL_LOG(ERROR, text);
    KORVEL_THROW(IOError, text);
}

// Takes the message of the code rather than what(), which for a filesystem_error can repeat the
// path that the caller names anyway.
std::wstring causeOf(const std::system_error& error) { return stringToWstring(error.code().message()); }

// The prefix "CPL" gives "CPL_", the Id as plain text, then ".xml". isPackedDocument() recognizes
// documents by this pattern, so a change here also changes which assets it finds by name.
std::wstring fileNameOf(const wchar_t* prefix, const Types::UUID& id)
{
    return Quarn::compose(prefix, L"_", Murel::Types::UUID(id.rawBuffer()).toString(Murel::Types::PLAIN_TEXT), L".xml");
}

} // namespace

struct DocumentFile::Kind {
    const wchar_t* m_shortName;
    const wchar_t* m_rootName;
    // Either empty or ending in a space, as stage() puts it straight before the root name.
    const wchar_t* m_ownerInLog;
    decltype(&SchemaHelper::assetMap_writeSchemas) m_schemas;
};

// Kinds are told apart by address, not by content, so a copy of one of these would be neither a
// playlist nor a Packing List to isPlaylist() and isPackingList().
const DocumentFile::Kind DocumentFile::PLAYLIST{L"CPL", L"CompositionPlaylist", L"",
                                                SchemaHelper::compositionPlaylist_writeSchemas};
const DocumentFile::Kind DocumentFile::OUTPUT_PROFILE_LIST{
    L"OPL", L"OutputProfileList", L"Interoperable Master Package's ", SchemaHelper::outputProfileList_writeSchemas};
const DocumentFile::Kind DocumentFile::PACKING_LIST{L"PKL", L"PackingList", L"Interoperable Master Package's ",
                                                    SchemaHelper::packingList_writeSchemas};
const DocumentFile::Kind DocumentFile::ASSET_MAP{L"AssetMap", L"AssetMap", L"IMF deliverable's ",
                                                 SchemaHelper::assetMap_writeSchemas};

DocumentFile::DocumentFile(const CPL::CompositionPlaylist& playlist, const fs::path& folder)
    : DocumentFile(PLAYLIST, playlist, folder)
{}

DocumentFile::DocumentFile(const OPL::OutputProfileList& list, const fs::path& folder)
    : DocumentFile(OUTPUT_PROFILE_LIST, list, folder)
{}

DocumentFile::DocumentFile(const PKL::PackingList& packingList, const fs::path& folder)
    : DocumentFile(PACKING_LIST, packingList, folder)
{}

DocumentFile::DocumentFile(const AM::AssetMap& assetMap, const fs::path& folder)
    : DocumentFile(ASSET_MAP, assetMap, folder)
{}

// The Asset Map has one fixed name, while the others carry their Id in theirs. m_name must stay
// declared before m_path, which is built from it.
DocumentFile::DocumentFile(const Kind& kind, const IdentifiableIMFObject& document, const fs::path& folder)
    : m_kind(kind), m_document(document), m_folder(folder),
      m_name(&kind == &ASSET_MAP ? ASSET_MAP_FILE_NAME : fileNameOf(kind.m_shortName, document.id())),
      m_path(folder / Quarn::DataIO::toPath(m_name))
{}

bool DocumentFile::isPackedDocument(const PKL::PackingListAsset& asset, const fs::path& file)
{
    if (asset.type() != PKL::AssetMimeType::TEXT_XML)
        return false;
    // The name is compared with one built from the asset's own Id, so a name made for another Id
    // does not match.
    const auto isNamedFor = [&](const Kind& kind) {
        return asset.originalFileName() && asset.originalFileName()->text() == fileNameOf(kind.m_shortName, asset.id());
    };
    if (isNamedFor(PLAYLIST) || isNamedFor(OUTPUT_PROFILE_LIST))
        return true;
    // Without a file there is only the name to go by, and that did not match, so the asset counts
    // as something else and stays listed.
    if (!isRegularFile(file))
        return false;

    const Quarn::XML::RootElement root = Quarn::XML::peekRootElement(file.native());
    // Goes through the schemas for reading, not those in Kind, which are for writing, so a
    // document in any namespace that can be read is recognized.
    const auto isItsSchema = [&](const auto& schema) { return root.m_namespace == schema.targetNamespace; };
    return (root.m_localName == PLAYLIST.m_rootName || root.m_localName == OUTPUT_PROFILE_LIST.m_rootName) &&
           std::ranges::any_of(SchemaHelper::all_readSchemas(), isItsSchema);
}

void DocumentFile::requireReplaceable() const
{
    // A link that stays within the delivery gets the same check as a plain file. An empty cause
    // means that the file can be replaced.
    const bool isLink = Quarn::DataIO::behindLinks(m_path).native() != m_path.native();
    const std::string cause = isLink && !leadsIntoDelivery(m_path, m_folder)
                                  ? "it is a link that leads out of the delivery folder, or nowhere"
                                  : Quarn::DataIO::whyNotReplaceable(m_path.native());
    if (!cause.empty())
        fail(L"Couldn't write '", toWide(m_path), L"': ", stringToWstring(cause), L". No file has changed.");
}

// Serializes afresh on each call, so the bytes reflect the document as it is now and not as it was
// staged.
std::string DocumentFile::content() const
{
    const BufferHolder bytes = XMLManager::saveToBuffer(*toDOM(), true);
    if (bytes.empty())
        failToSerialize();
    return {bytes.ptr(), bytes.ptr() + bytes.size()};
}

fs::path DocumentFile::stage(Quarn::DataIO::FileReplacement& replacement) const
{
    // Built before anything is staged, so a document that cannot be serialized fails without
    // touching the folder.
    const auto document = toDOM();
    const std::wstring path = toWide(m_path);
    KORVEL_LOG(INFO, L"Serializing ", m_kind.m_ownerInLog, m_kind.m_rootName, L" to '", path, L"'.");
    // The second test covers a path staged earlier in the same batch, such as a playlist held by
    // two packages, whose file may not be on disk yet.
    if (isRegularFile(m_path) || replacement.replaces(m_path.native()))
        KORVEL_LOG(WARN, m_kind.m_shortName, L" file already exists. Overwriting it.");
    const fs::path written = Quarn::XML::stageFile(*document, path.c_str(), true, replacement);
    if (written.empty())
        failToSerialize();
    return written;
}

// The digest and the size come from the staged copy, because until the commit the final path has
// no file or still the former one. The asset is nevertheless given the final name, which the copy
// takes on once it is in place.
Core::KorvelPtr<PKL::PackingListAsset> DocumentFile::newPackingListAsset(const fs::path& written) const
{
    DataIO::FileDataSource source(toWide(written).c_str());
    const BufferHolder digest = Utilities::Cryptography::computeSHA1(source);
    const std::uint64_t size = Quarn::DataIO::FileIO::file_size(toWide(written));
    Core::KorvelPtr<PKL::PackingListAsset> asset = new PKL::PackingListAsset(
        digest.ptr(), digest.size(), size, PKL::AssetMimeType::TEXT_XML, PKL::HASH_ALGORITHM_SHA1);
    asset->setId(id());
    asset->setOriginalFileName(m_name.c_str());
    return asset;
}

Core::KorvelPtr<AM::AssetMapAsset> DocumentFile::newAssetMapAsset() const
{
    // The bare file name is enough as the path, since the constructor puts each document directly
    // in the folder.
    Core::KorvelPtr<AM::AssetMapAsset> asset = new AM::AssetMapAsset(m_name.c_str());
    asset->setId(id());
    if (isPackingList())
        asset->setPackingList(true);
    return asset;
}

namespace {

// Paths a and b give "'a', 'b'", and no paths give "none", so the message in putInPlace() reads
// well when nothing was placed.
std::wstring listOf(std::span<const std::string> paths)
{
    std::wstring list;
    for (const std::string& path : paths)
        list += Quarn::compose(list.empty() ? L"'" : L", '", toWide(path), L"'");
    return list.empty() ? L"none" : list;
}

} // namespace

void putInPlace(Quarn::DataIO::FileReplacement& replacement)
{
    try {
        replacement.commit();
    } catch (const std::system_error& error) {
        const std::vector<std::string> paths = replacement.paths();
        // The first placedCount() paths are in place and the rest are not. With three paths and a
        // count of 1, the first is placed, the second is named as the one that failed, and the
        // second and third are listed as unchanged. front() needs at least one path left over.
        const std::span<const std::string> placed(paths.data(), replacement.placedCount());
        const std::span<const std::string> unplaced = std::span(paths).subspan(placed.size());
        fail(L"Couldn't put '", toWide(unplaced.front()), L"' in place: ", causeOf(error), L". In place: ",
             listOf(placed), L". As they were: ", listOf(unplaced),
             L". Once the cause is gone, packaging again with this IMFPackager completes the delivery.");
    }
}

// DeliveryWriter::write() calls this outside its rollback, so a failure here leaves the new Asset
// Map entries in, matching the files that are already in place.
void flushFolders(Quarn::DataIO::FileReplacement& replacement)
{
    try {
        replacement.flush();
    } catch (const std::filesystem::filesystem_error& error) {
        fail(L"Couldn't flush the folder '", toWide(error.path1().native()), L"': ", causeOf(error),
             L". Every document is in place, but a power cut may lose some of them.");
    }
}

Quarn::XML::DOMDocument_ptr DocumentFile::toDOM() const
{
    Visitors::XMLSerializationVisitor visitor(m_kind.m_rootName, m_kind.m_schemas());
    m_document.accept(visitor);
    return visitor.document();
}

} // namespace Korvel::Delivery
