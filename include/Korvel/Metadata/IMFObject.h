#pragma once

#include <Korvel/Core/MallocAlloc.h>
#include <Korvel/Metadata/Visitors/Visitable.h>

namespace Korvel::Metadata {

/// The base of the four IMF documents and of all their parts, which keep the same conventions:
///
/// - Setters copy their argument. A null text is InvalidValue.
/// - The getter of an optional element returns null when it is absent. The pointer is valid until the element is set
///   or cleared.
/// - A list shares what is appended with the caller, and refuses a null pointer with InvalidValue. An index past its
///   end is IndexOutOfBounds.
/// - An object is for one thread at a time.
class KORVEL_API IMFObject : public Visitors::Visitable {
public:
    KORVEL_DECLARE_DYNAMIC_ALLOCATION;
};

} // namespace Korvel::Metadata
