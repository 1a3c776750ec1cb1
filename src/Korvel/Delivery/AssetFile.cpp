/*
 * Finds the file that an Asset Map entry stands for, examines what is there, and compares its hash
 * with the packing list's. Links are followed throughout, so the answers concern the target.
 */
#include "AssetFile.h"

#include <Korvel/DeliveryPath.h>
#include <Korvel/Metadata/AM/Chunk.h>
#include <Korvel/Throw.h>
#include <Quarn/DataIO/Paths.h>
#include <Quarn/Utilities/StringHelper.h>

#include <boost/filesystem/operations.hpp>

#include <algorithm>
#include <string_view>

namespace Korvel::Delivery {

namespace fs = boost::filesystem;
using namespace Metadata;
using namespace Quarn::DataIO;

fs::path fileOf(const AM::AssetMapAsset* entry, const fs::path& folder)
{
    if (!entry || entry->chunkCount() != 1)
        return {};
    const fs::path path = toPath(entry->chunk(0).path());
    return staysInsideDelivery(path) ? folder / path : fs::path();
}

// The flag is optional, and an entry without it counts as no packing list.
bool isPackingList(const AM::AssetMapAsset& entry) { return entry.packingList() && *entry.packingList(); }

namespace {

/// A missing file is an answer, but a failure of the system is not.
fs::file_status statusOf(const fs::path& path)
{
    // With an error code status() does not throw. A missing file has a type of its own, so
    // status_error is left for what could not be examined.
    boost::system::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::status_error)
        KORVEL_THROW(IOError, L"Couldn't examine '", toWide(path), L"': ",
                     Quarn::Utilities::StringHelper::stringToWstring(error.message()), L".");
    return status;
}

} // namespace

bool isRegularFile(const fs::path& path) { return fs::is_regular_file(statusOf(path)); }

bool isSpecialFile(const fs::path& path)
{
    const fs::file_status status = statusOf(path);
    // A missing file is not regular either, hence the first test. A folder counts as special.
    return fs::exists(status) && !fs::is_regular_file(status);
}

void refuseSpecialFile(const fs::path& path)
{
    if (isSpecialFile(path))
        KORVEL_THROW(IOError, L"Asset at '", toWide(path), L"' is not a regular file.");
}

std::string identityOf(const fs::path& path)
{
    const fs::path real = realPath(path);
    // A path that leads nowhere is identified by its own spelling.
    return (real.empty() ? path : real).native();
}

bool usesSHA1(const PKL::PackingListAsset& asset)
{
    return std::wstring_view(asset.hashAlgorithm()) == PKL::HASH_ALGORITHM_SHA1;
}

bool hasHash(const PKL::PackingListAsset& asset, const BufferHolder& sha1)
{
    // Given both ends of both ranges, equal() finds hashes of different lengths unequal and never
    // reads beyond the shorter.
    return usesSHA1(asset) && std::equal(sha1.ptr(), sha1.ptr() + sha1.size(), asset.hashBuffer(),
                                         asset.hashBuffer() + asset.hashBufferSize());
}

} // namespace Korvel::Delivery
