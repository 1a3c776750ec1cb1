/*
 * Describes one asset of an Asset Map: the chunks that say where it is stored, an optional
 * annotation and an optional packing list flag. The constructors with a path build on the default
 * one and add a single chunk, the form that TrackFileResourceManager expects of a track file.
 */
#include <Korvel/Metadata/AM/AssetMapAsset.h>

#include <Korvel/ItemList.h>
#include <Korvel/Metadata/Visitors/IMFObjectVisitor.h>
#include <Korvel/Optional.h>

namespace Korvel::Metadata::AM {

struct AssetMapAsset::Impl {
    std::optional<Types::UserText> m_annotationText;
    // Three states: absent, false and true.
    std::optional<bool> m_packingList;
    ChildList<Chunk> m_chunks{L"Asset", L"chunks"};
};

AssetMapAsset::AssetMapAsset() : m_impl(std::make_unique<Impl>()) {}

// Delegates first, because appendChunk needs m_impl to exist.
AssetMapAsset::AssetMapAsset(const wchar_t* path) : AssetMapAsset() { appendChunk(new Chunk(path)); }

// Sets the flag even when it is false, whereas the constructor without it leaves it absent.
AssetMapAsset::AssetMapAsset(const wchar_t* path, bool packingList) : AssetMapAsset(path)
{
    setPackingList(packingList);
}

AssetMapAsset::~AssetMapAsset() = default;

void AssetMapAsset::accept(Visitors::IMFObjectConstVisitor& visitor) const { visitor.visit(*this); }
void AssetMapAsset::accept(Visitors::IMFObjectVisitor& visitor) { visitor.visit(*this); }

const Types::UserText* AssetMapAsset::annotationText() const { return pointerTo(m_impl->m_annotationText); }

void AssetMapAsset::setAnnotationText(const Types::UserText& annotationText)
{
    m_impl->m_annotationText = annotationText;
}

void AssetMapAsset::clearAnnotationText() { m_impl->m_annotationText.reset(); }

// Test the pointer before the value: null means absent, and a pointer that is not null may still
// lead to false.
const bool* AssetMapAsset::packingList() const { return pointerTo(m_impl->m_packingList); }
void AssetMapAsset::setPackingList(bool packingList) { m_impl->m_packingList = packingList; }
void AssetMapAsset::clearPackingList() { m_impl->m_packingList.reset(); }

std::size_t AssetMapAsset::chunkCount() const { return m_impl->m_chunks.size(); }
const Chunk& AssetMapAsset::chunk(std::size_t index) const { return *m_impl->m_chunks.at(index); }
Chunk& AssetMapAsset::chunk(std::size_t index) { return *m_impl->m_chunks.at(index); }

void AssetMapAsset::appendChunk(Core::KorvelPtr<Chunk> chunk)
{
    m_impl->m_chunks.append(chunk, "chunk.get () != nullptr", L"Cannot append a nullptr Chunk to an Asset.");
}

void AssetMapAsset::clearChunks() { m_impl->m_chunks.clear(); }

} // namespace Korvel::Metadata::AM
