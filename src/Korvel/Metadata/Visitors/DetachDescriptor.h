#pragma once

#include <Quarn/XML/XMLManager.h>

namespace Korvel::Metadata::Visitors {

/// Copies the descriptor inside an `EssenceDescriptor` element into a document that stands alone.
Quarn::XML::DOMDocument_ptr detachDescriptor(const xercesc::DOMElement& holder);

} // namespace Korvel::Metadata::Visitors
