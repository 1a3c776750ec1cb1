#pragma once

#include <Korvel/Core/KorvelPtr.h>
#include <Korvel/Metadata/Visitors/XMLLoadingVisitor.h>

namespace Korvel::Metadata {

/// A new object, made from the arguments and then read from the element.
template <typename Object, typename... Arguments>
Core::KorvelPtr<Object> readObject(const xercesc::DOMElement& element, const Arguments&... arguments)
{
    Core::KorvelPtr<Object> object(new Object(arguments...));
    Visitors::XMLLoadingVisitor visitor(element);
    object->accept(visitor);
    return object;
}

} // namespace Korvel::Metadata
