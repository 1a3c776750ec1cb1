/*
 * Checks that an exception composes message() without the source position and what() with it, and
 * that failures raised inside the library keep the right class and name a source path relative to
 * the repository.
 */
#include <Korvel/Core/DataTypes.h>
#include <Korvel/Exceptions.h>
#include <Quarn/Basic/Assertions.h>

#include <support/Failure.h>

#include <gmock/gmock.h>

namespace Korvel::Exceptions {
namespace {

TEST(Exceptions, ComposeBothTexts)
{
    // A wrapped exception passes its position on: the second row gives "Disk.cpp, 3: Full." from
    // what() but plain "Full." from message().
    const std::tuple<IOError, const wchar_t*, const wchar_t*> cases[] = {
        {IOError("Full."), L"Full.", L"Full."},
        {IOError(KorvelException(L"Full.", "Disk.cpp", 3)), L"Full.", L"Disk.cpp, 3: Full."},
        {IOError(L"Full.", "Disk.cpp", 1042), L"Full.", L"Disk.cpp, 1042: Full."},
        {IOError("Full.", "free > 0", "Disk.cpp", 7), L"Condition free > 0 failed: Full.",
         L"Condition free > 0 failed in Disk.cpp, 7: Full."}};
    for (const auto& [error, message, what] : cases) {
        EXPECT_STREQ(error.message(), message);
        EXPECT_STREQ(error.what(), what);
    }
    // The cast selects the wide-character constructor; a null text raises InvalidValue in place of
    // the IOError.
    EXPECT_THAT(FAILURE_OF(IOError(static_cast<const wchar_t*>(nullptr))), testing::StartsWith("InvalidValue"));
}

TEST(Exceptions, AnEnforcementThrowsItsClassEvenWithoutTexts)
{
    // Null condition and null message both become empty, so just the separators remain after the
    // class name.
    EXPECT_EQ(FAILURE_OF(Quarn::Assertions::quarnEnforcementFailed<IOError, wchar_t>(nullptr, nullptr, nullptr, 1)),
              "IOError: : ");
}

TEST(Exceptions, NameTheirSourceRelativeToTheRepository)
{
    try {
        const Core::WCharString text(nullptr);
        FAIL();
    } catch (const InvalidValue& error) {
        EXPECT_STREQ(error.message(), L"cstr != nullptr: Cannot create a string from 'nullptr' pointer.");
        EXPECT_TRUE(std::wstring_view(error.what()).starts_with(L"src/Korvel/Core/DataTypes.cpp, ")) << error.what();
    }
}

} // namespace
} // namespace Korvel::Exceptions
