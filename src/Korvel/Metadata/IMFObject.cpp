/*
 * Expands the macro that supplies IMFObject's dynamic allocation support.
 */
#include <Korvel/Metadata/IMFObject.h>

#include <Korvel/ImplementDynamicAllocation.h>

namespace Korvel::Metadata {

KORVEL_IMPLEMENT_DYNAMIC_ALLOCATION(IMFObject)

} // namespace Korvel::Metadata
