/*
 * Keeps an essence descriptor in two forms, a parsed DOM document and the XML bytes serialised
 * from it. Both load overloads set the pair together, one from raw bytes and the other from a
 * document that is already parsed.
 */
#include <Korvel/Metadata/CPL/EssenceDescriptorImpl.h>

#include <Korvel/Throw.h>
#include <Quarn/XML/XMLManager.h>

#include <utility>

namespace Korvel::Metadata::CPL {

using Quarn::XML::XMLManager;

const unsigned char* EssenceDescriptorImpl::xmlBuffer() const { return m_xml.ptr(); }
std::size_t EssenceDescriptorImpl::xmlBufferSize() const { return m_xml.size(); }

const xercesc::DOMElement* EssenceDescriptorImpl::essenceDescriptorNode() const
{
    // The element belongs to the document, so the pointer is usable only while that document is
    // alive.
    return m_descriptorDocument ? m_descriptorDocument->getDocumentElement() : nullptr;
}

void EssenceDescriptorImpl::loadEssenceDescriptor(const unsigned char* xmlBuffer, std::size_t xmlBufferSize)
{
    constexpr const wchar_t* MESSAGE = L"Failed to parse provided essence descriptor XML fragment.";
    m_descriptorDocument = XMLManager::loadFromMemory(xmlBuffer, xmlBufferSize, {});
    KORVEL_ENFORCE(ParseError, m_descriptorDocument, "m_descriptorDocument.get () != nullptr", MESSAGE);
    // A document object alone is not enough, as the descriptor is its root element.
    KORVEL_ENFORCE(ParseError, essenceDescriptorNode(), "m_descriptorDocument -> getDocumentElement () != nullptr",
                   MESSAGE);
    m_xml = XMLManager::saveToBuffer(*m_descriptorDocument, true);
}

void EssenceDescriptorImpl::loadEssenceDescriptor(std::shared_ptr<const xercesc::DOMDocument> document)
{
    // Serialising comes before the move because moving empties the pointer. A null document is
    // accepted and clears both forms.
    m_xml = document ? XMLManager::saveToBuffer(*document, true) : Quarn::DataIO::BufferHolder();
    m_descriptorDocument = std::move(document);
}

} // namespace Korvel::Metadata::CPL
