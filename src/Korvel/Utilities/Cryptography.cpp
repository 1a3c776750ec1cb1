/*
 * Computes SHA-1 digests with OpenSSL, from memory or from a data source read block by block. An
 * sha1 object takes input in as many pieces as needed, and value then ends it for good: later
 * calls throw InvalidState. The computeSHA1 functions wrap one such life cycle.
 */
#include <Korvel/Utilities/Cryptography.h>

#include <Korvel/Throw.h>

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>

namespace Korvel::Utilities::Cryptography {

using Quarn::DataIO::BufferHolder;

namespace {

constexpr std::uint64_t BLOCK_SIZE = 1 << 20;

// The OpenSSL digest functions used here return 1 on success.
void check(int result, const wchar_t* step, SourceLocation where = {})
{
    if (result != 1)
        throwAt<Exceptions::IOError>(where, step, L" failed with error code '", result, L"'.");
}

} // namespace

struct sha1::Impl {
    // The context doubles as the state: value releases it, so a null pointer means that the digest
    // has been taken.
    EVP_MD_CTX* running() const
    {
        if (!m_context)
            KORVEL_THROW(InvalidState, L"The SHA-1 computation has already given its value.");
        return m_context.get();
    }

    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> m_context{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

sha1::sha1() : m_impl(std::make_unique<Impl>())
{
    // A failed allocation is passed on as 0, so that it is reported as a failed start and not as a
    // finished computation.
    check(m_impl->m_context ? EVP_DigestInit_ex(m_impl->running(), EVP_sha1(), nullptr) : 0, L"SHA1_Init");
}

sha1::~sha1() = default;

void sha1::processBytes(const void* data, std::size_t size)
{
    KORVEL_ENFORCE(InvalidValue, data || size == 0, "data != nullptr", L"Cannot hash a null buffer.");
    check(EVP_DigestUpdate(m_impl->running(), data, size), L"SHA1_Update");
}

void sha1::processSource(DataIO::IDataSource& source)
{
    // Refuses a finished hash before anything is read from the source.
    m_impl->running();
    std::uint64_t remaining = source.remaining();
    const auto block = std::make_unique_for_overwrite<std::uint8_t[]>(std::min(remaining, BLOCK_SIZE));
    while (remaining > 0) {
        // A source of 2.5 MiB is read as two full blocks and one of half a MiB. A short read
        // throws, so no digest of partial data results.
        const std::size_t requested = std::min(remaining, BLOCK_SIZE);
        if (const std::size_t count = source.read(block.get(), requested); count != requested)
            KORVEL_THROW(IOError, L"IDataSource::read returned '", count, L"' bytes read while '", requested,
                         L"' bytes were requested.");
        processBytes(block.get(), requested);
        remaining -= requested;
    }
}

BufferHolder sha1::value() const
{
    BufferHolder digest(SHA_DIGEST_LENGTH);
    const int result = EVP_DigestFinal_ex(m_impl->running(), digest.ptr(), nullptr);
    // Released before the check, so the object is finished even if the last step failed.
    m_impl->m_context.reset();
    check(result, L"SHA1_Final");
    return digest;
}

BufferHolder computeSHA1(const void* data, std::size_t size)
{
    sha1 hash;
    hash.processBytes(data, size);
    return hash.value();
}

BufferHolder computeSHA1(DataIO::IDataSource& source)
{
    sha1 hash;
    hash.processSource(source);
    return hash.value();
}

} // namespace Korvel::Utilities::Cryptography
