#pragma once

#include <Korvel/Metadata/IdentifiableIMFObject.h>
#include <Korvel/Metadata/PKL/Constants.h>
#include <Korvel/Types/UserText.h>

#include <cstddef>
#include <memory>

namespace Korvel::Metadata::PKL {

/// An `Asset` of a Packing List: `Id`, the optional `AnnotationText`, `Hash`, `Size`, `Type`, the optional
/// `OriginalFileName`, and `HashAlgorithm`.
class KORVEL_API PackingListAsset : public IdentifiableIMFObject {
public:
    /// An MXF asset with the algorithm SHA-1 and no hash yet.
    PackingListAsset();

    PackingListAsset(const unsigned char* hashBuffer, std::size_t hashBufferSize, unsigned long long size,
                     AssetMimeType type, const wchar_t* hashAlgorithm);
    ~PackingListAsset() override;

    void accept(Visitors::IMFObjectConstVisitor& visitor) const override;
    void accept(Visitors::IMFObjectVisitor& visitor) override;

    const Types::UserText* annotationText() const;
    void setAnnotationText(const Types::UserText& annotationText);
    void clearAnnotationText();

    /// The digest, null until there is one. The setter copies it, and refuses an empty one with InvalidValue.
    const unsigned char* hashBuffer() const;
    std::size_t hashBufferSize() const;
    void setHash(const unsigned char* hashBuffer, std::size_t hashBufferSize);

    /// The size of the file in bytes.
    unsigned long long size() const;
    void setSize(unsigned long long size);

    AssetMimeType type() const;
    void setType(AssetMimeType type);

    const Types::UserText* originalFileName() const;
    void setOriginalFileName(const Types::UserText& originalFileName);
    void clearOriginalFileName();

    /// A URI such as HASH_ALGORITHM_SHA1. It is not checked against the hash.
    const wchar_t* hashAlgorithm() const;
    void setHashAlgorithm(const wchar_t* hashAlgorithm);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Korvel::Metadata::PKL
