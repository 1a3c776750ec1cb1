/*
 * Tests two validators: one finds files whose names differ only in case from the paths in the
 * Asset Map, the other finds playlist resources whose HashAlgorithm element does not suit the
 * schema version. check() looks for failures, the messages and findings describe its result, and
 * fix() renames files on disk or returns a corrected document. The tests reach the validators both
 * through the registry and directly. The fixtures share a temporary folder, and the derived ones
 * add helpers for one validator each.
 */
#include <Korvel/SanityCheck/ValidatorRegistry.h>
#include <Korvel/SanityCheck/Validators/FilePathCaseValidator.h>
#include <Korvel/SanityCheck/Validators/HashAlgorithmValidator.h>

#include <Korvel/Metadata/Metadata.h>
#include <Quarn/Utilities/StringHelper.h>

#include <support/DocumentText.h>
#include <support/Failure.h>
#include <support/Files.h>
#include <support/LibraryTest.h>
#include <support/LogCapture.h>
#include <support/Reference.h>

#include <gmock/gmock.h>

#include <regex>

namespace Korvel::SanityCheck::Validators {
namespace {

using namespace Testing::DocumentText;
using Quarn::Utilities::StringHelper::wcstringToUTF8;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using Texts = std::vector<std::string>;

class SanityChecks : public Testing::LibraryTest {
protected:
    // Index 0 gives the validator for path case and index 1 the one for hash algorithms, an order
    // that several tests rely on.
    std::shared_ptr<Validator> registered(std::size_t index, const std::string& text) const
    {
        return ValidatorRegistry::validatorFactoryAt(index)->createValidator(Testing::wide(m_folder.path()).c_str(),
                                                                             bytesOf(text));
    }

    Testing::TemporaryFolder m_folder;
};

struct KindVisitor : Visitors::ValidationFailureVisitor, Visitors::ValidationFailureConstVisitor {
    void visit(ValidationFailure&) override { m_kinds.push_back("other"); }
    void visit(FilePathCaseValidationFailure&) override { m_kinds.push_back("case"); }
    void visit(HashAlgorithmValidationFailure&) override { m_kinds.push_back("hash"); }
    void visit(const ValidationFailure&) override { m_kinds.push_back("const other"); }
    void visit(const FilePathCaseValidationFailure&) override { m_kinds.push_back("const case"); }
    void visit(const HashAlgorithmValidationFailure&) override { m_kinds.push_back("const hash"); }

    Texts m_kinds;
};

TEST_F(SanityChecks, EachStartRegistersTheTwoKindsOnce)
{
    ValidatorRegistry::registerValidatorFactory(std::make_shared<HashAlgorithmValidatorFactory>());
    uninitialize();
    EXPECT_EQ(ValidatorRegistry::validatorFactories(), 0u);
    initialize();
    initialize();

    KindVisitor visitor;
    for (std::size_t i = 0; i < ValidatorRegistry::validatorFactories(); ++i) {
        // The casts choose the accept() overload, as KindVisitor derives from both visitor
        // interfaces.
        registered(i, "")->accept(static_cast<Visitors::ValidationFailureVisitor&>(visitor));
        registered(i, "")->accept(static_cast<Visitors::ValidationFailureConstVisitor&>(visitor));
    }
    EXPECT_THAT(visitor.m_kinds, ElementsAre("case", "const case", "hash", "const hash"));
}

TEST_F(SanityChecks, TheRegistryRefusesANullFactoryAndAnIndexPastItsEnd)
{
    EXPECT_THAT(FAILURE_OF(ValidatorRegistry::registerValidatorFactory(nullptr)), StartsWith("InvalidValue"));
    EXPECT_THAT(FAILURE_OF(ValidatorRegistry::validatorFactoryAt(2)), StartsWith("IndexOutOfBounds"));
}

TEST_F(SanityChecks, SoundAndUnreadableDocumentsPassUnchanged)
{
    const std::string algorithm = "<HashAlgorithm Algorithm='a:b'/>";
    const std::wstring names[] = {L"FilePathCase", L"HashAlgorithm"};
    // These include an empty text, broken XML and a document of another kind. In a 2013 playlist a
    // HashAlgorithm without a Hash counts as no failure here, while IsRemovedFromEvery2013Resource
    // expects one beside a Hash to be removed.
    for (const std::string& text :
         {std::string(), std::string("<AssetMap"), packingList(""), assetMap(entry(1, {"missing"})),
          playlist("2013", {"", HASH_OF_20_BYTES, algorithm}), playlist("2016", {"", HASH_OF_20_BYTES + algorithm})}) {
        for (const std::size_t i : {0, 1}) {
            const auto validator = registered(i, text);
            // The messages depend on whether check() has run, so they are read once before it and
            // once after.
            EXPECT_EQ(validator->failureMessage(), names[i] + L" failure detection hasn't occurred yet.");
            EXPECT_EQ(validator->fixDescription(), names[i] + L" failure detection hasn't occurred yet.");
            EXPECT_FALSE(validator->check()) << text;
            EXPECT_EQ(validator->failureMessage(), L"No " + names[i] + L" failure detected.");
            EXPECT_EQ(validator->fixDescription(), L"No " + names[i] + L" fix will be performed.");
            // Without a finding, fix() returns the input byte for byte, even where it could not be
            // parsed.
            EXPECT_EQ(textOf(validator->fix()), text);
        }
    }
}

TEST_F(SanityChecks, ReferenceDocumentsLoadAsExpectedOnceRepaired)
{
    SKIP_WITHOUT_REFERENCE_DATA();
    using namespace Metadata;
    const std::map<std::string, void (*)(const wchar_t*)> load = {
        {"AssetMap", [](const wchar_t* path) { AM::AssetMap{path}; }},
        {"PackingList", [](const wchar_t* path) { PKL::PackingList{path}; }},
        {"CompositionPlaylist", [](const wchar_t* path) { CPL::CompositionPlaylist{path}; }},
        {"OutputProfileList", [](const wchar_t* path) { OPL::OutputProfileList{path}; }}};

    for (const Testing::Row& row : Testing::expectedRows("documents")) {
        // Covers the repair as well as the load, so an exception from check() or fix() also counts
        // as the outcome of the document.
        const std::string failure = Testing::failureOf([&] {
            std::string text = Testing::readFile(Testing::referenceFolder() / "documents" / row.at("file"));
            for (const std::size_t i : {0, 1}) {
                if (const auto validator = registered(i, text); validator->check())
                    text = textOf(validator->fix());
            }
            Testing::writeFile(m_folder / "repaired", text);
            load.at(row.at("kind"))(Testing::wide(m_folder / "repaired").c_str());
        });
        // Only the class of the error is compared: "InvalidElement: some text" is cut at the colon
        // to "InvalidElement".
        EXPECT_EQ(failure.empty() ? "loads" : failure.substr(0, failure.find(':')), row.at("outcome_with_repairs"))
            << row.at("file") << ": " << failure;
    }
}

class HashAlgorithm : public SanityChecks {
protected:
    /// The `Algorithm` of each element that has exactly the given qualified name.
    static Texts algorithmsIn(const std::string& text, const std::string& name = "HashAlgorithm")
    {
        // Matches only a self-closing element with this single attribute in double quotes. A
        // repair that added a namespace declaration to it would therefore not be found.
        const std::regex pattern("<" + name + " Algorithm=\"([^\"]*)\"/>");
        return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), std::sregex_token_iterator()};
    }

    std::string failureToLoad(const std::string& text) const
    {
        Testing::writeFile(m_folder / "playlist", text);
        return FAILURE_OF(Metadata::CPL::CompositionPlaylist(Testing::wide(m_folder / "playlist").c_str()));
    }
};

TEST_F(HashAlgorithm, IsRemovedFromEvery2013Resource)
{
    const std::string ending = HASH_OF_20_BYTES + "<HashAlgorithm Algorithm='a:b'/>";
    // The resource in the middle has nothing to remove, so the validator must go on past it to the
    // last one.
    HashAlgorithmValidator validator(bytesOf(playlist("2013", {ending, "", ending})));

    ASSERT_TRUE(validator.check());
    EXPECT_EQ(failureToLoad(textOf(validator.fix())), "");
    EXPECT_STREQ(validator.failureMessage(),
                 L"Validation failed with HashAlgorithm node present in a "
                 L"TrackFileResource for a CPL document that follows the 2013 schema version.");
    EXPECT_STREQ(validator.fixDescription(),
                 L"Offending HashAlgorithm node will be removed before parsing the document.");
}

TEST_F(HashAlgorithm, IsAddedTo2016ResourcesByTheLengthOfTheirHash)
{
    // In Base64, 44 characters with one padding sign hold 44 / 4 * 3 - 1 = 32 bytes. The AAAA
    // below holds 3, which fits neither algorithm, so that resource gets none and two values are
    // expected for three resources.
    const std::string hashOf32Bytes = element("Hash", std::string(43, 'A') + "=");
    HashAlgorithmValidator validator(bytesOf(playlist("2016", {HASH_OF_20_BYTES, "<Hash>AAAA</Hash>", hashOf32Bytes})));

    ASSERT_TRUE(validator.check());
    EXPECT_THAT(algorithmsIn(textOf(validator.fix())), ElementsAre(SHA1, SHA256));
    // A second fix() has to give the same elements and not add them again.
    EXPECT_THAT(algorithmsIn(textOf(validator.fix())), ElementsAre(SHA1, SHA256));
    EXPECT_STREQ(validator.failureMessage(),
                 L"Validation failed with HashAlgorithm node missing in a "
                 L"TrackFileResource for a CPL document that follows the 2016 schema version.");
    EXPECT_EQ(wcstringToUTF8(validator.fixDescription()), "HashAlgorithm node will be added with " + SHA1 +
                                                              " for 20 byte long hashes or with " + SHA256 +
                                                              " for 32 byte long hashes.");
}

TEST_F(HashAlgorithm, TakesThePlaylistsPrefixButItsAttributeDoesNot)
{
    // Puts p: before each element name and type value that starts with a capital, as in
    // p:Resource. The default namespace declaration is then turned into one for p, so that an
    // added element without the prefix would belong to no namespace.
    std::string text =
        std::regex_replace(playlist("2016", {HASH_OF_20_BYTES}), std::regex("(</?|type=')([A-Z])"), "$1p:$2");
    text.replace(text.find("xmlns="), 6, "xmlns:p=");
    HashAlgorithmValidator validator(bytesOf(text));

    ASSERT_TRUE(validator.check());
    text = textOf(validator.fix());
    EXPECT_THAT(algorithmsIn(text, "p:HashAlgorithm"), ElementsAre(SHA1));
    EXPECT_EQ(failureToLoad(text), "");
}

TEST_F(HashAlgorithm, FailsOnWhatItCannotJudgeOrRepair)
{
    // Without xsi:type there is no telling what kind a resource is, and check() throws instead of
    // passing the document.
    const std::string untyped = std::regex_replace(playlist("2016"), std::regex("xsi:type"), "other");
    EXPECT_THAT(FAILURE_OF(HashAlgorithmValidator(bytesOf(untyped)).check()), StartsWith("InvalidElement"));

    // check() only sees that the algorithm is missing. It is fix() that needs the length of the
    // hash, and so fails on characters that are not Base64.
    HashAlgorithmValidator validator(bytesOf(playlist("2016", {"<Hash>!!!!</Hash>"})));
    ASSERT_TRUE(validator.check());
    EXPECT_THAT(FAILURE_OF(validator.fix()), StartsWith("InvalidFormat"));

    // The space or bracket after the name keeps longer names such as ResourceList as they are. The
    // prefix xml is reserved by the XML standard, and the failure shows only when fix() tries to
    // add an element.
    HashAlgorithmValidator reservedPrefix(bytesOf(
        std::regex_replace(playlist("2016", {HASH_OF_20_BYTES}), std::regex("(</?)(Resource[ >])"), "$1xml:$2")));
    ASSERT_TRUE(reservedPrefix.check());
    EXPECT_THAT(FAILURE_OF(reservedPrefix.fix()), StartsWith("InvalidElement"));
}

class FilePathCase : public SanityChecks {
protected:
    /// Makes the files, each with its path as its content, and an asset for each list of chunks.
    FilePathCaseValidator validatorFor(const Texts& files, const std::vector<Texts>& assets)
    {
        // One test calls this for case after case. Links are removed without following them, so
        // files written to places such as ../other stay.
        remove_all(m_folder / "delivery");
        create_directory(m_delivery);
        for (const std::string& file : files)
            Testing::writeFile(m_delivery / file, file);
        std::string entries;
        for (int number = 0; const Texts& chunks : assets)
            entries += entry(++number, chunks);
        return {Testing::wide(m_delivery).c_str(), bytesOf(assetMap(entries))};
    }

    // Runs check() itself and gives each finding as "name on disk > name in the Asset Map".
    static Texts findingsOf(FilePathCaseValidator& validator)
    {
        const bool found = validator.check();
        EXPECT_EQ(found, validator.offendingPathCount() > 0);
        Texts findings;
        for (std::size_t i = 0; i < validator.offendingPathCount(); ++i) {
            const auto& [existent, expected] = validator.offendingPath(i);
            findings.push_back(wcstringToUTF8(existent.c_str()) + " > " + wcstringToUTF8(expected.c_str()));
        }
        return findings;
    }

    const std::filesystem::path m_delivery = m_folder / "delivery";
};

TEST_F(FilePathCase, RenamesFilesToTheAssetMapsSpelling)
{
    // The last name is not valid UTF-8; the search has to get past it and leave it alone.
    auto validator = validatorFor({"video.MXF", "son é/a.mxf", "\xFF"}, {{"Video.mxf"}, {"son é/A.mxf"}});

    EXPECT_THAT(findingsOf(validator), ElementsAre("video.MXF > Video.mxf", "son é/a.mxf > son é/A.mxf"));
    EXPECT_STREQ(validator.failureMessage(), L"Detected case 2 case mismatches while parsing AssetMap entries. For "
                                             L"more details, use FilePathCaseValidationFailure::offendingPath.");
    EXPECT_EQ(FAILURE_OF(validator.offendingPath(2)), "IndexOutOfBounds: index < m_impl -> m_mismataches.size (): "
                                                      "Requested offendingPath index out of bounds.");

    EXPECT_EQ(textOf(validator.fix()), assetMap(entry(1, {"Video.mxf"}) + entry(2, {"son é/A.mxf"})));
    EXPECT_THAT(Testing::namesIn(m_delivery), ElementsAre("Video.mxf", "son é", "\xFF"));
    EXPECT_THAT(Testing::namesIn(m_delivery / "son é"), ElementsAre("A.mxf"));
}

TEST_F(FilePathCase, ClaimsNoFileThatIsSpokenFor)
{
    // A file is offered for renaming only if no path in the Asset Map already means it. For
    // example, ./sub/../a resolves to a, so a is taken and A gets no finding. Where Ab and aB both
    // want ab, the first one gets it, and ./Ab is the same target as Ab and adds nothing. In
    // here/../other/M the link leads to the delivery itself, so its parent is the folder above and
    // the path ends outside.
    const struct {
        const char* m_name;
        Texts m_files;
        std::vector<Texts> m_assets;
        Texts m_findings;
    } cases[] = {
        {"the exact name exists", {"a", "A"}, {{"A"}}},
        {"another asset lists it", {"a"}, {{"A"}, {"a"}}},
        {"a later chunk lists it", {"a"}, {{"A"}, {"b", "a"}}},
        {"it is listed by another way", {"a", "sub/b"}, {{"A"}, {"./sub/../a"}}},
        {"it is the Asset Map", {"ASSETMAP.xml"}, {{"assetmap.xml"}}},
        {"it is a folder", {"sub/a"}, {{"SUB"}, {"sub/a"}}},
        {"only a later chunk differs", {"a", "b"}, {{"a", "B"}}},
        {"the folder is missing", {"a"}, {{"sub/A"}, {"a/A"}, {""}}},
        {"the path leaves the delivery", {"../a"}, {{"../A"}, {(m_folder / "A").string()}}},
        {"a link leaves the delivery", {"../other/m"}, {{"out/M"}}},
        {"a link and a parent leave the delivery", {"../other/m"}, {{"here/../other/M"}}},
        {"a link stays inside", {"a"}, {{"here/A"}}, {"here/a > here/A"}},
        {"two paths want it", {"ab"}, {{"Ab"}, {"aB"}, {"./Ab"}}, {"ab > Ab"}},
    };
    for (const auto& [name, files, assets, findings] : cases) {
        auto validator = validatorFor(files, assets);
        // Made after the validator, so check() has to see the folder as it is now. A relative
        // target counts from the folder of the link, so ../other lies beside the delivery.
        create_directory_symlink("../other", m_delivery / "out");
        create_directory_symlink(".", m_delivery / "here");
        EXPECT_EQ(findingsOf(validator), findings) << name;
    }
}

TEST_F(FilePathCase, NeverRenamesOverAnotherFile)
{
    auto validator = validatorFor({"a", "b"}, {{"A"}, {"B"}});
    ASSERT_TRUE(validator.check());
    // The target appears between check() and fix(), when the finding is already recorded. The
    // rename of b still has to go through.
    Testing::writeFile(m_delivery / "A", "the newcomer");
    const Testing::LogCapture log;

    validator.fix();

    EXPECT_THAT(Testing::namesIn(m_delivery), ElementsAre("A", "B", "a"));
    EXPECT_EQ(Testing::readFile(m_delivery / "A"), "the newcomer");
    EXPECT_THAT(
        log.lines(),
        ElementsAre("WARN Failed to rename 'a' to 'A' as defined in the AssetMap. Cannot perform automatic fix."));
}

TEST_F(FilePathCase, WarnsOfAnAssetWithoutChunks)
{
    // The inner braces are one asset with an empty list of chunks, not an empty list of assets.
    auto validator = validatorFor({}, {{}});
    const Testing::LogCapture log;

    EXPECT_THAT(findingsOf(validator), IsEmpty());
    EXPECT_THAT(log.lines(),
                ElementsAre("WARN Found one asset in AssetMap with an empty ChunkList during validation in "
                            "FilePathCaseValidator."));
}

} // namespace
} // namespace Korvel::SanityCheck::Validators
