/*
 * Checks that a copied string keeps its text when the original changes, and that shared pointers
 * delete an object once, when its last owner lets go, even with owners on several threads.
 */
#include <Korvel/Core/DataTypes.h>
#include <Korvel/Core/KorvelPtr.h>

#include <gmock/gmock.h>

#include <thread>

namespace Korvel::Core {
namespace {

struct Base {
    virtual ~Base() = default;
};

struct Counted : Base {
    explicit Counted(int& deletions) : m_deletions(deletions) {}
    ~Counted() override { ++m_deletions; }
    int& m_deletions;
};

TEST(WCharString, CopiesShareTheText)
{
    WCharString original(L"reel");
    const WCharString copy = original;
    EXPECT_EQ(copy.c_str(), original.c_str());

    original = L"reel 2";
    EXPECT_TRUE(copy == L"reel");
    EXPECT_TRUE(copy != original);
}

TEST(KorvelPtr, TheLastOwnerDeletesTheObject)
{
    int deletions = 0;
    KorvelPtr<Counted> first(new Counted(deletions));
    KorvelPtr<const Base> second = first;

    // The first object now hangs on second alone, so the self-assignment below would delete it if
    // it released before it acquired.
    first.reset(new Counted(deletions));
    second = *&second;
    EXPECT_EQ(deletions, 0);

    second = first;
    EXPECT_EQ(deletions, 1);

    first = nullptr;
    second.reset();
    EXPECT_EQ(deletions, 2);
}

TEST(KorvelPtr, CountsAcrossThreads)
{
    int deletions = 0;
    {
        const KorvelPtr<Counted> shared(new Counted(deletions));
        // Declared after shared, so the threads are joined before shared goes, and the count is
        // read after both.
        std::vector<std::jthread> threads;
        for (int i = 0; i < 4; ++i)
            threads.emplace_back([shared] { const std::vector copies(10000, shared); });
    }
    EXPECT_EQ(deletions, 1);
}

} // namespace
} // namespace Korvel::Core
