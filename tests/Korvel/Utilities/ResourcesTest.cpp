/*
 * Checks the resources built into the library and the schema sets made from them. Each exported
 * zlib stream is inflated here and compared with what GlobalUtils::loadXPlatResource serves under
 * the same name. The schema set tests then pin the order of the sets and use one, extended by the
 * test types, to write and validate a single object.
 */
#include <Korvel/Utilities/ResourceManager.h>
#include <Korvel/Utilities/SchemaHelper.h>
#include <Quarn/XML/XercesXMLSerializer.h>

#include <support/Failure.h>
#include <support/LibraryTest.h>

#include <gmock/gmock.h>
#include <zlib.h>

#include <future>

namespace Korvel::Utilities {
namespace {

using namespace SchemaHelper;
using Quarn::XML::XMLSchemaDescriptor;

void expectServed(const char* name, const unsigned char* stream, std::uint64_t length, std::uint64_t originalLength)
{
    // The buffer keeps the declared length whatever uncompress writes, so the comparison at the
    // end also holds the served size to originalLength. A declared length that is too small makes
    // uncompress fail.
    std::vector<unsigned char> inflated(originalLength);
    uLongf inflatedSize = inflated.size();
    ASSERT_EQ(uncompress(inflated.data(), &inflatedSize, stream, length), Z_OK) << name;
    // The zlib header as one big-endian number: 0x78 means deflate with a 32 KiB window, 0xDA the
    // highest compression level.
    EXPECT_EQ(stream[0] << 8 | stream[1], 0x78DA) << name;

    const unsigned char* data = nullptr;
    std::size_t size = 0;
    ASSERT_TRUE(GlobalUtils::loadXPlatResource(name, data, size)) << name;
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing both byte vectors.
    EXPECT_TRUE(std::vector(data, data + size) == inflated) << name;
}

std::wstring locationsOf(const std::vector<XMLSchemaDescriptor>& schemas)
{
    std::wstring locations;
    for (const XMLSchemaDescriptor& schema : schemas)
        locations.append(locations.empty() ? L"" : L" ").append(schema.schemaLocation);
    return locations;
}

TEST(Resources, AreServedAsTheirExportedStreamsInflate)
{
// One name yields both the lookup string and the three exported symbols, so the two cannot drift
// apart.
#define EXPECT_SERVED(name) expectServed(#name, resource_##name, resource_##name##_len, resource_##name##_original_len);
    KORVEL_FOR_EACH_RESOURCE(EXPECT_SERVED)
}

TEST(Resources, AnswerAnUnknownNameWithNothing)
{
    // Both outputs start with other values, to show that a failed lookup clears them. The name
    // differs from a real one in case alone.
    const unsigned char* data = resource_IDR_IMF_TEST_TYPES_XSD;
    std::size_t size = 1;
    EXPECT_FALSE(GlobalUtils::loadXPlatResource("idr_imf_test_types_xsd", data, size));
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(size, 0u);
    EXPECT_THAT(FAILURE_OF(GlobalUtils::loadXPlatResource(nullptr, data, size)), testing::StartsWith("InvalidValue"));
}

TEST(Resources, AreInflatedOnceForAllThreads)
{
    // A new manager has not inflated anything yet, so the eight threads compete for the first
    // load. Equal pointers then prove that they share one buffer.
    Resources::ResourceManager manager;
    const auto load = [&] {
        const unsigned char* data = nullptr;
        std::size_t size = 0;
        EXPECT_TRUE(manager.loadResource("IDR_W3C_XMLDSGIG_CORE_XSD", data, size));
        return static_cast<const void*>(data);
    };
    std::vector<std::future<const void*>> results(8);
    for (auto& result : results)
        result = std::async(std::launch::async, load);
    for (auto& result : results)
        EXPECT_EQ(result.get(), load());
}

using SchemaSets = Testing::LibraryTest;

TEST_F(SchemaSets, ListTheirSchemasInTheOrderThatTheWriterSearches)
{
    // Comparing addresses shows that reading and writing use the very same set, not just equal
    // ones.
    EXPECT_EQ(&assetMap_readSchemas(), &assetMap_writeSchemas());
    EXPECT_EQ(&outputProfileList_readSchemas(), &outputProfileList_writeSchemas());
    EXPECT_EQ(locationsOf(packingList_writeSchemas()), L"xmldsig-core-schema.xsd st2067-2b-2016.xsd");
    EXPECT_EQ(locationsOf(all_writeSchemas()),
              L"xmldsig-core-schema.xsd st433b-2008-am1-2011.xsd st429-9a-2016.xsd "
              L"st2067-2a-2016.xsd st2067-3a-2016.xsd st2067-100a-2014.xsd st2067-2b-2016.xsd");
}

TEST_F(SchemaSets, TakeTheTestTypesToWriteAndCheckASingleObject)
{
    // This is a copy, so the test types do not reach the library's set. The reference from
    // emplace_back stays good because nothing is added after it.
    std::vector<XMLSchemaDescriptor> schemas = all_writeSchemas();
    auto& testTypes = schemas.emplace_back(
        XMLSchemaDescriptor{nullptr, 0, L"urn:BRENNIC:Korvel:IMFTestTypes", L"test-types.xsd", L"test"});
    GlobalUtils::loadXPlatResource("IDR_IMF_TEST_TYPES_XSD", testTypes.data, testTypes.dataSize);

    Quarn::XML::XercesXMLSerializer out(L"TestResource", schemas);
    out.setNodeType(L"TestMockBaseResource");
    out.appendNode(L"Id", L"urn:uuid:01234567-89ab-cdef-0123-456789abcdef");
    // The object still lacks its IntrinsicDuration here and must be refused. With it the same
    // document passes, and FAILURE_OF gives an empty text.
    EXPECT_THAT(FAILURE_OF(Quarn::XML::XMLManager::validate(*out.document(), schemas)),
                testing::StartsWith("ParseError"));
    out.appendNode(L"IntrinsicDuration", L"1");
    EXPECT_EQ(FAILURE_OF(Quarn::XML::XMLManager::validate(*out.document(), schemas)), "");
}

} // namespace
} // namespace Korvel::Utilities
