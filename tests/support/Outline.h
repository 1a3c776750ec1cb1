#pragma once

#include <Quarn/XML/XMLUtils.h>

namespace Testing {

/// The namespaces, names and leaf texts of an element and of all below it.
inline std::wstring outline(const xercesc::DOMElement& element)
{
    using Quarn::XML::XMLUtils::fromXMLString;
    std::wstring text =
        L"{" + fromXMLString(element.getNamespaceURI()) + L"}" + fromXMLString(element.getLocalName()) + L"(";
    for (const auto* child = element.getFirstElementChild(); child; child = child->getNextElementSibling())
        text += outline(*child);
    return text + (element.getFirstElementChild() ? L"" : fromXMLString(element.getTextContent())) + L")\n";
}

} // namespace Testing
