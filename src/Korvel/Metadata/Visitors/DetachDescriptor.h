#pragma once

#include <Quarn/XML/XMLManager.h>

namespace Korvel::Metadata::Visitors {

/// Throws InvalidElement if the descriptors of a playlist are too many, or have too many nodes, for their size to be
/// copied.
void limitDescriptors(const xercesc::DOMElement& list);

/// Copies the descriptor inside an `EssenceDescriptor` element into a document that stands alone.
Quarn::XML::DOMDocument_ptr detachDescriptor(const xercesc::DOMElement& holder);

} // namespace Korvel::Metadata::Visitors
