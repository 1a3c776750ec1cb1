#pragma once

#include <Korvel/Metadata/IMFObject.h>
#include <Korvel/Throw.h>
#include <Quarn/XML/XMLSchemaDescriptor.h>

#include <vector>

namespace Korvel::Metadata {

/// Validates a file and reads it into a new document, whose kind the messages name.
void loadDocument(IMFObject& document, const wchar_t* path, const std::vector<Quarn::XML::XMLSchemaDescriptor>& schemas,
                  const wchar_t* kind, SourceLocation where = {});

} // namespace Korvel::Metadata
