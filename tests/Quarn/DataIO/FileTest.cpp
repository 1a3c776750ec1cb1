/*
 * Checks file access on Linux through the handler class and the path functions, using a temporary
 * folder that holds a ten-byte file. The handler tests follow the position through transfers and
 * failures and compare whole error messages. The path tests cover names outside ASCII, folders,
 * empty paths and copies, including copies cut short by a size limit or made between file systems.
 * The last test covers the recognition of URLs and UNC paths.
 */
#include <Quarn/DataIO/FileHandler.h>

#include <Korvel/DataIO/FileDataSource.h>
#include <Korvel/Utilities/Cryptography.h>
#include <Quarn/Utilities/PathUtils.h>

#include <support/Failure.h>
#include <support/Files.h>

#include <boost/filesystem/exception.hpp>
#include <gmock/gmock.h>

#include <clocale>
#include <csignal>

#include <sys/resource.h>

namespace Quarn::DataIO {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

const std::uint8_t* bytesOf(const char* text) { return reinterpret_cast<const std::uint8_t*>(text); }

// The file "digits" holds its own offsets as text, so a byte read shows at once where it came
// from.
class Files : public testing::Test {
protected:
    Files() { Testing::writeFile(m_folder / "digits", "0123456789"); }

    std::wstring at(const char* name) const { return Testing::wide(m_folder / name); }
    std::string contentOf(const char* name) const { return Testing::readFile(m_folder / name); }

    Testing::TemporaryFolder m_folder;
    // Initialized through at(), which uses m_folder, so it must stay declared after that member.
    const std::wstring m_digits = at("digits");
    std::uint8_t m_buffer[10] = {};
};

TEST_F(Files, ThePositionFollowsSeeksReadsAndWrites)
{
    FileHandler file(m_digits.c_str(), FileIO::ReadWrite, FileIO::NoBuffering);

    // The position runs 10 - 7 = 3, then 5 after the read, 6 after the relative seek and 8 after
    // the write. Asking for the size in between must not move it.
    EXPECT_EQ(file.seek(-7, FileIO::End), 3u);
    EXPECT_EQ(file.size(), 10u);
    EXPECT_EQ(file.read(m_buffer, 2), 2u);
    EXPECT_EQ(m_buffer[0], '3');
    EXPECT_EQ(file.seek(1, FileIO::Current), 6u);
    EXPECT_EQ(file.write(bytesOf("ab"), 2), 2u);
    EXPECT_TRUE(file.flush());
    EXPECT_EQ(file.position(), 8u);
    EXPECT_EQ(contentOf("digits"), "012345ab89");

    // Opening again on a handler in use replaces the file and starts at 0.
    file.open(m_digits.c_str(), FileIO::ReadOnly);
    EXPECT_EQ(file.position(), 0u);
}

TEST_F(Files, AFailedTransferSaysWhereAndLeavesThePosition)
{
    FileHandler file(m_digits.c_str(), FileIO::ReadOnly, FileIO::SequentialScan);
    file.seek(7, FileIO::Begin);

    // Three bytes remain after position 7, so a request for ten is an error rather than a short
    // read. The position goes back to 7, which the later messages and the last read confirm.
    EXPECT_EQ(FAILURE_OF(file.read(m_buffer, 10)),
              "IOError: Error happened requesting to read at the position 7 a buffer of 10 bytes to a file as were "
              "read 3 bytes. File access flags: SequentialScan.");
    EXPECT_EQ(FAILURE_OF(file.write(m_buffer, 2)),
              "IOError: Error happened requesting to write at the position 7 a buffer of 2 bytes. File access flags: "
              "SequentialScan. Last system error: Bad file descriptor.");
    EXPECT_EQ(FAILURE_OF(file.seek(-1, FileIO::Begin)),
              "IOError: Error happened while doing seek to a position -1 from previous position: 7. File access "
              "flags: SequentialScan. Last system error: Invalid argument.");

    file.read(m_buffer, 1);
    EXPECT_EQ(m_buffer[0], '7');
}

TEST_F(Files, AHandlerHoldsNoFileAfterAFailedOpen)
{
    FileHandler file(m_digits.c_str(), FileIO::ReadOnly);

    // The failed open also gives up the file held before, so the handler ends up invalid instead
    // of still pointing at the digits.
    EXPECT_EQ(FAILURE_OF(file.open(L"/no/such", FileIO::ReadOnly, FileIO::NoBuffering | FileIO::ExclusiveRead)),
              "IOError: Error happened while opening a file '/no/such' (access flags: 'NoBuffering|ExclusiveRead', "
              "open mode: '0'). Last system error: No such file or directory.");
    EXPECT_FALSE(file.valid());
    // A transfer of zero bytes still needs an open file.
    for (const std::string& failure : {FAILURE_OF(file.position()), FAILURE_OF(file.size()), FAILURE_OF(file.flush()),
                                       FAILURE_OF(file.read(m_buffer, 0)), FAILURE_OF(file.write(m_buffer, 0))})
        EXPECT_EQ(failure, "InvalidState: m_handle != nullptr: File is not opened.");
    EXPECT_THAT(FAILURE_OF(file.open(nullptr, FileIO::ReadOnly)), StartsWith("InvalidValue"));
}

TEST_F(Files, OnlyCreateAlwaysEmptiesAFile)
{
    EXPECT_THAT(FAILURE_OF(FileHandler(m_digits.c_str(), FileIO::CreateNew)), EndsWith("File exists."));
    // The expression covers both the opening and the write, so either may raise the error for this
    // open mode. The next check shows that the content survived.
    EXPECT_THAT(FAILURE_OF(FileHandler(m_digits.c_str(), FileIO::FileOpenMode(7)).write(m_buffer, 1)),
                StartsWith("IOError"));
    EXPECT_EQ(FileHandler::readAll(m_digits.c_str()), "0123456789");

    // Null data is accepted together with a length of zero, and the old content goes.
    EXPECT_TRUE(FileHandler::writeAll(m_digits.c_str(), nullptr, 0));
    EXPECT_EQ(FileHandler::readAll(m_digits.c_str()), "");
}

TEST_F(Files, ReadingAFolderIsAnIOError)
{
    // Linux lets a folder be opened for reading and refuses the read itself, so an error check at
    // the opening alone would not be enough.
    EXPECT_THAT(FAILURE_OF(FileHandler::readAll(at("").c_str())), StartsWith("IOError"));
}

TEST_F(Files, NamesReachTheSystemAsUTF8InTheCLocale)
{
    // A conversion that went through the C locale would lose these characters, so the test first
    // makes sure that this locale is in force.
    ASSERT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
    const std::wstring folder = at("") + L"bobine é/";

    FileIO::create_directories(folder);
    FileHandler::writeAll((folder + L"映画").c_str(), bytesOf("abc"), 3);
    FileIO::rename(folder + L"映画", folder + L"🎬");

    // The names are read back by other means than the functions under test, so a wrong encoding
    // used consistently on both sides would still show.
    EXPECT_THAT(Testing::namesIn(m_folder / "bobine é"), ElementsAre("🎬"));
    EXPECT_EQ(FileHandler::readAll((folder + L"🎬").c_str()), "abc");
    Korvel::DataIO::FileDataSource source((folder + L"🎬").c_str());
    // The SHA-1 digest of "abc" begins with the byte A9, so the right file was opened and read.
    EXPECT_EQ(Korvel::Utilities::Cryptography::computeSHA1(source)[0], 0xA9);
}

TEST_F(Files, FoldersAreMadeExaminedAndRemoved)
{
    EXPECT_TRUE(FileIO::create_directories(at("a/b")));
    // False means that nothing was created because the folder exists. It is not an error.
    EXPECT_FALSE(FileIO::create_directory(at("a/b")));
    EXPECT_TRUE(FileIO::is_directory(at("a")) && !FileIO::is_regular_file(at("a")));
    EXPECT_TRUE(FileIO::is_empty(at("a/b")) && !FileIO::is_empty(at("a")));
    EXPECT_EQ(FileIO::file_size(m_digits), 10u);
    // The count includes the folder itself: "a" and "a/b".
    EXPECT_EQ(FileIO::remove_all(at("a")), 2u);
    EXPECT_FALSE(FileIO::exists(at("a")));

    EXPECT_THAT(FAILURE_OF(FileIO::is_empty(at("a"))),
                AllOf(StartsWith("IOError: Folder or file \""),
                      EndsWith("a\" is not accessible. Error code: 2. Error message: No such file or directory.")));
    EXPECT_THAT(FAILURE_OF(FileIO::create_directories(at("digits/a"))), StartsWith("IOError: Couldn't create \""));
    EXPECT_THAT(FAILURE_OF(FileIO::rename(at("a"), at("b"))), StartsWith("IOError: Couldn't rename \""));
}

// An empty path is answered with false, zero or no action instead of an error. Renaming to it must
// leave the source in place, and copying from it must not empty the target.
TEST_F(Files, AnEmptyPathNamesNothing)
{
    EXPECT_FALSE(FileIO::exists(L"") || FileIO::is_directory(L"") || FileIO::is_empty(L"") || FileIO::remove(L""));
    EXPECT_EQ(FileIO::remove_all(L""), 0u);
    FileIO::rename(m_digits, L"");
    FileIO::copy_file(L"", m_digits, true);
    EXPECT_EQ(contentOf("digits"), "0123456789");
}

TEST_F(Files, ACopyOverwritesOnlyWhenAskedAndNeverItsSource)
{
    // Longer than the source, so a copy that failed to cut the old content would leave a tail
    // behind.
    Testing::writeFile(m_folder / "target", "longer than the digits");

    EXPECT_THAT(FAILURE_OF(FileIO::copy_file(m_digits, at("target"), false)),
                AllOf(StartsWith("IOError: Couldn't copy file from \""), HasSubstr("digits\" to  \"")));
    EXPECT_EQ(contentOf("target"), "longer than the digits");
    // Overwriting is allowed here, but emptying the target first would destroy the source. The
    // copy at the end shows that it is intact.
    EXPECT_THAT(FAILURE_OF(FileIO::copy_file(m_digits, m_digits, true)), StartsWith("IOError"));

    FileIO::copy_file(m_digits, at("target"), true);
    EXPECT_EQ(contentOf("target"), "0123456789");
}

TEST_F(Files, ACopyThatIsCutShortFailsWithTheSystemsError)
{
    Testing::writeFile(m_folder / "folder/long", std::string(100'000, 'x'));
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Just the soft limit is lowered. The hard limit keeps its value, so that the usual one can be
    // set again.
    const rlimit tiny{50'000, usual.rlim_max};
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Once it is
    // ignored, the write fails with EFBIG instead.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Gives the system error number of a copy, or 0 if it wrongly succeeds.
    const auto errorOfCopy = [&](const char* from, const char* to) {
        try {
            FileIO::copy(at(from), at(to));
            return 0;
        } catch (const boost::filesystem::filesystem_error& error) {
            return error.code().value();
        }
    };

    // The limit holds for each file the process writes, so results are collected while it is low
    // and checked after it is lifted.
    setrlimit(RLIMIT_FSIZE, &tiny);
    const std::string failure = FAILURE_OF(FileIO::copy_file(at("folder/long"), at("first"), false));
    const std::vector errors = {errorOfCopy("folder/long", "second"), errorOfCopy("folder", "third")};
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_THAT(failure, AllOf(StartsWith("IOError"), EndsWith("File too large.")));
    EXPECT_THAT(errors, ElementsAre(EFBIG, EFBIG));
}

TEST_F(Files, ACopyCrossesFileSystems)
{
    // The folder in shared memory borrows the unique name of the temporary folder, so that runs at
    // the same time do not meet.
    const std::filesystem::path elsewhere = "/dev/shm" / m_folder.path().filename();
    if (std::error_code error; !create_directory(elsewhere, error))
        GTEST_SKIP() << "There is no second file system";

    EXPECT_EQ(FAILURE_OF(FileIO::copy_file(m_digits, Testing::wide(elsewhere / "digits"), false)), "");
    EXPECT_NO_THROW(FileIO::copy(Testing::wide(elsewhere), at("back")));
    // The checks before this do not end the test when they fail, so the folder is removed in that
    // case too.
    remove_all(elsewhere);
    EXPECT_EQ(contentOf("back/digits"), "0123456789");
}

TEST_F(Files, TheBlockSizeIsThatOfTheNearestAncestor)
{
    // Neither part of "not/yet" exists, so the answer comes from the temporary folder above them.
    // The relative path has no existing ancestor in its text and gives 0.
    EXPECT_GE(FileIO::fioalignment(at("not/yet").c_str()), 512u);
    EXPECT_EQ(FileIO::fioalignment(L"not/yet"), 0u);
}

TEST(PathUtils, TellsURLsAndUNCPathsFromOthers)
{
    using namespace Utilities::PathUtils;
    EXPECT_TRUE(isURL(L"file:///a") && isUNC(LR"(\\host)") && isUNCW(LR"(\\?\C:)"));
    // A colon and slash inside a path do not make it a URL, and the two kinds of UNC prefix
    // exclude each other here.
    EXPECT_FALSE(isURL(L"/a:/b") || isUNC(LR"(\a)") || isUNCW(LR"(\\host)"));
    EXPECT_FALSE(isURL(nullptr) || isUNC(nullptr) || isUNCW(nullptr));

    std::wstring path = LR"(a\b\c)";
    std::wstring url = LR"(file://a\b)";
    makePreferred(path);
    // Backslashes in a URL stay as they are, while those in a plain path become slashes.
    makePreferred(url);
    EXPECT_EQ(path, L"a/b/c");
    EXPECT_EQ(url, LR"(file://a\b)");
}

} // namespace
} // namespace Quarn::DataIO
