/*
 * Checks computeSHA1 and the incremental sha1 object against known digests, compared as hex text.
 * Tests on a data source first write their bytes to a file in the fixture's temporary folder, then
 * hash it through FileDataSource. WatchedSource stands between the two where a test has to see or
 * falsify the reads.
 */
#include <Korvel/Utilities/Cryptography.h>

#include <Korvel/DataIO/FileDataSource.h>
#include <Quarn/Utilities/StringHelper.h>

#include <support/Failure.h>
#include <support/Files.h>

#include <gmock/gmock.h>

namespace Korvel::Utilities::Cryptography {
namespace {

using DataIO::FileDataSource;
using testing::ElementsAre;
using testing::StartsWith;

// The examples that are published with the algorithm.
constexpr const wchar_t* OF_NOTHING = L"da39a3ee5e6b4b0d3255bfef95601890afd80709";
constexpr const wchar_t* OF_ABC = L"a9993e364706816aba3e25717850c26c9cd0d89d";

constexpr std::size_t MEBIBYTE = 1 << 20;

std::wstring hex(const Quarn::DataIO::BufferHolder& digest)
{
    return Quarn::Utilities::StringHelper::encodeHex(digest.ptr(), digest.size());
}

/// Notes the size of each request, and can claim to have read less.
struct WatchedSource : FileDataSource {
    using FileDataSource::FileDataSource;

    std::size_t read(std::uint8_t* buffer, std::size_t size) override
    {
        m_requests.push_back(size);
        // The real read comes first and fills the buffer in full; only the reported count is
        // lowered. Both numbers are unsigned, so m_shortfall must not exceed what was read.
        return FileDataSource::read(buffer, size) - m_shortfall;
    }

    std::vector<std::size_t> m_requests;
    std::size_t m_shortfall = 0;
};

class Hashing : public testing::Test {
protected:
    std::wstring fileWith(std::string_view bytes)
    {
        Testing::writeFile(m_folder / "file", bytes);
        return Testing::wide(m_folder / "file");
    }

    Testing::TemporaryFolder m_folder;
};

TEST_F(Hashing, GivesThePublishedDigestsOnce)
{
    EXPECT_EQ(hex(computeSHA1(nullptr, 0)), OF_NOTHING);

    // The same three bytes in two pieces must give the digest of "abc". Taking the value ends the
    // hash: a second value() and a further processBytes() both fail.
    sha1 hash;
    hash.processBytes("a", 1);
    hash.processBytes("bc", 2);
    EXPECT_EQ(hex(hash.value()), OF_ABC);
    EXPECT_THAT(FAILURE_OF(hash.value()), StartsWith("InvalidState"));
    EXPECT_THAT(FAILURE_OF(hash.processBytes("a", 1)), StartsWith("InvalidState"));
}

TEST_F(Hashing, CoversASourceFromItsPositionToItsEnd)
{
    FileDataSource source(fileWith("skip abc").c_str());
    // "skip " takes five bytes, so three of the eight remain.
    EXPECT_EQ(source.seek(5), 5u);
    EXPECT_EQ(source.remaining(), 3u);

    EXPECT_EQ(hex(computeSHA1(source)), OF_ABC);
    EXPECT_EQ(source.position(), 8u);

    // A position beyond the end leaves nothing to hash, which is no error.
    source.seek(100);
    EXPECT_EQ(hex(computeSHA1(source)), OF_NOTHING);
}

TEST_F(Hashing, ReadsAMebibyteAtATime)
{
    // Different letters make a block that is hashed twice or out of order change the digest.
    const std::string bytes = std::string(MEBIBYTE, 'a') + std::string(MEBIBYTE, 'b') + "c";
    WatchedSource source(fileWith(bytes).c_str());

    EXPECT_EQ(hex(computeSHA1(source)), hex(computeSHA1(bytes.data(), bytes.size())));
    EXPECT_THAT(source.m_requests, ElementsAre(MEBIBYTE, MEBIBYTE, 1));
}

TEST_F(Hashing, FailsOnAShortRead)
{
    WatchedSource source(fileWith("abc").c_str());
    // Three bytes are read and 3 - 1 = 2 are reported.
    source.m_shortfall = 1;

    EXPECT_EQ(FAILURE_OF(computeSHA1(source)),
              "IOError: IDataSource::read returned '2' bytes read while '3' bytes were requested.");
}

} // namespace
} // namespace Korvel::Utilities::Cryptography
