#pragma once

#include <Korvel/Core/KorvelPtr.h>
#include <Korvel/Metadata/CPL/CompositionPlaylist.h>
#include <Korvel/Metadata/OPL/OutputProfileList.h>
#include <Korvel/Metadata/PKL/PackingList.h>
#include <Korvel/Types/UserText.h>

#include <cstddef>
#include <memory>

namespace Korvel::Delivery {

/// One package of a delivery: a Packing List, the playlists it packs and at most one Output Profile List.
///
/// The documents are shared, not copied, so whoever holds one sees what the packager adds to it.
class KORVEL_API InteroperableMasterPackage {
public:
    KORVEL_DECLARE_DYNAMIC_ALLOCATION;

    /// A package with a new Packing List, issued now. IMFPackager takes the two names in the other order.
    InteroperableMasterPackage(const Types::UserText& issuer, const Types::UserText& creator);

    /// A null Packing List is InvalidValue.
    explicit InteroperableMasterPackage(Core::KorvelPtr<Metadata::PKL::PackingList> packingList);

    ~InteroperableMasterPackage();

    /// The playlists are written and packed in this order. Appending a null one is InvalidValue.
    std::size_t compositionPlaylistCount() const;
    const Metadata::CPL::CompositionPlaylist& compositionPlaylist(std::size_t index) const;
    Metadata::CPL::CompositionPlaylist& compositionPlaylist(std::size_t index);
    void appendCompositionPlaylist(Core::KorvelPtr<Metadata::CPL::CompositionPlaylist> compositionPlaylist);
    void clearCompositionPlaylists();

    const Metadata::PKL::PackingList& packingList() const;
    Metadata::PKL::PackingList& packingList();

    /// Null stands for none.
    const Metadata::OPL::OutputProfileList* outputProfileList() const;
    Metadata::OPL::OutputProfileList* outputProfileList();
    void setOutputProfileList(Core::KorvelPtr<Metadata::OPL::OutputProfileList> outputProfileList);

    /// The packager reports the files of a read-only package but does not write them. A new package is writable.
    bool readOnly() const;
    void setReadOnly(bool readOnly);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Korvel::Delivery
