/*
 * Reads an XML file against the given schemas and fills an existing object from its root element
 * through a visitor.
 */
#include "LoadDocument.h"

#include <Korvel/Metadata/Visitors/XMLLoadingVisitor.h>
#include <Quarn/XML/XMLManager.h>

namespace Korvel::Metadata {

void loadDocument(IMFObject& document, const wchar_t* path, const std::vector<Quarn::XML::XMLSchemaDescriptor>& schemas,
                  const wchar_t* kind, SourceLocation where)
{
    const auto xml = Quarn::XML::XMLManager::loadFromFile(path, schemas);
    if (!xml)
        throwAt<Exceptions::IOError>(where, L"Couldn't load ", kind, L" XML document '", path, L"'.");
    if (!xml->getDocumentElement())
        throwAt<Exceptions::IOError>(where, L"Couldn't parse ", kind, L" XML document '", path, L"'.");

    // The visitor is built on an element owned by xml, so xml must live until accept returns.
    Visitors::XMLLoadingVisitor visitor(*xml->getDocumentElement());
    document.accept(visitor);
}

} // namespace Korvel::Metadata
