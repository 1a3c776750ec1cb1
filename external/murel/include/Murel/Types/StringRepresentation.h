#pragma once

namespace Murel::Types {

/// Whether an identifier's text has its "urn:" prefix.
enum StringRepresentationEncodingType { URN_TEXT = 0, PLAIN_TEXT = 3 };

} // namespace Murel::Types
