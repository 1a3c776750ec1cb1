/*
 * Checks the adapters between the two libraries' data sources: reads and skips pass through, a
 * source adapted there and back is the original object, and failures arrive as IOError texts.
 */
#include <Korvel/DataIO/DataIOInterop.h>
#include <Korvel/DataIO/FileDataSource.h>
#include <Murel/DataIO/Memory/MemoryDataSource.h>

#include <support/Failure.h>
#include <support/Files.h>

#include <gmock/gmock.h>

namespace Korvel::DataIO::DataIOInterop {
namespace {

using MurelSource = Murel::Templates::SharedPtr<Murel::DataIO::RandomAccessDataSource>;

TEST(DataIOInterop, MurelReadsALibrarySourceAndGivesItBack)
{
    const Testing::TemporaryFolder folder;
    Testing::writeFile(folder / "file", "0123456789");
    const Core::KorvelPtr<IDataSource> file(new FileDataSource(Testing::wide(folder / "file").c_str()));
    const MurelSource adapted = adapt_source(file);

    std::uint8_t byte = 0;
    // Of the ten bytes three are skipped and one is read, the digit 3, which leaves the six that
    // discard reports.
    EXPECT_EQ(adapted->skip(3), 3u);
    EXPECT_EQ(adapted->read(&byte, 1), 1u);
    EXPECT_EQ(byte, '3');
    EXPECT_EQ(adapted->discard(), 6u);
    EXPECT_TRUE(adapted->endOfStream());
    EXPECT_EQ(adapt_source(adapted).get(), file.get());
}

TEST(DataIOInterop, ReportsASeekThatLandsElsewhereAndANullSource)
{
    const std::uint8_t bytes[9] = {};
    const MurelSource memory(new Murel::DataIO::Memory::MemoryDataSource(bytes, sizeof bytes));
    EXPECT_EQ(adapt_source(adapt_source(memory)).get(), memory.get());
    // The source holds nine bytes, so a seek to 10 stops at 9, and the failure text gives both
    // positions.
    EXPECT_EQ(FAILURE_OF(adapt_source(memory)->seek(10)),
              "IOError: Error happened while doing seek to a position 10. Position sought: 9.");
    EXPECT_EQ(FAILURE_OF(adapt_source(MurelSource())),
              "IOError: m_source.get () != nullptr: NULL source is not expected.");
}

} // namespace
} // namespace Korvel::DataIO::DataIOInterop
