#include "CaseMismatches.h"

#include <Korvel/DeliveryPath.h>
#include <Korvel/LetterCase.h>
#include <Korvel/Log.h>
#include <Quarn/DataIO/Paths.h>

#include <boost/filesystem/directory.hpp>
#include <boost/filesystem/operations.hpp>

#include <map>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace Korvel::SanityCheck::Validators {

namespace fs = boost::filesystem;
using Quarn::DataIO::realPath;
using Quarn::DataIO::toPath;
using Quarn::DataIO::toWide;

namespace {

/// The files of one folder. Only a listing tells their names: a file system that ignores case answers to any spelling.
class Listing {
public:
    explicit Listing(const fs::path& folder)
    {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            try {
                add(toWide(entry.path().filename()), entry);
            } catch (const std::range_error&) {
                // No Asset Map can mean a name that is not UTF-8.
            }
        }
    }

    /// Keeps the file with exactly that name from being claimed under another.
    void reserve(const std::wstring& name) { m_reserved.insert(name); }

    /// Hands out, once, the other spellings of a name that is missing.
    std::vector<std::wstring> claimOtherSpellings(const std::wstring& name)
    {
        if (m_names.contains(name))
            return {};
        auto spellings = std::exchange(m_unclaimed[upperCased(name)], {});
        std::erase_if(spellings, [&](const std::wstring& spelling) { return m_reserved.contains(spelling); });
        return spellings;
    }

private:
    void add(const std::wstring& name, const fs::directory_entry& entry)
    {
        m_names.insert(name);
        if (boost::system::error_code ignored; !fs::is_directory(entry.status(ignored)))
            m_unclaimed[upperCased(name)].push_back(name);
    }

    std::unordered_set<std::wstring> m_names;
    std::unordered_set<std::wstring> m_reserved;
    std::unordered_map<std::wstring, std::vector<std::wstring>> m_unclaimed; // by their name in capitals
};

/// A chunk's path, split after its last slash.
struct ChunkPath {
    ChunkPath(const std::wstring& path)
        : m_folder(path.substr(0, path.rfind(L'/') + 1)), m_name(path.substr(m_folder.size()))
    {}

    std::wstring m_folder;
    std::wstring m_name;
};

/// The folders of a delivery, each listed once however many ways lead to it.
class DeliveryFolders {
public:
    explicit DeliveryFolders(fs::path delivery) : m_delivery(std::move(delivery)) {}

    void reserve(const std::wstring& path)
    {
        if (Listing* listing = listingAround(path))
            listing->reserve(ChunkPath(path).m_name);
    }

    void claimOtherSpellings(const std::wstring& path, CaseMismatches& mismatches)
    {
        if (Listing* listing = listingAround(path)) {
            const ChunkPath parts(path);
            for (const std::wstring& spelling : listing->claimOtherSpellings(parts.m_name))
                mismatches.push_back({(parts.m_folder + spelling).c_str(), path.c_str()});
        }
    }

private:
    /// Null for a path that leaves the delivery, by its text or through a link, or whose folder does not exist.
    Listing* listingAround(const std::wstring& path)
    {
        if (!staysInsideDelivery(toPath(path)))
            return nullptr;
        const auto [known, isNew] = m_byText.try_emplace(ChunkPath(path).m_folder, nullptr);
        const fs::path folder = m_delivery / toPath(known->first);
        if (isNew && fs::is_directory(folder) && leadsIntoDelivery(folder, m_delivery))
            known->second = &m_byRealPath.try_emplace(realPath(folder).native(), folder).first->second;
        return known->second;
    }

    fs::path m_delivery;
    std::map<std::string, Listing> m_byRealPath;
    std::map<std::wstring, Listing*> m_byText;
};

} // namespace

CaseMismatches findCaseMismatches(const fs::path& delivery, const Metadata::AM::AssetMap& assetMap)
{
    DeliveryFolders folders(delivery);
    folders.reserve(ASSET_MAP_FILE_NAME);
    for (std::size_t i = 0; i < assetMap.assetCount(); ++i) {
        for (std::size_t chunk = 0; chunk < assetMap.asset(i).chunkCount(); ++chunk)
            folders.reserve(assetMap.asset(i).chunk(chunk).path());
    }

    CaseMismatches mismatches;
    for (std::size_t i = 0; i < assetMap.assetCount(); ++i) {
        if (assetMap.asset(i).chunkCount() > 0)
            folders.claimOtherSpellings(assetMap.asset(i).chunk(0).path(), mismatches);
        else
            KORVEL_LOG(WARN, L"Found one asset in AssetMap with an empty ChunkList during validation in "
                             L"FilePathCaseValidator.");
    }
    return mismatches;
}

} // namespace Korvel::SanityCheck::Validators
