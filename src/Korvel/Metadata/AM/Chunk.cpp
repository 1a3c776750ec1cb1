/*
 * Holds one chunk of an asset: a path, which is always there, and a volume index, an offset and a
 * length, which may be absent. The getters of the optional values return pointers into the chunk,
 * so they are good only as long as the value is not cleared.
 */
#include <Korvel/Metadata/AM/Chunk.h>

#include <Korvel/Core/DataTypes.h>
#include <Korvel/Metadata/Visitors/IMFObjectVisitor.h>
#include <Korvel/Optional.h>

namespace Korvel::Metadata::AM {

struct Chunk::Impl {
    Core::WCharString m_path;
    // Absent is not the same as 0: the getter gives null for the one and a pointer to 0 for the
    // other.
    std::optional<unsigned long long> m_volumeIndex;
    std::optional<unsigned long long> m_offset;
    std::optional<unsigned long long> m_length;
};

Chunk::Chunk() : Chunk(L"") {}

// Sets the path alone; the three numbers start absent.
Chunk::Chunk(const wchar_t* path) : m_impl(new Impl{.m_path = path}) {}

Chunk::~Chunk() = default;

void Chunk::accept(Visitors::IMFObjectConstVisitor& visitor) const { visitor.visit(*this); }
void Chunk::accept(Visitors::IMFObjectVisitor& visitor) { visitor.visit(*this); }

// The text belongs to the chunk, so do not keep the pointer across setPath.
const wchar_t* Chunk::path() const { return m_impl->m_path.c_str(); }
void Chunk::setPath(const wchar_t* path) { m_impl->m_path = path; }

const unsigned long long* Chunk::volumeIndex() const { return pointerTo(m_impl->m_volumeIndex); }
void Chunk::setVolumeIndex(unsigned long long volumeIndex) { m_impl->m_volumeIndex = volumeIndex; }
void Chunk::clearVolumeIndex() { m_impl->m_volumeIndex.reset(); }

const unsigned long long* Chunk::offset() const { return pointerTo(m_impl->m_offset); }
void Chunk::setOffset(unsigned long long offset) { m_impl->m_offset = offset; }
void Chunk::clearOffset() { m_impl->m_offset.reset(); }

const unsigned long long* Chunk::length() const { return pointerTo(m_impl->m_length); }
void Chunk::setLength(unsigned long long length) { m_impl->m_length = length; }
void Chunk::clearLength() { m_impl->m_length.reset(); }

} // namespace Korvel::Metadata::AM
