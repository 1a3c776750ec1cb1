// Loads the input as each of the four documents, and writes what loaded. Also has its hash algorithms repaired.

#include <Korvel/Korvel.h>

#include <log4cplus/nullappender.h>
#include <sanitizer/lsan_interface.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

using namespace Korvel::Metadata;
using Quarn::XML::XMLManager;
namespace SchemaHelper = Korvel::Utilities::SchemaHelper;

template <typename Document>
void loadAndWrite(const xercesc::DOMElement& root, const wchar_t* rootName)
try {
    Document document;
    Visitors::XMLLoadingVisitor reader(root);
    document.accept(reader);

    Visitors::XMLSerializationVisitor writer(rootName, SchemaHelper::all_writeSchemas());
    document.accept(writer);
    const auto bytes = XMLManager::saveToBuffer(*writer.document(), true);
    if (!bytes.empty() && !XMLManager::loadFromMemory(bytes.ptr(), bytes.size(), {}))
        std::abort(); // saving may refuse a document, but never writes one that does not parse
} catch (const Korvel::Exceptions::KorvelException&) {
    // The one way to refuse an input.
}

void checkAndRepair(const std::uint8_t* data, std::size_t size)
try {
    Quarn::DataIO::BufferHolder bytes(size);
    std::copy_n(data, size, bytes.ptr());
    if (Korvel::SanityCheck::Validators::HashAlgorithmValidator validator(bytes); validator.check())
        validator.fix();
} catch (const Korvel::Exceptions::KorvelException&) {
}

} // namespace

// Xerces is not instrumented, so its use of freed memory shows only if that memory is overwritten.
extern "C" KORVEL_API const char* __asan_default_options() { return "max_free_fill_size=4096"; }

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Korvel::initializeWithLogger(log4cplus::SharedAppenderPtr(new log4cplus::NullAppender));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Xerces loses a few hundred bytes over a malformed content model in a DTD, before any handler hears of it.
    std::optional<__lsan::ScopedDisabler> knownLeak;
    if (std::string_view(reinterpret_cast<const char*>(data), size).find("<!ELEMENT") != std::string_view::npos)
        knownLeak.emplace();

    // Validators read documents that have not passed their schema, so invalid ones go on to the visitors too.
    auto xml = XMLManager::loadFromMemory(data, size, SchemaHelper::all_readSchemas());
    if (!xml)
        xml = XMLManager::loadFromMemory(data, size, {});
    if (!xml)
        return 0;

    checkAndRepair(data, size);
    const xercesc::DOMElement& root = *xml->getDocumentElement();
    loadAndWrite<AM::AssetMap>(root, L"AssetMap");
    loadAndWrite<CPL::CompositionPlaylist>(root, L"CompositionPlaylist");
    loadAndWrite<OPL::OutputProfileList>(root, L"OutputProfileList");
    loadAndWrite<PKL::PackingList>(root, L"PackingList");
    return 0;
}
