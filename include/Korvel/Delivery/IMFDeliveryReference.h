#pragma once

#include <Korvel/Core/MallocAlloc.h>

#include <cstddef>
#include <memory>

namespace Korvel::Delivery {

/// The paths of the documents of a delivery.
///
/// A path that is handed out stays valid until its list is changed. A null path is InvalidValue.
class KORVEL_API IMFDeliveryReference {
public:
    KORVEL_DECLARE_DYNAMIC_ALLOCATION;

    IMFDeliveryReference();
    IMFDeliveryReference(const IMFDeliveryReference& other);
    IMFDeliveryReference& operator=(const IMFDeliveryReference& other);
    ~IMFDeliveryReference();

    std::size_t compositionPlaylistPathCount() const;
    const wchar_t* compositionPlaylistPath(std::size_t index) const;
    void appendCompositionPlaylistPath(const wchar_t* path);
    void clearCompositionPlaylistPaths();

    std::size_t outputProfileListPathCount() const;
    const wchar_t* outputProfileListPath(std::size_t index) const;
    void appendOutputProfileListPath(const wchar_t* path);
    void clearOutputProfileListPaths();

    std::size_t packingListPathCount() const;
    const wchar_t* packingListPath(std::size_t index) const;
    void appendPackingListPath(const wchar_t* path);
    void clearPackingListPaths();

    /// Empty until it is set.
    const wchar_t* assetMapPath() const;
    void setAssetMapPath(const wchar_t* path);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Korvel::Delivery
