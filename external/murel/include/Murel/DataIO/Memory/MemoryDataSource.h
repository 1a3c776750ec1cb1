#pragma once

#include <Murel/DataIO/RandomAccessDataSource.h>

namespace Murel::DataIO::Memory {

/// Reads bytes that the caller keeps alive. A seek past the end stops at the end.
class MUREL_API MemoryDataSource : public RandomAccessDataSource {
public:
    MemoryDataSource(const std::uint8_t* bytes, std::uint64_t size);

    std::uint64_t absoluteOffset() const override;
    std::uint64_t read(std::uint8_t* buffer, std::uint64_t size) override;
    std::uint64_t remaining() const override;
    std::uint64_t seek(std::uint64_t position) override;

private:
    const std::uint8_t* m_bytes;
    std::uint64_t m_size;
    std::uint64_t m_position = 0;
};

} // namespace Murel::DataIO::Memory
