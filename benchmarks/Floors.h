#pragma once

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/framework/XMLGrammarPoolImpl.hpp>

#include <filesystem>
#include <string_view>

/// The least that each kind of work can cost, done with OpenSSL, Xerces and the system alone.
namespace Benchmarks::Floors {

/// Reads a file in 1 MiB blocks into SHA-1.
void hash(const std::filesystem::path& path);

/// Parses the text into a DOM and prints that.
void parseAndPrint(std::string_view xml);

/// Prints the document, writes the bytes and flushes them and their folder to the disk.
void write(const xercesc::DOMDocument& document, const std::filesystem::path& path);

class PlaylistParser {
public:
    /// Compiles the schemas that Korvel reads playlists with.
    PlaylistParser();

    /// One validating pass that builds no tree, and one plain DOM parse.
    void load(const std::filesystem::path& path);

private:
    xercesc::XMLGrammarPoolImpl m_grammars;
};

} // namespace Benchmarks::Floors
