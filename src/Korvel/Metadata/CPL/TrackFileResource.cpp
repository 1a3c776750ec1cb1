/*
 * Implements the resource that ties a stretch of a playlist to a track file and to a source
 * encoding, both named by UUID. The duration goes to BaseResource, while the ids, the optional key
 * id and the hash with its algorithm live in a private Impl. The hash and its algorithm are set
 * and cleared independently.
 */
#include <Korvel/Metadata/CPL/TrackFileResource.h>

#include <Korvel/Metadata/Visitors/IMFObjectVisitor.h>
#include <Korvel/Optional.h>
#include <Korvel/Throw.h>

#include <vector>

namespace Korvel::Metadata::CPL {

struct TrackFileResource::Impl {
    Types::UUID m_sourceEncoding;
    Types::UUID m_trackFileId;
    // Empty when no key is set, unlike the two ids above, which hold a value from construction on.
    std::optional<Types::UUID> m_keyId;
    std::vector<unsigned char> m_hash;
    std::optional<Core::WCharString> m_hashAlgorithm;
};

// Both ids are freshly made, so they match no existing encoding or file until the setters replace
// them.
TrackFileResource::TrackFileResource() : TrackFileResource(0, Types::UUID::createUnique(), Types::UUID::createUnique())
{}

TrackFileResource::TrackFileResource(unsigned long long intrinsicDuration, const Types::UUID& sourceEncoding,
                                     const Types::UUID& trackFileId)
    : BaseResource(intrinsicDuration),
      m_impl(new Impl{.m_sourceEncoding = sourceEncoding, .m_trackFileId = trackFileId})
{}

TrackFileResource::~TrackFileResource() = default;

void TrackFileResource::accept(Visitors::IMFObjectConstVisitor& visitor) const { visitor.visit(*this); }
void TrackFileResource::accept(Visitors::IMFObjectVisitor& visitor) { visitor.visit(*this); }

const Types::UUID& TrackFileResource::sourceEncoding() const { return m_impl->m_sourceEncoding; }

void TrackFileResource::setSourceEncoding(const Types::UUID& sourceEncoding)
{
    m_impl->m_sourceEncoding = sourceEncoding;
}

const Types::UUID& TrackFileResource::trackFileId() const { return m_impl->m_trackFileId; }
void TrackFileResource::setTrackFileId(const Types::UUID& trackFileId) { m_impl->m_trackFileId = trackFileId; }

const Types::UUID* TrackFileResource::keyId() const { return pointerTo(m_impl->m_keyId); }
void TrackFileResource::setKeyId(const Types::UUID& keyId) { m_impl->m_keyId = keyId; }
void TrackFileResource::clearKeyId() { m_impl->m_keyId.reset(); }

const unsigned char* TrackFileResource::hashBuffer() const
{
    // The data() of an empty vector need not be null, so the empty case is tested to report a
    // missing hash as null.
    return m_impl->m_hash.empty() ? nullptr : m_impl->m_hash.data();
}

std::size_t TrackFileResource::hashBufferSize() const { return m_impl->m_hash.size(); }

void TrackFileResource::setHash(const unsigned char* hashBuffer, std::size_t hashBufferSize)
{
    // Refusing zero length keeps one meaning for an empty m_hash: no hash is set.
    KORVEL_ENFORCE(InvalidValue, hashBuffer && hashBufferSize > 0, "hashBufferSize > 0 && hashBuffer != nullptr",
                   L"Cannot set a null or empty hash buffer in a TrackFileResource. Use clearHash instead.");
    // The parentheses matter: they copy the range of bytes, while braces would make a vector of
    // two pointers.
    m_impl->m_hash = std::vector(hashBuffer, hashBuffer + hashBufferSize);
}

void TrackFileResource::clearHash() { m_impl->m_hash.clear(); }

const Core::WCharString* TrackFileResource::hashAlgorithm() const { return pointerTo(m_impl->m_hashAlgorithm); }
void TrackFileResource::setHashAlgorithm(const wchar_t* hashAlgorithm) { m_impl->m_hashAlgorithm = hashAlgorithm; }
void TrackFileResource::clearHashAlgorithm() { m_impl->m_hashAlgorithm.reset(); }

} // namespace Korvel::Metadata::CPL
