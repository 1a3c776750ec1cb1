/*
 * Carries the paths of the documents that a delivery consists of: three lists, for playlists,
 * Output Profile Lists and Packing Lists, and a single Asset Map path. DeliveryWriter fills it
 * while it reports each package, in the order of writing, and the caller reads it by count and
 * index. The data sits in an Impl that each object owns alone, so a copy can be changed without
 * affecting its source.
 */
#include <Korvel/Delivery/IMFDeliveryReference.h>

#include <Korvel/ImplementDynamicAllocation.h>
#include <Korvel/ItemList.h>
#include <Korvel/Throw.h>

#include <string>

namespace Korvel::Delivery {

namespace {

// The null check has to come first, as making a std::wstring from a null pointer is undefined. The
// kind serves only the message.
void append(ItemList<std::wstring>& paths, const wchar_t* path, const wchar_t* kind)
{
    if (!path)
        KORVEL_THROW(InvalidValue, L"Attempting to insert nullptr ", kind, L" path to IMFDeliveryReference.");
    paths.push_back(path);
}

} // namespace

struct IMFDeliveryReference::Impl {
    ItemList<std::wstring> m_playlists{L"IMFDeliveryReference", L"CompositionPlaylist paths"};
    ItemList<std::wstring> m_profileLists{L"IMFDeliveryReference", L"OutputProfileList paths"};
    ItemList<std::wstring> m_packingLists{L"IMFDeliveryReference", L"PackingList paths"};
    std::wstring m_assetMap;
};

KORVEL_IMPLEMENT_DYNAMIC_ALLOCATION(IMFDeliveryReference)

IMFDeliveryReference::IMFDeliveryReference() : m_impl(std::make_unique<Impl>()) {}
IMFDeliveryReference::IMFDeliveryReference(const IMFDeliveryReference& other)
    : m_impl(std::make_unique<Impl>(*other.m_impl))
{}

// Keeps this object's Impl and replaces what it holds, so pointers got earlier from its path
// getters must not be used afterwards.
IMFDeliveryReference& IMFDeliveryReference::operator=(const IMFDeliveryReference& other)
{
    *m_impl = *other.m_impl;
    return *this;
}

// Defaulted here, where Impl is complete, as its deletion requires.
IMFDeliveryReference::~IMFDeliveryReference() = default;

std::size_t IMFDeliveryReference::compositionPlaylistPathCount() const { return m_impl->m_playlists.size(); }

// The pointer leads into the stored string, so copy the text if it has to outlast the entry or
// this object.
const wchar_t* IMFDeliveryReference::compositionPlaylistPath(std::size_t index) const
{
    return m_impl->m_playlists.at(index).c_str();
}

void IMFDeliveryReference::appendCompositionPlaylistPath(const wchar_t* path)
{
    append(m_impl->m_playlists, path, L"CompositionPlaylist");
}

void IMFDeliveryReference::clearCompositionPlaylistPaths() { m_impl->m_playlists.clear(); }

std::size_t IMFDeliveryReference::outputProfileListPathCount() const { return m_impl->m_profileLists.size(); }

const wchar_t* IMFDeliveryReference::outputProfileListPath(std::size_t index) const
{
    return m_impl->m_profileLists.at(index).c_str();
}

void IMFDeliveryReference::appendOutputProfileListPath(const wchar_t* path)
{
    append(m_impl->m_profileLists, path, L"OutputProfileList");
}

void IMFDeliveryReference::clearOutputProfileListPaths() { m_impl->m_profileLists.clear(); }

std::size_t IMFDeliveryReference::packingListPathCount() const { return m_impl->m_packingLists.size(); }

const wchar_t* IMFDeliveryReference::packingListPath(std::size_t index) const
{
    return m_impl->m_packingLists.at(index).c_str();
}

void IMFDeliveryReference::appendPackingListPath(const wchar_t* path)
{
    append(m_impl->m_packingLists, path, L"PackingList");
}

void IMFDeliveryReference::clearPackingListPaths() { m_impl->m_packingLists.clear(); }

// Empty text until a path is set, and each call of the setter replaces the one before.
const wchar_t* IMFDeliveryReference::assetMapPath() const { return m_impl->m_assetMap.c_str(); }
void IMFDeliveryReference::setAssetMapPath(const wchar_t* path) { m_impl->m_assetMap = requireText(path); }

} // namespace Korvel::Delivery
