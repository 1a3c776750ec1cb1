/*
 * Keeps one delivery package in memory: a mandatory packing list, any number of composition
 * playlists, an optional output profile list and a read-only flag, all stored in a private Impl.
 * The constructor that takes texts makes a packing list dated with the current time and delegates
 * to the other, which refuses a null pointer. Because of that check, the packing list is handed
 * out by reference, while the optional list is handed out as a pointer. The flag is only stored
 * and reported here; no method consults it.
 */
#include <Korvel/Delivery/InteroperableMasterPackage.h>

#include <Korvel/ImplementDynamicAllocation.h>
#include <Korvel/ItemList.h>
#include <Korvel/Throw.h>

namespace Korvel::Delivery {

using namespace Metadata;

struct InteroperableMasterPackage::Impl {
    ChildList<CPL::CompositionPlaylist> m_playlists{L"InteroperableMasterPackage", L"compositionPlaylists"};
    Core::KorvelPtr<PKL::PackingList> m_packingList;
    Core::KorvelPtr<OPL::OutputProfileList> m_outputProfileList;
    bool m_readOnly = false;
};

KORVEL_IMPLEMENT_DYNAMIC_ALLOCATION(InteroperableMasterPackage)

InteroperableMasterPackage::InteroperableMasterPackage(const Types::UserText& issuer, const Types::UserText& creator)
    : InteroperableMasterPackage(new PKL::PackingList(Types::DateTime::currentDateTime(), issuer, creator))
{}

InteroperableMasterPackage::InteroperableMasterPackage(Core::KorvelPtr<PKL::PackingList> packingList)
    : m_impl(new Impl{.m_packingList = packingList})
{
    // Keeps the rule that m_packingList is non-null once construction succeeds, which lets both
    // packingList() accessors dereference it without a test.
    KORVEL_ENFORCE(InvalidValue, packingList, "packingList.get () != nullptr",
                   L"Provided PackingList pointer is 'nullptr'.");
}

// Defaulted here and not inline, as destroying the members may need the complete Impl, which is
// defined in this file.
InteroperableMasterPackage::~InteroperableMasterPackage() = default;

std::size_t InteroperableMasterPackage::compositionPlaylistCount() const { return m_impl->m_playlists.size(); }

const CPL::CompositionPlaylist& InteroperableMasterPackage::compositionPlaylist(std::size_t index) const
{
    return *m_impl->m_playlists.at(index);
}

CPL::CompositionPlaylist& InteroperableMasterPackage::compositionPlaylist(std::size_t index)
{
    return *m_impl->m_playlists.at(index);
}

void InteroperableMasterPackage::appendCompositionPlaylist(
    Core::KorvelPtr<CPL::CompositionPlaylist> compositionPlaylist)
{
    m_impl->m_playlists.append(compositionPlaylist, "compositionPlaylist.get () != nullptr",
                               L"Cannot append a nullptr CompositionPlaylist to an InteroperableMasterPackage.");
}

void InteroperableMasterPackage::clearCompositionPlaylists() { m_impl->m_playlists.clear(); }

const PKL::PackingList& InteroperableMasterPackage::packingList() const { return *m_impl->m_packingList; }
PKL::PackingList& InteroperableMasterPackage::packingList() { return *m_impl->m_packingList; }

// Null as long as no list is set, or after a null pointer was set, so callers must test the
// result.
const OPL::OutputProfileList* InteroperableMasterPackage::outputProfileList() const
{
    return m_impl->m_outputProfileList.get();
}

OPL::OutputProfileList* InteroperableMasterPackage::outputProfileList() { return m_impl->m_outputProfileList.get(); }

void InteroperableMasterPackage::setOutputProfileList(Core::KorvelPtr<OPL::OutputProfileList> outputProfileList)
{
    m_impl->m_outputProfileList = outputProfileList;
}

bool InteroperableMasterPackage::readOnly() const { return m_impl->m_readOnly; }
void InteroperableMasterPackage::setReadOnly(bool readOnly) { m_impl->m_readOnly = readOnly; }

} // namespace Korvel::Delivery
