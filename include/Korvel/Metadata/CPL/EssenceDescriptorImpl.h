#pragma once

#include <Quarn/DataIO/BufferHolder.h>

#include <xercesc/dom/DOMDocument.hpp>

#include <cstddef>
#include <memory>

namespace Korvel::Metadata::CPL {

/// The XML of an EssenceDescriptor, as a DOM and as pretty-printed bytes.
class KORVEL_API EssenceDescriptorImpl {
public:
    const unsigned char* xmlBuffer() const;
    std::size_t xmlBufferSize() const;

    /// The descriptor's element; null when there is none.
    const xercesc::DOMElement* essenceDescriptorNode() const;

    /// Throws ParseError unless the bytes are well-formed XML, and then holds no element.
    void loadEssenceDescriptor(const unsigned char* xmlBuffer, std::size_t xmlBufferSize);

    /// Shares the document. A null one empties the descriptor.
    void loadEssenceDescriptor(std::shared_ptr<const xercesc::DOMDocument> document);

private:
    Quarn::DataIO::BufferHolder m_xml;
    std::shared_ptr<const xercesc::DOMDocument> m_descriptorDocument;
};

} // namespace Korvel::Metadata::CPL
