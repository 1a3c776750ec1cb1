/*
 * Translates the Xerces exception being handled into one of Korvel's, reported at the location the
 * caller passes in.
 */
#include <Quarn/XML/XercesFailure.h>

#include <Quarn/XML/XMLUtils.h>

#include <xercesc/dom/DOMException.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/XMLException.hpp>

namespace Quarn::XML {

using namespace Korvel::Exceptions;
using Korvel::throwAt;

void rethrowXercesFailure(Korvel::SourceLocation where)
{
    constexpr const wchar_t* REFUSED = L"Xerces refused an operation: ";
    try {
        // Throws the current exception again to sort it by type, so this must run inside a catch
        // block; with no exception in flight it would end the process. A type that no handler
        // below names goes on to the caller unchanged.
        throw;
    } catch (const xercesc::OutOfMemoryException&) {
        throwAt<BadAlloc>(where, L"Xerces failed to allocate memory.");
    } catch (const xercesc::DOMException& exception) {
        throwAt<InvalidElement>(where, REFUSED, XMLUtils::fromXMLString(exception.getMessage()));
    } catch (const xercesc::XMLException& exception) {
        throwAt<InvalidElement>(where, REFUSED, XMLUtils::fromXMLString(exception.getMessage()));
    }
}

} // namespace Quarn::XML
