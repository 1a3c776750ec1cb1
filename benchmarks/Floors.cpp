/*
 * Does the bare work that Korvel's operations are compared with: hashing, parsing, printing and
 * flushing to disk. PlaylistParser compiles the schemas into a grammar pool in its constructor,
 * and load() then validates against that pool without compiling them again. Printed text passes
 * through memory whole: print() fills a buffer, which write() sends out in one call.
 */
#include "Floors.h"

#include <Korvel/Utilities/SchemaHelper.h>

#include <openssl/evp.h>
#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufFormatTarget.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/SAXParser.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/EntityResolver.hpp>

#include <array>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include <unistd.h>

namespace Benchmarks::Floors {

namespace fs = std::filesystem;
using namespace xercesc;
using Korvel::Utilities::SchemaHelper::compositionPlaylist_readSchemas;

namespace {

/// A floor that gave up half way would be too low.
void require(bool succeeded, const std::string& step)
{
    if (!succeeded)
        throw std::runtime_error("A floor failed to " + step);
}

auto openUnbuffered(const fs::path& path, const char* mode)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), mode), std::fclose);
    // Turning stdio's buffer off spares large blocks a second copy. The null test must come first,
    // since setvbuf() needs an open file.
    require(file && std::setvbuf(file.get(), nullptr, _IONBF, 0) == 0, "open a file");
    return file;
}

template <typename Parser, typename Source>
void parse(Parser& parser, const Source& source)
{
    parser.setDoNamespaces(true);
    parser.parse(source);
    // Validation errors are merely counted when no handler is set, so the count has to be turned
    // into an exception.
    require(parser.getErrorCount() == 0, "parse a document");
}

void print(const DOMDocument& document, MemBufFormatTarget& text)
{
    DOMImplementation& implementation = *DOMImplementation::getImplementation();
    const std::unique_ptr<DOMLSOutput> output(implementation.createLSOutput());
    output->setByteStream(&text);
    output->setEncoding(XMLUni::fgUTF8EncodingString);
    const std::unique_ptr<DOMLSSerializer> serializer(implementation.createLSSerializer());
    serializer->getDomConfig()->setParameter(XMLUni::fgDOMWRTFormatPrettyPrint, true);
    require(serializer->write(&document, output.get()), "print a document");
}

void useSchemas(SAXParser& parser)
{
    parser.setDoNamespaces(true);
    parser.setDoSchema(true);
    parser.setValidationScheme(SAXParser::Val_Always);
    // Makes the parser look in the shared pool. Without it the compiled schemas would go unused.
    parser.useCachedGrammarInParse(true);
    parser.setLoadExternalDTD(false);
    parser.setDisableDefaultEntityResolution(true);
}

std::unique_ptr<InputSource> sourceOf(const Quarn::XML::XMLSchemaDescriptor& schema)
{
    return std::make_unique<MemBufInputSource>(schema.data, schema.dataSize, fs::path(schema.schemaLocation).c_str());
}

// Answers imports from the schema list, and the parser takes over the released source. An unknown
// or null location gets nullptr, and since default resolution is disabled, nothing is fetched for
// it.
struct ImportResolver : EntityResolver {
    InputSource* resolveEntity(const XMLCh*, const XMLCh* location) override
    {
        for (const auto& schema : compositionPlaylist_readSchemas()) {
            if (location && fs::path(location) == schema.schemaLocation)
                return sourceOf(schema).release();
        }
        return nullptr;
    }
};

} // namespace

void hash(const fs::path& path)
{
    static std::array<unsigned char, 1 << 20> s_block;
    const auto file = openUnbuffered(path, "rb");
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    require(EVP_DigestInit_ex(context.get(), EVP_sha1(), nullptr), "start a hash");
    // A count of zero means the end or an error, so ferror() has to decide afterwards. A 2.5 MiB
    // file takes reads of 1, 1 and 0.5 MiB. The digest then overwrites the start of the block,
    // which is static, so two threads must not hash at once.
    while (const std::size_t count = std::fread(s_block.data(), 1, s_block.size(), file.get()))
        EVP_DigestUpdate(context.get(), s_block.data(), count);
    require(!std::ferror(file.get()) && EVP_DigestFinal_ex(context.get(), s_block.data(), nullptr), "hash a file");
}

void parseAndPrint(std::string_view xml)
{
    XercesDOMParser parser;
    parse(parser, MemBufInputSource(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), u"text"));
    MemBufFormatTarget text;
    print(*parser.getDocument(), text);
}

void write(const DOMDocument& document, const fs::path& path)
{
    MemBufFormatTarget text;
    print(document, text);
    const auto file = openUnbuffered(path, "wb");
    require(std::fwrite(text.getRawBuffer(), text.getLen(), 1, file.get()) == 1, "write a file");
    require(::fsync(::fileno(file.get())) == 0, "flush a file");
    // A new file's name is kept in its folder, which needs a flush of its own. The temporary
    // handle stays open until the statement ends, after fsync().
    require(::fsync(::fileno(openUnbuffered(path.parent_path(), "rb").get())) == 0, "flush a folder");
}

PlaylistParser::PlaylistParser()
{
    SAXParser parser(nullptr, XMLPlatformUtils::fgMemoryManager, &m_grammars);
    useSchemas(parser);
    ImportResolver resolver;
    parser.setEntityResolver(&resolver);
    for (const auto& schema : compositionPlaylist_readSchemas())
        require(parser.loadGrammar(*sourceOf(schema), Grammar::SchemaGrammarType, true), "compile a schema");
}

void PlaylistParser::load(const fs::path& path)
{
    {
        // The scope ends before the DOM parse, so the validator is gone before the tree is built.
        SAXParser validator(nullptr, XMLPlatformUtils::fgMemoryManager, &m_grammars);
        useSchemas(validator);
        parse(validator, path.c_str());
    }
    XercesDOMParser parser;
    parse(parser, path.c_str());
}

} // namespace Benchmarks::Floors
