#pragma once

#include <Quarn/XML/XMLManager.h>

namespace Korvel::SanityCheck::Validators {

/// Parses without schemas, which a document in need of repair may well fail. The result is empty unless the bytes are
/// well-formed and their root element has that local name.
Quarn::XML::DOMDocument_ptr parseLeniently(const Quarn::DataIO::BufferHolder& bytes, const wchar_t* rootName,
                                           const wchar_t* validatorName);

} // namespace Korvel::SanityCheck::Validators
