/*
 * Provides the sets of XML schemas used to read and write asset maps, composition playlists,
 * output profile lists and packing lists. The constants name the embedded schemas, and describe
 * turns a selection of them into descriptors whose data comes from the resource manager. Each set
 * is built on first use and then shared by reference. Reading accepts older editions next to the
 * newer ones, while writing sticks to the newer.
 */
#include <Korvel/Utilities/SchemaHelper.h>

#include <Korvel/Namespaces.h>
#include <Korvel/Utilities/ResourceManager.h>

#include <initializer_list>

namespace Korvel::Utilities::SchemaHelper {

using SchemaSet = std::vector<Quarn::XML::XMLSchemaDescriptor>;

namespace {

// m_resource is the key for loadXPlatResource and must match a name in the embedded resource list.
// The other members are copied into the descriptor.
struct Schema {
    const char* m_resource;
    const wchar_t* m_location;
    const wchar_t* m_prefix;
    const wchar_t* m_namespace;
};

constexpr Schema SIGNATURE{"IDR_W3C_XMLDSGIG_CORE_XSD", L"xmldsig-core-schema.xsd", L"ds",
                           L"http://www.w3.org/2000/09/xmldsig#"};
constexpr Schema DATA_TYPES{"IDR_D_CINEMA_XML_DATA_TYPES_XSD", L"st433b-2008-am1-2011.xsd", L"dcml",
                            L"http://www.smpte-ra.org/schemas/433/2008/dcmlTypes/"};
constexpr Schema AM{"IDR_D_CINEMA_ASSET_MAP_XSD", L"st429-9a-2016.xsd", L"am",
                    L"http://www.smpte-ra.org/schemas/429-9/2007/AM"};
// Shares the prefix 'cc' with the 2016 edition, so the namespace and not the prefix tells the two
// apart. The CPL and PKL pairs work the same way.
constexpr Schema CORE_2013{"IDR_IMF_CORE_CONSTRAINTS_2013_XSD", L"st2067-2-2013.xsd", L"cc",
                           L"http://www.smpte-ra.org/schemas/2067-2/2013"};
constexpr Schema CORE_2016{"IDR_IMF_CORE_CONSTRAINTS_XSD", L"st2067-2a-2016.xsd", L"cc",
                           L"http://www.smpte-ra.org/schemas/2067-2/2016"};
constexpr Schema CPL_2013{"IDR_IMF_COMPOSITION_PLAYLIST_2013_XSD", L"st2067-3-2013.xsd", L"cpl",
                          CPL_NAMESPACE_URI_2067_3_2013};
constexpr Schema CPL_2016{"IDR_IMF_COMPOSITION_PLAYLIST_XSD", L"st2067-3a-2016.xsd", L"cpl",
                          CPL_NAMESPACE_URI_2067_3_2016};
constexpr Schema OPL{"IDR_IMF_OUTPUTPROFILELIST_XSD", L"st2067-100a-2014.xsd", L"opl",
                     L"http://www.smpte-ra.org/schemas/2067-100/2014"};
constexpr Schema PKL_2007{"IDR_IMF_PACKING_LIST_2007_XSD", L"st429-8-2007.xsd", L"pkl", PKL_NAMESPACE_URI_429_8_2007};
constexpr Schema PKL_2016{"IDR_IMF_PACKING_LIST_XSD", L"st2067-2b-2016.xsd", L"pkl",
                          L"http://www.smpte-ra.org/schemas/2067-2/2016/PKL"};

// Keeps the order of the list. The descriptors point at the inflated bytes without owning them;
// the manager that owns them is created before the first set is complete and so is destroyed after
// it.
SchemaSet describe(std::initializer_list<Schema> schemas)
{
    SchemaSet descriptors;
    for (const Schema& schema : schemas) {
        // The reference holds just until the next emplace_back, which may move the elements.
        auto& descriptor = descriptors.emplace_back();
        descriptor.targetNamespace = schema.m_namespace;
        descriptor.schemaLocation = schema.m_location;
        descriptor.prefix = schema.m_prefix;
        GlobalUtils::loadXPlatResource(schema.m_resource, descriptor.data, descriptor.dataSize);
    }
    return descriptors;
}

} // namespace

// Builds the sets ahead of time, so that later calls need not inflate anything. Calling it is
// optional, and a second call finds the sets ready.
void initialize()
{
    for (const auto build :
         {assetMap_readSchemas, assetMap_writeSchemas, compositionPlaylist_readSchemas,
          compositionPlaylist_writeSchemas, outputProfileList_readSchemas, outputProfileList_writeSchemas,
          packingList_readSchemas, packingList_writeSchemas, all_readSchemas, all_writeSchemas})
        build();
}

// There is one asset map schema, so reading and writing share a set.
const SchemaSet& assetMap_readSchemas() { return assetMap_writeSchemas(); }

const SchemaSet& assetMap_writeSchemas()
{
    static const SchemaSet s_descriptors = describe({AM});
    return s_descriptors;
}

// Takes both editions of the core constraints together with both of the playlist, so documents in
// either namespace are covered.
const SchemaSet& compositionPlaylist_readSchemas()
{
    static const SchemaSet s_descriptors = describe({SIGNATURE, DATA_TYPES, CORE_2013, CORE_2016, CPL_2013, CPL_2016});
    return s_descriptors;
}

// Leaves out the 2013 editions, which are kept for reading.
const SchemaSet& compositionPlaylist_writeSchemas()
{
    static const SchemaSet s_descriptors = describe({SIGNATURE, DATA_TYPES, CORE_2016, CPL_2016});
    return s_descriptors;
}

const SchemaSet& outputProfileList_readSchemas() { return outputProfileList_writeSchemas(); }

const SchemaSet& outputProfileList_writeSchemas()
{
    static const SchemaSet s_descriptors = describe({SIGNATURE, DATA_TYPES, OPL});
    return s_descriptors;
}

// Needs no DATA_TYPES entry, unlike the playlist and profile list sets.
const SchemaSet& packingList_readSchemas()
{
    static const SchemaSet s_descriptors = describe({SIGNATURE, PKL_2007, PKL_2016});
    return s_descriptors;
}

const SchemaSet& packingList_writeSchemas()
{
    static const SchemaSet s_descriptors = describe({SIGNATURE, PKL_2016});
    return s_descriptors;
}

// The union of the four read sets, with shared schemas such as SIGNATURE listed once. It is
// spelled out and not derived, so a schema added to one of those sets has to be added here as
// well.
const SchemaSet& all_readSchemas()
{
    static const SchemaSet s_descriptors =
        describe({SIGNATURE, DATA_TYPES, AM, CORE_2013, CORE_2016, CPL_2013, CPL_2016, OPL, PKL_2007, PKL_2016});
    return s_descriptors;
}

// The union of the four write sets, to be kept in step with them in the same way.
const SchemaSet& all_writeSchemas()
{
    static const SchemaSet s_descriptors = describe({SIGNATURE, DATA_TYPES, AM, CORE_2016, CPL_2016, OPL, PKL_2016});
    return s_descriptors;
}

} // namespace Korvel::Utilities::SchemaHelper
