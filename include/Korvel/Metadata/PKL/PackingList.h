#pragma once

#include <Korvel/Core/KorvelPtr.h>
#include <Korvel/Metadata/IdentifiableIMFObject.h>
#include <Korvel/Metadata/PKL/PackingListAsset.h>
#include <Korvel/Types/DateTime.h>
#include <Korvel/Types/UserText.h>

#include <cstddef>
#include <memory>

namespace Korvel::Metadata::PKL {

/// The Packing List of SMPTE ST 429-8 and ST 2067-2, which gives the hash and size of each file of a package.
///
/// Its elements are `Id`, `IssueDate`, `Issuer`, `Creator` and `AssetList`, and the optional `AnnotationText`, `IconId`
/// and `GroupId`.
class KORVEL_API PackingList : public IdentifiableIMFObject {
public:
    PackingList();
    PackingList(const Types::DateTime& issueDate, const Types::UserText& issuer, const Types::UserText& creator);

    /// Loads and validates a file. Throws IOError if that fails, and what XMLLoadingVisitor throws for its content.
    explicit PackingList(const wchar_t* path);

    ~PackingList() override;

    void accept(Visitors::IMFObjectConstVisitor& visitor) const override;
    void accept(Visitors::IMFObjectVisitor& visitor) override;

    const Types::UserText* annotationText() const;
    void setAnnotationText(const Types::UserText& annotationText);
    void clearAnnotationText();

    const Types::UUID* iconId() const;
    void setIconId(const Types::UUID& iconId);
    void clearIconId();

    const Types::DateTime& issueDate() const;
    Types::DateTime& issueDate();
    void setIssueDate(const Types::DateTime& issueDate);

    const Types::UserText& issuer() const;
    Types::UserText& issuer();
    void setIssuer(const Types::UserText& issuer);

    const Types::UserText& creator() const;
    Types::UserText& creator();
    void setCreator(const Types::UserText& creator);

    const Types::UUID* groupId() const;
    void setGroupId(const Types::UUID& groupId);
    void clearGroupId();

    std::size_t assetCount() const;
    const PackingListAsset& asset(std::size_t index) const;
    PackingListAsset& asset(std::size_t index);
    void appendAsset(Core::KorvelPtr<PackingListAsset> asset);
    void removeAsset(std::size_t index);
    void clearAssets();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Korvel::Metadata::PKL
