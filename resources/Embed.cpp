// Embed <resource name> <file> <source to write>
//
// Compresses the file and writes the C++ source that defines the resource's three symbols.

#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr std::size_t BYTES_PER_LINE = 24;

std::string readFile(const std::string& path)
{
    // A missing file makes file_size() throw a filesystem_error, which main() reports like the
    // others. read() must deliver exactly this many bytes, so a file that shrinks in between
    // counts as a failure.
    std::string bytes(std::filesystem::file_size(path), 0);
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), bytes.size()))
        throw std::runtime_error("Failed to read " + path);
    return bytes;
}

void writeFile(const std::string& path, const std::string& text)
{
    // Without flush() the last bytes would be written by the destructor, which swallows an error.
    if (!std::ofstream(path, std::ios::binary).write(text.data(), text.size()).flush())
        throw std::runtime_error("Failed to write " + path);
}

std::vector<Bytef> compressed(const std::string& bytes)
{
    // The size goes in as the buffer's capacity, enough for the worst case, and comes back as the
    // stream's true length, to which the buffer is then cut.
    uLongf size = compressBound(bytes.size());
    std::vector<Bytef> stream(size);
    const auto* source = reinterpret_cast<const Bytef*>(bytes.data());
    if (const int error = compress2(stream.data(), &size, source, bytes.size(), Z_BEST_COMPRESSION); error != Z_OK)
        throw std::runtime_error(zError(error));
    stream.resize(size);
    return stream;
}

std::string definitions(const std::string& symbol, const std::string& bytes)
{
    const std::vector<Bytef> stream = compressed(bytes);
    std::string source = "#include <Korvel/Utilities/EmbeddedResources.h>\n\n";
    source += "const std::uint64_t " + symbol + "_len = " + std::to_string(stream.size()) + ";\n";
    source += "const std::uint64_t " + symbol + "_original_len = " + std::to_string(bytes.size()) + ";\n";
    source += "const unsigned char " + symbol + "[] = {";
    // A line break comes before bytes 0, 24, 48 and so on, where the remainder is 0. Each byte is
    // written as a decimal number.
    for (std::size_t index = 0; index < stream.size(); ++index)
        source += (index % BYTES_PER_LINE ? " " : "\n    ") + std::to_string(stream[index]) + ",";
    return source + "\n};\n";
}

} // namespace

int main(int argc, char** argv)
{
    try {
        if (argc != 4)
            throw std::runtime_error("Usage: Embed <resource name> <file> <source to write>");
        // The input is read and compressed before writeFile() opens the output, so a failure up to
        // then leaves an existing output as it was.
        writeFile(argv[3], definitions(std::string("resource_") + argv[1], readFile(argv[2])));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
