/*
 * Gives tests a scratch folder, whole-file reading and writing, and paths as wide strings;
 * failures to create, read or write throw, so a test stops at the cause.
 */
#include "Files.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Testing {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder()
{
    std::string name = fs::temp_directory_path() / "korvel-XXXXXX";
    // mkdtemp replaces the X's in place, so name holds the real path afterwards.
    if (!mkdtemp(name.data()))
        throw std::runtime_error("Cannot create " + name);
    m_path = name;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    // The overload with an error code does not throw for file system errors, which a destructor
    // must not let out.
    fs::remove_all(m_path, ignored);
}

std::string readFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("Cannot read " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& path, std::string_view bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing first brings out write errors that the buffer would hide until the file closes.
    if (!(file << bytes).flush())
        throw std::runtime_error("Cannot write " + path.string());
}

std::vector<std::string> namesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    // The order of a directory_iterator is unspecified.
    std::sort(names.begin(), names.end());
    return names;
}

std::wstring wide(const fs::path& path)
{
    const std::u32string characters = path.u32string();
    // Copies one code point to each wchar_t, which needs a wchar_t of 32 bits.
    return {characters.begin(), characters.end()};
}

} // namespace Testing
