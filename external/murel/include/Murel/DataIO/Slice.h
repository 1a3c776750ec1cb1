/*
 * Owns a block of bytes in a std::string and exposes it as unsigned bytes; the pointer is valid
 * only while the object lives unchanged.
 */
#pragma once

#include <Murel/Export.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace Murel::DataIO {

/// Bytes that Murel hands over.
class MUREL_API Slice {
public:
    explicit Slice(std::string bytes) : m_bytes(std::move(bytes)) {}

    const std::uint8_t* data() const { return reinterpret_cast<const std::uint8_t*>(m_bytes.data()); }
    std::size_t size() const { return m_bytes.size(); }

private:
    std::string m_bytes;
};

} // namespace Murel::DataIO
