#pragma once

#include <Korvel/Core/DataTypes.h>
#include <Korvel/Metadata/CPL/BaseResource.h>
#include <Korvel/Metadata/CPL/Constants.h>

#include <cstddef>
#include <memory>

namespace Korvel::Metadata::CPL {

/// A resource that plays part of an MXF track file; IMFPackager::registerTrackFileResource() makes one for a file.
///
/// It adds `SourceEncoding` and `TrackFileId`, and the optional `KeyId`, `Hash` and `HashAlgorithm`. The last two can
/// only be written together.
class KORVEL_API TrackFileResource : public BaseResource {
public:
    TrackFileResource();
    TrackFileResource(unsigned long long intrinsicDuration, const Types::UUID& sourceEncoding,
                      const Types::UUID& trackFileId);
    ~TrackFileResource() override;

    void accept(Visitors::IMFObjectConstVisitor& visitor) const override;
    void accept(Visitors::IMFObjectVisitor& visitor) override;

    /// The Id of the file's EssenceDescriptor.
    const Types::UUID& sourceEncoding() const;
    void setSourceEncoding(const Types::UUID& sourceEncoding);

    const Types::UUID& trackFileId() const;
    void setTrackFileId(const Types::UUID& trackFileId);

    const Types::UUID* keyId() const;
    void setKeyId(const Types::UUID& keyId);
    void clearKeyId();

    /// The digest, null when absent. The setter copies it, and refuses an empty one with InvalidValue.
    const unsigned char* hashBuffer() const;
    std::size_t hashBufferSize() const;
    void setHash(const unsigned char* hashBuffer, std::size_t hashBufferSize);
    void clearHash();

    /// A URI such as HASH_ALGORITHM_SHA1.
    const Core::WCharString* hashAlgorithm() const;
    void setHashAlgorithm(const wchar_t* hashAlgorithm);
    void clearHashAlgorithm();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Korvel::Metadata::CPL
