/*
 * Turns one MXF file into the three linked objects that a delivery needs: a track file resource, a
 * packing list asset and an essence descriptor. The file is opened once and read through an
 * aligned view, first to parse the header metadata, then from the start to compute the SHA-1.
 */
#include "MXFTrackFileExtractor.h"

#include "AssetFile.h"
#include "TrackFileHeader.h"

#include <Korvel/DataIO/DataIOInterop.h>
#include <Korvel/DataIO/FileDataSource.h>
#include <Korvel/Throw.h>
#include <Korvel/Utilities/Cryptography.h>
#include <Murel/DataIO/BufferAlignDataSource.h>
#include <Quarn/DataIO/Paths.h>

namespace Korvel::Delivery {

using namespace Metadata;
using DataIO::DataIOInterop::adapt_source;
using Quarn::DataIO::toWide;

namespace {

constexpr std::uint64_t BLOCK_SIZE = 0x100000;

// The function-level try turns a Murel parsing error into the library's own exception, which also
// names the file.
TrackFileHeader readHeaderOf(Murel::DataIO::RandomAccessDataSource& source, const std::wstring& path)
try {
    return readTrackFileHeader(source);
} catch (const Murel::Exceptions::BaseException& error) {
    KORVEL_THROW(MurelException, L"Error occured parsing Single-Essence MXF file '", path, L"': ", error.message());
}

} // namespace

TrackFileResourceData createMXFTrackFileResourceData(const boost::filesystem::path& fullPath,
                                                     const boost::filesystem::path& relativePath)
{
    refuseSpecialFile(fullPath);
    const std::wstring path = toWide(fullPath);
    const auto file = adapt_source(Core::KorvelPtr<DataIO::IDataSource>(new DataIO::FileDataSource(path.c_str())));
    // The view refers to *file without owning it, so file must be declared first and thereby
    // outlive it.
    const Murel::Templates::SharedPtr<Murel::DataIO::RandomAccessDataSource> view(
        new Murel::DataIO::BufferAlignDataSource(*file, BLOCK_SIZE, BLOCK_SIZE));
    const TrackFileHeader header = readHeaderOf(*view, path);

    const auto bytes = adapt_source(view);
    // Parsing has moved the position; without this the hash would miss the beginning of the file.
    bytes->seek(0);
    const auto hash = Utilities::Cryptography::computeSHA1(*bytes);

    // The size is that of what was hashed, so the two agree even if the file is still growing.
    const TrackFileResourceData data{
        new CPL::TrackFileResource(header.m_intrinsicDuration, header.m_descriptor->id(), header.m_trackFileId),
        new PKL::PackingListAsset(hash.ptr(), hash.size(), bytes->position(), PKL::AssetMimeType::APPLICATION_MXF,
                                  PKL::HASH_ALGORITHM_SHA1),
        header.m_descriptor};
    data.resource->setEditRate(header.m_editRate);
    data.resource->setHash(hash.ptr(), hash.size());
    data.resource->setHashAlgorithm(CPL::HASH_ALGORITHM_SHA1);
    // The same Id as the resource's track file Id, by which linkTrackFiles matches a resource to
    // its asset.
    data.packingListAsset->setId(header.m_trackFileId);
    data.packingListAsset->setOriginalFileName(toWide(relativePath.filename()).c_str());
    return data;
}

} // namespace Korvel::Delivery
