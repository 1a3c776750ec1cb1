#pragma once

#include <Korvel/Core/KorvelPtr.h>
#include <Korvel/Metadata/AM/AssetMapAsset.h>
#include <Korvel/Metadata/IdentifiableIMFObject.h>
#include <Korvel/Types/DateTime.h>
#include <Korvel/Types/UserText.h>

#include <cstddef>
#include <memory>

namespace Korvel::Delivery {
class DeliveryWriter;
}

namespace Korvel::Metadata::AM {

/// The Asset Map of SMPTE ST 429-9, which says in which file each asset of a delivery is.
///
/// Its elements are `Id`, the optional `AnnotationText`, `Creator`, `VolumeCount`, `IssueDate`, `Issuer` and
/// `AssetList`.
class KORVEL_API AssetMap : public IdentifiableIMFObject {
public:
    AssetMap();
    AssetMap(const Types::UserText& creator, unsigned long long volumeCount, const Types::DateTime& issueDate,
             const Types::UserText& issuer);

    /// Loads and validates a file. Throws IOError if that fails, and what XMLLoadingVisitor throws for its content.
    explicit AssetMap(const wchar_t* path);

    ~AssetMap() override;

    void accept(Visitors::IMFObjectConstVisitor& visitor) const override;
    void accept(Visitors::IMFObjectVisitor& visitor) override;

    const Types::UserText* annotationText() const;
    void setAnnotationText(const Types::UserText& annotationText);
    void clearAnnotationText();

    const Types::UserText& creator() const;
    Types::UserText& creator();
    void setCreator(const Types::UserText& creator);

    unsigned long long volumeCount() const;
    void setVolumeCount(unsigned long long volumeCount);

    const Types::DateTime& issueDate() const;
    Types::DateTime& issueDate();
    void setIssueDate(const Types::DateTime& issueDate);

    const Types::UserText& issuer() const;
    Types::UserText& issuer();
    void setIssuer(const Types::UserText& issuer);

    /// Appending a second asset with the same Id is InvalidState.
    std::size_t assetCount() const;
    const AssetMapAsset& asset(std::size_t index) const;
    AssetMapAsset& asset(std::size_t index);
    void appendAsset(Core::KorvelPtr<AssetMapAsset> asset);
    void clearAssets();

    /// The asset that had this Id when it was appended, or null.
    const AssetMapAsset* find(const Types::UUID& id) const;
    AssetMapAsset* find(const Types::UUID& id);

private:
    friend class Delivery::DeliveryWriter; // takes back the entries of documents that it could not put in place
    void removeAssetsFrom(std::size_t index);

    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Korvel::Metadata::AM
