#pragma once

#include <Quarn/DataIO/OpenFile.h>

#include <xercesc/dom/DOMDocument.hpp>

namespace Quarn::XML {

/// Saves the document as XMLManager::saveToFile does, but beside the file, for the replacement to put in place.
/// Returns where it was written, or an empty path after a failure, whose cause is logged.
boost::filesystem::path stageFile(const xercesc::DOMDocument& document, const wchar_t* path, bool prettyPrint,
                                  DataIO::FileReplacement& replacement);

} // namespace Quarn::XML
