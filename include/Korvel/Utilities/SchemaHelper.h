#pragma once

#include <Korvel/Export.h>
#include <Quarn/XML/XMLSchemaDescriptor.h>

#include <vector>

/// The schemas that each kind of document is read and written with. They live until the process ends.
///
/// A read set holds every edition of its kind, a write set only the newest. Each holds all that its schemas import.
namespace Korvel::Utilities::SchemaHelper {

/// Builds every set now, in place of on its first use.
KORVEL_API void initialize();

KORVEL_API const std::vector<Quarn::XML::XMLSchemaDescriptor>& assetMap_readSchemas();
KORVEL_API const std::vector<Quarn::XML::XMLSchemaDescriptor>& assetMap_writeSchemas();

KORVEL_API const std::vector<Quarn::XML::XMLSchemaDescriptor>& compositionPlaylist_readSchemas();
KORVEL_API const std::vector<Quarn::XML::XMLSchemaDescriptor>& compositionPlaylist_writeSchemas();

KORVEL_API const std::vector<Quarn::XML::XMLSchemaDescriptor>& outputProfileList_readSchemas();
KORVEL_API const std::vector<Quarn::XML::XMLSchemaDescriptor>& outputProfileList_writeSchemas();

KORVEL_API const std::vector<Quarn::XML::XMLSchemaDescriptor>& packingList_readSchemas();
KORVEL_API const std::vector<Quarn::XML::XMLSchemaDescriptor>& packingList_writeSchemas();

KORVEL_API const std::vector<Quarn::XML::XMLSchemaDescriptor>& all_readSchemas();
KORVEL_API const std::vector<Quarn::XML::XMLSchemaDescriptor>& all_writeSchemas();

} // namespace Korvel::Utilities::SchemaHelper
