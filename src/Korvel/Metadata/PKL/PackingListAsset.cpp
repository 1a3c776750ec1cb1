/*
 * Implements one entry of a packing list: hash, size, MIME type and hash algorithm, plus an
 * optional annotation and original file name. The values live in a private Impl, and the
 * constructor and setHash together decide which hashes are accepted. An entry may start without a
 * hash, but once one is set it can only be replaced, as there is no method to clear it.
 */
#include <Korvel/Metadata/PKL/PackingListAsset.h>

#include <Korvel/Metadata/Visitors/IMFObjectVisitor.h>
#include <Korvel/Optional.h>
#include <Korvel/Throw.h>

#include <vector>

namespace Korvel::Metadata::PKL {

struct PackingListAsset::Impl {
    std::optional<Types::UserText> m_annotationText;
    // Empty until setHash succeeds; hashBuffer then reports null and hashBufferSize zero.
    std::vector<unsigned char> m_hash;
    unsigned long long m_size;
    AssetMimeType m_type;
    std::optional<Types::UserText> m_originalFileName;
    Core::WCharString m_hashAlgorithm;
};

// Starts with no hash and zero size. The size of 0 for the buffer is what keeps the null pointer
// from reaching setHash.
PackingListAsset::PackingListAsset()
    : PackingListAsset(nullptr, 0, 0, AssetMimeType::APPLICATION_MXF, HASH_ALGORITHM_SHA1)
{}

PackingListAsset::PackingListAsset(const unsigned char* hashBuffer, std::size_t hashBufferSize, unsigned long long size,
                                   AssetMimeType type, const wchar_t* hashAlgorithm)
    : m_impl(new Impl{.m_size = size, .m_type = type, .m_hashAlgorithm = hashAlgorithm})
{
    // setHash throws on an empty buffer, so it is skipped for size 0, or the default constructor
    // could not succeed. A null buffer with size 20 still goes to setHash and is refused.
    if (hashBufferSize > 0)
        setHash(hashBuffer, hashBufferSize);
}

PackingListAsset::~PackingListAsset() = default;

void PackingListAsset::accept(Visitors::IMFObjectConstVisitor& visitor) const { visitor.visit(*this); }
void PackingListAsset::accept(Visitors::IMFObjectVisitor& visitor) { visitor.visit(*this); }

const Types::UserText* PackingListAsset::annotationText() const { return pointerTo(m_impl->m_annotationText); }

void PackingListAsset::setAnnotationText(const Types::UserText& annotationText)
{
    m_impl->m_annotationText = annotationText;
}

void PackingListAsset::clearAnnotationText() { m_impl->m_annotationText.reset(); }

const unsigned char* PackingListAsset::hashBuffer() const
{
    // An empty vector may return a non-null data(), so absence is turned into null explicitly.
    return m_impl->m_hash.empty() ? nullptr : m_impl->m_hash.data();
}

std::size_t PackingListAsset::hashBufferSize() const { return m_impl->m_hash.size(); }

void PackingListAsset::setHash(const unsigned char* hashBuffer, std::size_t hashBufferSize)
{
    // Both the pointer and the size are tested, although the condition text names only the size.
    KORVEL_ENFORCE(InvalidValue, hashBuffer && hashBufferSize > 0, "hashBufferSize > 0",
                   L"Cannot set null hash to the PackingListAsset as it is a required property.");
    // Copies the bytes, so the caller may release its buffer afterwards. Parentheses select the
    // range constructor; braces would list two pointers as elements.
    m_impl->m_hash = std::vector(hashBuffer, hashBuffer + hashBufferSize);
}

unsigned long long PackingListAsset::size() const { return m_impl->m_size; }
void PackingListAsset::setSize(unsigned long long size) { m_impl->m_size = size; }

AssetMimeType PackingListAsset::type() const { return m_impl->m_type; }
void PackingListAsset::setType(AssetMimeType type) { m_impl->m_type = type; }

const Types::UserText* PackingListAsset::originalFileName() const { return pointerTo(m_impl->m_originalFileName); }

void PackingListAsset::setOriginalFileName(const Types::UserText& originalFileName)
{
    m_impl->m_originalFileName = originalFileName;
}

void PackingListAsset::clearOriginalFileName() { m_impl->m_originalFileName.reset(); }

const wchar_t* PackingListAsset::hashAlgorithm() const { return m_impl->m_hashAlgorithm.c_str(); }
// Changes only the algorithm's name; the stored hash bytes are not recomputed.
void PackingListAsset::setHashAlgorithm(const wchar_t* hashAlgorithm) { m_impl->m_hashAlgorithm = hashAlgorithm; }

} // namespace Korvel::Metadata::PKL
