/*
 * Lets an object write itself into a DOM document and sends that document, pretty-printed, to a
 * stream, with or without schemas for the serializer.
 */
#include <Quarn/XML/XMLManager.h>
#include <Quarn/XML/XercesXMLSerializer.h>

namespace Quarn::XML {

namespace {

// Both callers pass a temporary, which lives until this call returns, and so the serializer is
// still there while its document is saved.
bool write(const ISerializable& serializable, XercesXMLSerializer&& serializer, std::ostream& stream)
{
    serializable.serialize(serializer);
    return XMLManager::saveToStream(*serializer.document(), stream, true);
}

} // namespace

bool XMLManager::serialize(const ISerializable& serializable, const wchar_t* rootName, std::ostream& stream)
{
    return write(serializable, XercesXMLSerializer(rootName), stream);
}

bool XMLManager::serialize(const ISerializable& serializable, const std::vector<XMLSchemaDescriptor>& schemas,
                           const wchar_t* rootName, std::ostream& stream)
{
    return write(serializable, XercesXMLSerializer(rootName, schemas), stream);
}

} // namespace Quarn::XML
