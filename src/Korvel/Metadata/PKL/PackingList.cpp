/*
 * Implements the packing list: issue details, optional annotation, icon and group ids, and an
 * ordered list of assets, all in a private Impl. It is built from values or from a file, in which
 * case an empty list is made first and loadDocument then fills it by passing a visitor to accept.
 * Assets are added through appendAsset and read, removed or cleared by the methods that follow it.
 */
#include <Korvel/Metadata/PKL/PackingList.h>

#include "../LoadDocument.h"

#include <Korvel/ItemList.h>
#include <Korvel/Metadata/Visitors/IMFObjectVisitor.h>
#include <Korvel/Optional.h>
#include <Korvel/Utilities/SchemaHelper.h>

namespace Korvel::Metadata::PKL {

struct PackingList::Impl {
    std::optional<Types::UserText> m_annotationText;
    // The optional ids need no reserved UUID value to express absence.
    std::optional<Types::UUID> m_iconId;
    Types::DateTime m_issueDate;
    // Issuer and creator are plain values, so they always exist and have no clear method; unset
    // means empty text.
    Types::UserText m_issuer;
    Types::UserText m_creator;
    std::optional<Types::UUID> m_groupId;
    ChildList<PackingListAsset> m_assets{L"PackingList", L"assets"};
};

// Leaves issuer and creator empty and the date default-constructed, for the loader or the setters
// to fill.
PackingList::PackingList() : PackingList({}, L"", L"") {}

PackingList::PackingList(const Types::DateTime& issueDate, const Types::UserText& issuer,
                         const Types::UserText& creator)
    : m_impl(new Impl{.m_issueDate = issueDate, .m_issuer = issuer, .m_creator = creator})
{}

// The delegated constructor has to finish first, because loading writes into m_impl. If
// loadDocument throws, the object already counts as constructed and its destructor frees the Impl.
PackingList::PackingList(const wchar_t* path) : PackingList()
{
    loadDocument(*this, path, Utilities::SchemaHelper::packingList_readSchemas(), L"Packing List");
}

PackingList::~PackingList() = default;

void PackingList::accept(Visitors::IMFObjectConstVisitor& visitor) const { visitor.visit(*this); }
void PackingList::accept(Visitors::IMFObjectVisitor& visitor) { visitor.visit(*this); }

// There is no mutable overload as there is for issuer and creator, so a change goes through
// setAnnotationText.
const Types::UserText* PackingList::annotationText() const { return pointerTo(m_impl->m_annotationText); }

void PackingList::setAnnotationText(const Types::UserText& annotationText)
{
    m_impl->m_annotationText = annotationText;
}

void PackingList::clearAnnotationText() { m_impl->m_annotationText.reset(); }

const Types::UUID* PackingList::iconId() const { return pointerTo(m_impl->m_iconId); }
void PackingList::setIconId(const Types::UUID& iconId) { m_impl->m_iconId = iconId; }
void PackingList::clearIconId() { m_impl->m_iconId.reset(); }

const Types::DateTime& PackingList::issueDate() const { return m_impl->m_issueDate; }
Types::DateTime& PackingList::issueDate() { return m_impl->m_issueDate; }
void PackingList::setIssueDate(const Types::DateTime& issueDate) { m_impl->m_issueDate = issueDate; }

const Types::UserText& PackingList::issuer() const { return m_impl->m_issuer; }
// Gives direct access to the stored text, so edits made through the reference change the packing
// list at once.
Types::UserText& PackingList::issuer() { return m_impl->m_issuer; }
void PackingList::setIssuer(const Types::UserText& issuer) { m_impl->m_issuer = issuer; }

const Types::UserText& PackingList::creator() const { return m_impl->m_creator; }
Types::UserText& PackingList::creator() { return m_impl->m_creator; }
void PackingList::setCreator(const Types::UserText& creator) { m_impl->m_creator = creator; }

const Types::UUID* PackingList::groupId() const { return pointerTo(m_impl->m_groupId); }
void PackingList::setGroupId(const Types::UUID& groupId) { m_impl->m_groupId = groupId; }
void PackingList::clearGroupId() { m_impl->m_groupId.reset(); }

std::size_t PackingList::assetCount() const { return m_impl->m_assets.size(); }
// Returns a reference into an object held by the list; a null entry would break this, hence the
// check requested in appendAsset.
const PackingListAsset& PackingList::asset(std::size_t index) const { return *m_impl->m_assets.at(index); }
PackingListAsset& PackingList::asset(std::size_t index) { return *m_impl->m_assets.at(index); }

void PackingList::appendAsset(Core::KorvelPtr<PackingListAsset> asset)
{
    // Supplies the condition text and message with which the list's append reports a null asset.
    m_impl->m_assets.append(asset, "asset.get () != nullptr", L"Cannot append a nullptr Asset to a PackingList.");
}

// Later assets shift down by one, so an index saved before the call may afterwards name a
// different asset.
void PackingList::removeAsset(std::size_t index) { m_impl->m_assets.remove(index); }
void PackingList::clearAssets() { m_impl->m_assets.clear(); }

} // namespace Korvel::Metadata::PKL
