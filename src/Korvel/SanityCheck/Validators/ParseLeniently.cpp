/*
 * Turns bytes into a document, or into null if the loader reports InvalidState or the root has
 * another name. Only the first case is logged; other exceptions pass through to the caller.
 */
#include "ParseLeniently.h"

#include <Korvel/Log.h>
#include <Quarn/XML/XMLUtils.h>

namespace Korvel::SanityCheck::Validators {

using namespace Quarn::XML;

DOMDocument_ptr parseLeniently(const Quarn::DataIO::BufferHolder& bytes, const wchar_t* rootName,
                               const wchar_t* validatorName)
{
    DOMDocument_ptr document;
    try {
        document = XMLManager::loadFromMemory(bytes.ptr(), bytes.size(), {});
    } catch (const Exceptions::InvalidState&) {
        KORVEL_LOG(WARN, L"Failed to load XML document for validation in ", validatorName, L". Not validating.");
    }
    const xercesc::DOMElement* root = document ? document->getDocumentElement() : nullptr;
    // Compares the local name, so a namespace prefix on the root makes no difference.
    return root && XMLUtils::fromXMLString(root->getLocalName()) == rootName ? document : nullptr;
}

} // namespace Korvel::SanityCheck::Validators
