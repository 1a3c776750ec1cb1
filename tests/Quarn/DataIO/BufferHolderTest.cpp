/*
 * Checks a reference-counted byte buffer whose views share one storage. Cropping splits a view in
 * two without moving bytes, and a view left with no bytes lets go of the storage.
 */
#include <Quarn/DataIO/BufferHolder.h>

#include <support/Failure.h>

#include <gmock/gmock.h>

namespace Quarn::DataIO {
namespace {

using testing::StartsWith;

TEST(BufferHolder, IsZeroedAndAligned)
{
    const BufferHolder buffer(16, 4096);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(buffer.ptr()) % 4096, 0u);
    EXPECT_THAT(std::vector(buffer.ptr(), buffer.ptr() + buffer.size()), testing::Each(0));

    // 6 & 5 is 4, so 6 is not a power of two.
    EXPECT_EQ(FAILURE_OF(BufferHolder(16, 6)),
              "InvalidValue: (alignment & (alignment - 1)) == 0: "
              "Invalid memory alignment value. Memory alignment could only be a power of 2.");
    EXPECT_THAT(FAILURE_OF(BufferHolder(SIZE_MAX, 8)), StartsWith("BadAlloc"));
}

TEST(BufferHolder, CropsWithoutCopying)
{
    BufferHolder middle(10, 0);
    const std::uint8_t* start = middle.ptr();
    EXPECT_TRUE(middle.unique());

    // Both calls return the part cut off and shrink the view itself: cropBegin(4) leaves bytes 4
    // to 9, then cropEnd(1) keeps byte 4 and hands out bytes 5 to 9.
    const BufferHolder front = middle.cropBegin(4);
    const BufferHolder back = middle.cropEnd(1);
    EXPECT_EQ(std::pair(front.ptr(), front.size()), std::pair(start, std::size_t{4}));
    EXPECT_EQ(std::pair(std::as_const(middle).ptr(), middle.size()), std::pair(start + 4, std::size_t{1}));
    EXPECT_EQ(std::pair(back.ptr(), back.size()), std::pair(start + 5, std::size_t{5}));
    EXPECT_FALSE(middle.unique());

    // One byte is left, so an offset of 2 is refused, and the refusal must not change the view.
    EXPECT_THAT(FAILURE_OF(middle.cropBegin(2)), StartsWith("InvalidValue: m_impl -> m_size >= offset: Buffer is"));
    EXPECT_THAT(FAILURE_OF(middle.cropEnd(2)), StartsWith("InvalidValue: size >= offset: Buffer is"));
    EXPECT_EQ(middle.size(), 1u);
}

TEST(BufferHolder, AnEmptyViewGivesUpItsStorage)
{
    BufferHolder buffer(10, 0);
    EXPECT_EQ(buffer.cropBegin(0).ptr(), nullptr);

    // The cut at 0 passes all ten bytes to the result, which becomes the sole owner. The emptied
    // view owns nothing, so it is not unique either.
    const BufferHolder whole = buffer.cropEnd(0);
    EXPECT_EQ(buffer.ptr(), nullptr);
    EXPECT_FALSE(buffer.unique());
    EXPECT_TRUE(whole.unique());
}

} // namespace
} // namespace Quarn::DataIO
