#pragma once

#include <Korvel/Core/KorvelPtr.h>
#include <Korvel/Metadata/AM/Chunk.h>
#include <Korvel/Metadata/IdentifiableIMFObject.h>
#include <Korvel/Types/UserText.h>

#include <cstddef>
#include <memory>

namespace Korvel::Metadata::AM {

/// An `Asset` of an Asset Map: `Id`, the optional `AnnotationText` and `PackingList`, and `ChunkList`.
class KORVEL_API AssetMapAsset : public IdentifiableIMFObject {
public:
    AssetMapAsset();

    /// An asset with one chunk.
    explicit AssetMapAsset(const wchar_t* path);

    AssetMapAsset(const wchar_t* path, bool packingList);
    ~AssetMapAsset() override;

    void accept(Visitors::IMFObjectConstVisitor& visitor) const override;
    void accept(Visitors::IMFObjectVisitor& visitor) override;

    const Types::UserText* annotationText() const;
    void setAnnotationText(const Types::UserText& annotationText);
    void clearAnnotationText();

    /// Whether the asset is a Packing List.
    const bool* packingList() const;
    void setPackingList(bool packingList);
    void clearPackingList();

    std::size_t chunkCount() const;
    const Chunk& chunk(std::size_t index) const;
    Chunk& chunk(std::size_t index);
    void appendChunk(Core::KorvelPtr<Chunk> chunk);
    void clearChunks();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Korvel::Metadata::AM
