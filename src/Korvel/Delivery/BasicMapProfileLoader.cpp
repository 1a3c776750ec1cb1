/*
 * Loads a delivery by way of its Asset Map. The constructor locates the map and has a
 * DeliveryReader parse it, then asks the reader for a package for each entry marked as a packing
 * list. The reader checks the XML assets of that list against their hashes, parses them and
 * attaches the playlists and the output profile list to the package. Its caches live only as long
 * as the constructor runs; the map, the packages and the packager stay in Impl. The Asset Map must
 * be loaded first, as assets are looked up in it by Id.
 */
#include <Korvel/Delivery/BasicMapProfileLoader.h>

#include "AssetFile.h"

#include <Korvel/DeliveryPath.h>
#include <Korvel/ItemList.h>
#include <Korvel/LetterCase.h>
#include <Korvel/Log.h>
#include <Korvel/Metadata/CPL/CompositionPlaylist.h>
#include <Korvel/Metadata/OPL/OutputProfileList.h>
#include <Korvel/Metadata/PKL/Constants.h>
#include <Korvel/Metadata/PKL/PackingList.h>
#include <Korvel/ReadObject.h>
#include <Korvel/SanityCheck/ValidatorRegistry.h>
#include <Korvel/Throw.h>
#include <Korvel/Utilities/Cryptography.h>
#include <Korvel/Utilities/SchemaHelper.h>
#include <Quarn/DataIO/FileHandler.h>
#include <Quarn/DataIO/Paths.h>
#include <Quarn/Utilities/PathUtils.h>
#include <Quarn/XML/XMLManager.h>
#include <Quarn/XML/XMLUtils.h>

#include <map>
#include <optional>
#include <utility>

#include <sys/stat.h>

namespace Korvel::Delivery {

using namespace Metadata;
using namespace Quarn::DataIO;
using namespace Quarn::XML;
using Core::KorvelPtr;
using SanityCheck::SanityCheckListener;
using SanityCheck::ValidatorRegistry;

namespace {

std::wstring join(const std::wstring& folder, const std::wstring& path)
{
    return toWide(toPath(folder) / toPath(path));
}

/// The same for all the names of one file. Not every file system numbers its files, but one with hard links does.
std::string keyOf(const std::wstring& path)
{
    // Resolving symbolic links cannot show that two hard links are one file, so a link count above
    // 1 switches to device and file number, such as "5:77". If stat() fails, the path decides.
    if (struct stat status{}; ::stat(toPath(path).c_str(), &status) == 0 && status.st_nlink > 1)
        return std::to_string(status.st_dev) + ':' + std::to_string(status.st_ino);
    return identityOf(toPath(path));
}

struct Location {
    // Empty if the Asset Map was given as a bare file name; DeliveryReader makes that the current
    // folder.
    std::wstring m_folder;
    std::wstring m_assetMap;
};

Location locate(const wchar_t* path)
{
    if (Quarn::Utilities::PathUtils::isURL(path))
        KORVEL_THROW(NotImplemented, L"BasicMapProfileLoader doesn't support handling File URLs.");
    // A path that does not end in the Asset Map's name, in whatever case, is taken for the
    // delivery folder.
    if (upperCased(toWide(toPath(path).filename())) != upperCased(ASSET_MAP_FILE_NAME))
        return {path, join(path, ASSET_MAP_FILE_NAME)};

    // Any spelling finds the Asset Map, also where the file system minds the case.
    const std::wstring folder = toWide(toPath(path).parent_path());
    // The usual spelling steps in only if it exists and the given one does not. If neither does,
    // the given path stays, and the later error names what the caller passed.
    const std::wstring usual = join(folder, ASSET_MAP_FILE_NAME);
    return {folder, !FileIO::exists(path) && FileIO::exists(usual) ? usual : path};
}

void openDocument(FileHandler& file, const std::wstring& path)
{
    refuseSpecialFile(toPath(path));
    file.open(path.c_str(), FileIO::ReadOnly);
}

// Reads from where the file stands, so it expects one that was just opened.
BufferHolder contentOf(FileHandler& file)
{
    BufferHolder bytes(file.size());
    file.read(bytes.ptr(), bytes.size());
    return bytes;
}

/// The file of an XML asset. However often it is listed, it is read once, and parsed when a listing has its hash.
struct XMLFile {
    BufferHolder m_bytes; // until they are parsed
    BufferHolder m_sha1;
    std::optional<std::wstring> m_rootName; // from then on; empty if they were refused
    // At most one of these two is set, depending on the root's name, and each package that lists
    // the file shares the object.
    KorvelPtr<CPL::CompositionPlaylist> m_playlist;
    KorvelPtr<OPL::OutputProfileList> m_outputProfileList;
};

/// Logs a mismatch.
bool checkHash(const PKL::PackingListAsset& asset, const BufferHolder& sha1)
{
    // An asset with a hash of another algorithm passes, as there is nothing computed to compare it
    // with.
    if (!usesSHA1(asset) || hasHash(asset, sha1))
        return true;
    KORVEL_LOG(ERROR, L"Skipping PackingList Asset with Id '", asset.id(),
               L"' as its SHA-1 hash sum doesn't match the computed one: ",
               Quarn::Utilities::StringHelper::encodeBase64(sha1.ptr(), sha1.size()));
    return false;
}

KorvelPtr<AM::Chunk> cloneChunk(const AM::Chunk& chunk)
{
    // The optional fields arrive as pointers. One that is null is not set, so that the clone lacks
    // it too.
    KorvelPtr<AM::Chunk> clone(new AM::Chunk(chunk.path()));
    if (chunk.volumeIndex())
        clone->setVolumeIndex(*chunk.volumeIndex());
    if (chunk.offset())
        clone->setOffset(*chunk.offset());
    if (chunk.length())
        clone->setLength(*chunk.length());
    return clone;
}

// The packager gets assets and chunks of its own, so a change to its Asset Map leaves the loaded
// one, which assetMap() returns, as it was read.
KorvelPtr<AM::AssetMapAsset> cloneAsset(const AM::AssetMapAsset& asset)
{
    KorvelPtr<AM::AssetMapAsset> clone(new AM::AssetMapAsset);
    clone->setId(asset.id());
    if (asset.annotationText())
        clone->setAnnotationText(*asset.annotationText());
    if (asset.packingList())
        clone->setPackingList(*asset.packingList());
    for (std::size_t i = 0; i < asset.chunkCount(); ++i)
        clone->appendChunk(cloneChunk(asset.chunk(i)));
    return clone;
}

/// Reads the documents of one delivery. A file that is named again yields the same objects, so that the work stays in
/// proportion to the bytes in the folder.
class DeliveryReader {
public:
    // Members are initialised in the order of their declaration, and m_assetMap must stay behind
    // m_folder and m_listener: loading it already hands the folder to the validators and failures
    // to the listener.
    DeliveryReader(const Location& location, SanityCheckListener* listener)
        : m_folder(location.m_folder.empty() ? L"." : location.m_folder), m_listener(listener),
          m_assetMap(loadAsset<AM::AssetMap>(location.m_assetMap))
    {}

    const std::wstring& folder() const { return m_folder; }
    const KorvelPtr<AM::AssetMap>& assetMap() const { return m_assetMap; }
    KorvelPtr<InteroperableMasterPackage> loadPackage(const AM::AssetMapAsset& entry);

private:
    void loadXMLAsset(const PKL::PackingListAsset& asset, InteroperableMasterPackage& package);
    DOMDocument_ptr parseUnlessKnown(XMLFile& file, const Types::UUID& id) const;
    XMLFile* readXMLFile(const Types::UUID& id);

    template <typename Document>
    KorvelPtr<Document> loadAsset(const std::wstring& path) const;

    DOMDocument_ptr parse(const BufferHolder& document) const;
    BufferHolder sanityCheck(const BufferHolder& document) const;

    std::wstring m_folder;
    SanityCheckListener* m_listener;
    KorvelPtr<AM::AssetMap> m_assetMap;
    std::map<std::string, KorvelPtr<InteroperableMasterPackage>> m_packagesByFile;
    // Owns the files to which m_xmlFilesById points. A map leaves its elements in place when
    // others are added; a container that moved them would leave those pointers dangling.
    std::map<std::string, XMLFile> m_xmlFiles;
    std::map<Types::UUID, XMLFile*> m_xmlFilesById; // null for an asset that cannot be had
};

// Stricter than readXMLFile(): a packing list that leaves the folder, is missing or cannot be
// parsed ends the whole load with an exception, while such an XML asset is logged and skipped.
KorvelPtr<InteroperableMasterPackage> DeliveryReader::loadPackage(const AM::AssetMapAsset& entry)
{
    KORVEL_ENFORCE(InvalidElement, entry.chunkCount() == 1, "pklAsset -> chunkCount () == 1",
                   L"AssetMap's PackingList asset shall have a single chunk.");
    const wchar_t* path = entry.chunk(0).path();
    if (!staysInsideDelivery(toPath(path)))
        KORVEL_THROW(InvalidValue, L"PackingList path '", path, L"' leaves the delivery folder '", m_folder, L"'.");

    // A reference to the map's slot, which is null on first sight and is filled through it below.
    // Two entries that name one file thus get the same package.
    KorvelPtr<InteroperableMasterPackage>& package = m_packagesByFile[keyOf(join(m_folder, path))];
    if (package)
        return package;

    const auto packingList = loadAsset<PKL::PackingList>(join(m_folder, path));
    package.reset(new InteroperableMasterPackage(packingList));
    package->setReadOnly(true);
    for (std::size_t i = 0; i < packingList->assetCount(); ++i) {
        // Assets of other types are not opened; they stay mere listings in the packing list.
        if (packingList->asset(i).type() == PKL::AssetMimeType::TEXT_XML)
            loadXMLAsset(packingList->asset(i), *package);
    }
    return package;
}

void DeliveryReader::loadXMLAsset(const PKL::PackingListAsset& asset, InteroperableMasterPackage& package)
{
    const Types::UUID& id = asset.id();
    // A null result is stored as well, so an asset that cannot be had is looked for and logged
    // once, however many listings repeat its Id.
    if (!m_xmlFilesById.contains(id))
        m_xmlFilesById[id] = readXMLFile(id);
    XMLFile* file = m_xmlFilesById[id];
    // The hash is compared for each listing, not once per file, as two listings of one file may
    // state different hashes. One that mismatches is skipped without keeping the others from
    // loading.
    if (!file || !checkHash(asset, file->m_sha1))
        return;

    // Null has two meanings here: the file was parsed for an earlier listing, or the parser
    // refused it. The root's name tells them apart, being empty only after a refusal.
    const DOMDocument_ptr document = parseUnlessKnown(*file, id);
    if (file->m_rootName == L"CompositionPlaylist") {
        // Without a new document the playlist from the earlier listing is used again.
        if (document)
            file->m_playlist = readObject<CPL::CompositionPlaylist>(*document->getDocumentElement());
        package.appendCompositionPlaylist(file->m_playlist);
    } else if (file->m_rootName == L"OutputProfileList") {
        // Tested before the document is read. As the test asks only whether the package has a
        // list, the same file listed twice in one package also ends the load.
        if (package.outputProfileList())
            KORVEL_THROW(InvalidElement, L"Loaded PackingList asset with Id '", id,
                         L"' contains more than 1 OutputProfileList.");
        if (document)
            file->m_outputProfileList = readObject<OPL::OutputProfileList>(*document->getDocumentElement());
        package.setOutputProfileList(file->m_outputProfileList);
    } else if (file->m_rootName->empty()) {
        // A document that was refused costs only this asset; the rest of the package still loads.
        KORVEL_LOG(ERROR, L"Failed to load PackingList XML asset with Id '", id, L"'.");
    } else {
        KORVEL_LOG(WARN, L"Skipping PackingList Asset with Id '", id, L"' as it has unsupported '", *file->m_rootName,
                   L"' root element.");
    }
}

/// Notes the root's name, and returns the document the first time only.
DOMDocument_ptr DeliveryReader::parseUnlessKnown(XMLFile& file, const Types::UUID& id) const
{
    if (file.m_rootName)
        return nullptr;
    // Set to an empty name before parsing, so that a file that is refused counts as known and is
    // not tried again. The bytes are handed over in the next line, and the entry does not keep
    // them.
    file.m_rootName.emplace();
    DOMDocument_ptr document = parse(std::exchange(file.m_bytes, {}));
    if (!document)
        return nullptr;
    // A document that parses but has no root ends the load, unlike one that the parser refuses.
    const xercesc::DOMElement* root = document->getDocumentElement();
    if (!root)
        KORVEL_THROW(InvalidElement, L"Loaded PackingList XML asset with Id '", id, L"' doesn't have a root element.");
    file.m_rootName = XMLUtils::fromXMLString(root->getLocalName());
    return document;
}

/// Logs why an asset cannot be had.
XMLFile* DeliveryReader::readXMLFile(const Types::UUID& id)
{
    // Null tells the caller to skip the asset: its Id is unknown, its path leaves the folder, or
    // its file is missing or does not open. A number of chunks other than one throws instead.
    const AM::AssetMapAsset* entry = m_assetMap->find(id);
    if (!entry) {
        KORVEL_LOG(ERROR, L"AssetMap doesn't contain an Asset with Id '", id,
                   L"' referenced from the PackingList Asset.");
        return nullptr;
    }
    KORVEL_ENFORCE(InvalidElement, entry->chunkCount() == 1, "assetMapAsset.chunkCount () == 1",
                   L"PackingList's asset shall have a single chunk.");

    const wchar_t* relativePath = entry->chunk(0).path();
    if (!staysInsideDelivery(toPath(relativePath))) {
        KORVEL_LOG(ERROR, L"Skipping PackingList Asset with Id '", id, L"' as its path '", relativePath,
                   L"' leaves the delivery folder '", m_folder, L"'.");
        return nullptr;
    }
    const std::wstring path = join(m_folder, relativePath);
    if (!FileIO::exists(path)) {
        KORVEL_LOG(ERROR,
                   L"Couldn't find AssetMap's asset referenced from the PackingList having relative-path reference '",
                   relativePath, L"' from the absolute path '", m_folder, L"'.");
        return nullptr;
    }

    // Different Ids may lead to one file. The second then gets the entry of the first, with its
    // hash and whatever was parsed from it, and nothing is read.
    const std::string identity = keyOf(path);
    if (const auto known = m_xmlFiles.find(identity); known != m_xmlFiles.end())
        return &known->second;

    FileHandler file;
    // Covers the refusal of a pipe or a folder as well, since openDocument() reports that as an
    // IOError too. Reading comes after the block, so an exception from there ends the load.
    try {
        openDocument(file, path);
    } catch (const Exceptions::IOError& error) {
        KORVEL_LOG(ERROR, L"Failed to open AssetMap asset '", path, L"'. Error returned: ", error.what());
        return nullptr;
    }
    const BufferHolder bytes = contentOf(file);
    // The hash is that of the bytes on the disk, taken before a validator may repair them. The
    // members not listed start out empty, which marks the file as not parsed.
    return &(m_xmlFiles[identity] = {bytes, Utilities::Cryptography::computeSHA1(bytes.ptr(), bytes.size())});
}

/// Loads one of the documents without which there is no delivery.
template <typename Document>
KorvelPtr<Document> DeliveryReader::loadAsset(const std::wstring& path) const
{
    // Tested apart from opening so that a missing document is NotFound, while one that is there
    // but does not parse is an IOError.
    if (!FileIO::exists(path))
        KORVEL_THROW(NotFound, L"Couldn't find Asset at '", path, L"'.");
    FileHandler file;
    openDocument(file, path);
    const DOMDocument_ptr document = parse(contentOf(file));
    if (!document)
        KORVEL_THROW(IOError, L"Couldn't load Asset XML document '", path, L"'.");
    if (!document->getDocumentElement())
        KORVEL_THROW(IOError, L"Couldn't parse Asset XML document '", path, L"'.");
    return readObject<Document>(*document->getDocumentElement());
}

DOMDocument_ptr DeliveryReader::parse(const BufferHolder& document) const
{
    // Validators run only if there is a listener to decide on what they find.
    const BufferHolder bytes = m_listener ? sanityCheck(document) : document;
    return XMLManager::loadFromMemory(bytes.ptr(), bytes.size(), Utilities::SchemaHelper::all_readSchemas());
}

/// Returns the result of the first repair that the listener asks for, or else the document.
BufferHolder DeliveryReader::sanityCheck(const BufferHolder& document) const
{
    KORVEL_LOG(DEBUG, L"SanityCheckListener provided. Going through registered validators.");
    // They run in the order of the registry, each on the document as it was read. If the second of
    // three finds an issue and its repair is accepted, the third does not run; if it is declined,
    // the third does.
    for (std::size_t i = 0; i < ValidatorRegistry::validatorFactories(); ++i) {
        const auto validator = ValidatorRegistry::validatorFactoryAt(i)->createValidator(m_folder.c_str(), document);
        KORVEL_ENFORCE(InvalidValue, validator, "validator.get () != nullptr",
                       L"A ValidatorFactory made no Validator.");
        if (!validator->check())
            continue;

        KORVEL_LOG(WARN, L"Validator detected issue in the XML document being loaded: ", validator->failureMessage());
        // A listener that leaves this alone declines the repair, and loading goes on with the
        // document as it is.
        bool fix = false;
        m_listener->onValidationFailure(*validator, fix);
        if (fix) {
            KORVEL_LOG(INFO, L"Fix requested for failed validation. Attempting fix: ", validator->fixDescription());
            return validator->fix();
        }
    }
    return document;
}

} // namespace

// The map is the one that was parsed, while the packager holds clones of its assets. The packages
// are the same objects in both places.
struct BasicMapProfileLoader::Impl {
    KorvelPtr<AM::AssetMap> m_assetMap;
    KorvelPtr<IMFPackager> m_packager;
    ItemList<KorvelPtr<InteroperableMasterPackage>> m_packages{L"Basic Map Profile Loader", L"IMPs"};
};

BasicMapProfileLoader::BasicMapProfileLoader(const wchar_t* path, SanityCheckListener* listener)
{
    // A null path throws before anything is touched. The reader is local, so its caches go when
    // the constructor ends, and what was loaded lives on through the shared pointers.
    DeliveryReader reader(locate(requireText(path)), listener);
    const AM::AssetMap& assetMap = *reader.assetMap();
    const KorvelPtr<IMFPackager> packager(
        new IMFPackager(reader.folder().c_str(), assetMap.creator(), assetMap.issuer()));
    m_impl.reset(new Impl{reader.assetMap(), packager});

    packager->assetMap().setVolumeCount(assetMap.volumeCount());
    for (std::size_t i = 0; i < assetMap.assetCount(); ++i) {
        packager->assetMap().appendAsset(cloneAsset(assetMap.asset(i)));
        if (isPackingList(assetMap.asset(i)))
            m_impl->m_packages.push_back(reader.loadPackage(assetMap.asset(i)));
    }
    // A separate loop, so that the packager's Asset Map has all its entries before the first
    // package joins, wherever in the map the packing lists stand.
    for (const auto& package : m_impl->m_packages)
        packager->appendInteroperableMasterPackage(package);
}

// Defined here because Impl is complete only in this file, and deleting it needs the full type.
BasicMapProfileLoader::~BasicMapProfileLoader() = default;

KorvelPtr<AM::AssetMap> BasicMapProfileLoader::assetMap() { return m_impl->m_assetMap; }
std::size_t BasicMapProfileLoader::interoperableMasterPackageCount() const { return m_impl->m_packages.size(); }

KorvelPtr<InteroperableMasterPackage> BasicMapProfileLoader::interoperableMasterPackage(std::size_t index)
{
    return m_impl->m_packages.at(index);
}

KorvelPtr<IMFPackager> BasicMapProfileLoader::imfPackager() { return m_impl->m_packager; }

} // namespace Korvel::Delivery
