#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Testing {

/// A new, empty folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

std::string readFile(const std::filesystem::path& path);

/// Creates the folders above the file too.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

/// The names in a folder, sorted.
std::vector<std::string> namesIn(const std::filesystem::path& folder);

/// A path as Korvel takes it, whatever the locale.
std::wstring wide(const std::filesystem::path& path);

} // namespace Testing
