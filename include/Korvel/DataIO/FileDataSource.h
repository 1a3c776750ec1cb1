#pragma once

#include <Korvel/DataIO/IDataSource.h>
#include <Quarn/DataIO/FileHandler.h>

namespace Korvel::DataIO {

/// A file as a data source. Every failure, a read past the end included, is an IOError.
class KORVEL_API FileDataSource : public IDataSource {
public:
    explicit FileDataSource(const wchar_t* path, Quarn::DataIO::FileIO::FileAccessFlags flags = {});

    std::uint64_t position() const override;
    std::uint64_t remaining() override;
    std::uint64_t seek(std::uint64_t position) override;
    std::size_t read(std::uint8_t* buffer, std::size_t size) override;

private:
    Quarn::DataIO::FileHandler m_file;
};

} // namespace Korvel::DataIO
