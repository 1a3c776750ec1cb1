#pragma once

#include <xercesc/dom/DOMLSSerializer.hpp>
#include <xercesc/dom/DOMLSSerializerFilter.hpp>

namespace Quarn::XML {

/// Keeps Xerces's serializer from changing what it writes.
///
/// Left alone, its pretty printer puts line breaks into mixed content and adds to the indentation with every save. Here
/// it indents only elements that hold nothing but elements, comments and instructions, in place of their old white
/// space. A node that XML cannot express, and that Xerces would write all the same, is InvalidValue.
class SaveFilter : public xercesc::DOMLSSerializerFilter {
public:
    /// Configures the serializer and becomes its filter.
    SaveFilter(xercesc::DOMLSSerializer& serializer, bool prettyPrint);

    FilterAction acceptNode(const xercesc::DOMNode* node) const override;
    ShowType getWhatToShow() const override { return SHOW_ALL & ~SHOW_ATTRIBUTE; }

private:
    void setIndenting(bool indenting) const;

    xercesc::DOMConfiguration& m_configuration;
    bool m_prettyPrint;

    // Xerces calls a filter through a pointer to const.
    mutable const xercesc::DOMNode* m_verbatimUntil = nullptr;
    mutable bool m_indenting = false;
};

} // namespace Quarn::XML
