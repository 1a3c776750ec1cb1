#pragma once

#include <xercesc/dom/DOMElement.hpp>

#include <map>
#include <string>

namespace Quarn::XML {

/// The prefixes of one document's namespaces. Each is declared on the root when it is first used.
class NamespaceTable {
public:
    bool knows(const std::u16string& uri) const { return m_prefixes.contains(uri); }

    /// A namespace keeps its first prefix. Throws InvalidElement if the prefix belongs to another one.
    void add(const std::u16string& uri, const std::u16string& prefix);

    /// The namespace's prefix, declared on the root. Throws InvalidElement for a namespace that has none.
    const std::u16string& use(const std::u16string& uri, xercesc::DOMElement& root);

private:
    struct Prefix {
        std::u16string m_text;
        bool m_isDeclared = false;
    };

    std::map<std::u16string, Prefix> m_prefixes;
};

} // namespace Quarn::XML
