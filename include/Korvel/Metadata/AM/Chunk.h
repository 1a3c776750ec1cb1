#pragma once

#include <Korvel/Metadata/IMFObject.h>

#include <memory>

namespace Korvel::Metadata::AM {

/// Where an asset's bytes are: `Path`, and the optional `VolumeIndex`, `Offset` and `Length`.
class KORVEL_API Chunk : public IMFObject {
public:
    Chunk();
    explicit Chunk(const wchar_t* path);
    ~Chunk() override;

    void accept(Visitors::IMFObjectConstVisitor& visitor) const override;
    void accept(Visitors::IMFObjectVisitor& visitor) override;

    const wchar_t* path() const;
    void setPath(const wchar_t* path);

    const unsigned long long* volumeIndex() const;
    void setVolumeIndex(unsigned long long volumeIndex);
    void clearVolumeIndex();

    const unsigned long long* offset() const;
    void setOffset(unsigned long long offset);
    void clearOffset();

    const unsigned long long* length() const;
    void setLength(unsigned long long length);
    void clearLength();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Korvel::Metadata::AM
