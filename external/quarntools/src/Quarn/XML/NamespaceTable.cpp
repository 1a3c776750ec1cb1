/*
 * Keeps one prefix per namespace and declares it on the root when use() first asks for it. A
 * namespace has to be added before it is used. The table remembers what is declared but not where,
 * so use() needs the same root every time.
 */
#include "NamespaceTable.h"

#include <Korvel/Throw.h>
#include <Quarn/XML/XMLUtils.h>

#include <xercesc/util/XMLUni.hpp>

namespace Quarn::XML {

using XMLUtils::fromXMLString;

void NamespaceTable::add(const std::u16string& uri, const std::u16string& prefix)
{
    for (const auto& [knownURI, knownPrefix] : m_prefixes) {
        if (knownPrefix.m_text == prefix && knownURI != uri) {
            KORVEL_THROW(
                InvalidElement,
                L"XercesXMLSerializer received two schemas having different target namespaces but using same '",
                fromXMLString(prefix.c_str()), L"' prefix.");
        }
    }
    // A known namespace keeps both its prefix and its declared state.
    m_prefixes.try_emplace(uri, Prefix{prefix});
}

const std::u16string& NamespaceTable::use(const std::u16string& uri, xercesc::DOMElement& root)
{
    const auto known = m_prefixes.find(uri);
    if (known == m_prefixes.end())
        KORVEL_THROW(InvalidElement, L"Failed to locate namespace '", fromXMLString(uri.c_str()), L"' definition.");

    Prefix& prefix = known->second;
    if (!prefix.m_isDeclared)
        root.setAttributeNS(xercesc::XMLUni::fgXMLNSURIName, (u"xmlns:" + prefix.m_text).c_str(), uri.c_str());
    // This is set after the attribute, so if setAttributeNS() throws, the next use tries again.
    prefix.m_isDeclared = true;
    return prefix.m_text;
}

} // namespace Quarn::XML
