#pragma once

#include <Quarn/XML/XMLManager.h>

namespace Quarn::XML {

// The two passes of a load. The caller holds a XercesShare, and learns the verdict from its handler.

/// Validates without building a tree, up to the first error.
void checkValidity(const xercesc::InputSource& source, const std::vector<XMLSchemaDescriptor>& schemas,
                   xercesc::ErrorHandler& handler);

/// The tree, with entities expanded; after an error, as much of it as was built, if any.
std::unique_ptr<xercesc::DOMDocument> buildTree(const xercesc::InputSource& source, xercesc::ErrorHandler& handler);

} // namespace Quarn::XML
