/*
 * Public wrapper around an essence descriptor given as an XML fragment, forwarding its work to
 * EssenceDescriptorImpl. The bytes it returns come from the implementation's serialised document,
 * not from the caller's input buffer.
 */
#include <Korvel/Metadata/CPL/EssenceDescriptor.h>

#include <Korvel/Metadata/CPL/EssenceDescriptorImpl.h>
#include <Korvel/Metadata/Visitors/IMFObjectVisitor.h>

namespace Korvel::Metadata::CPL {

EssenceDescriptor::EssenceDescriptor() : m_impl(std::make_unique<EssenceDescriptorImpl>()) {}

// Delegating first creates m_impl, which the load needs. It also means the object counts as
// constructed, so its destructor runs if loading throws.
EssenceDescriptor::EssenceDescriptor(const unsigned char* xmlBuffer, std::size_t xmlBufferSize) : EssenceDescriptor()
{
    m_impl->loadEssenceDescriptor(xmlBuffer, xmlBufferSize);
}

EssenceDescriptor::~EssenceDescriptor() = default;

void EssenceDescriptor::accept(Visitors::IMFObjectConstVisitor& visitor) const { visitor.visit(*this); }
void EssenceDescriptor::accept(Visitors::IMFObjectVisitor& visitor) { visitor.visit(*this); }

const unsigned char* EssenceDescriptor::xmlBuffer() const { return m_impl->xmlBuffer(); }
std::size_t EssenceDescriptor::xmlBufferSize() const { return m_impl->xmlBufferSize(); }

const EssenceDescriptorImpl& EssenceDescriptor::impl() const { return *m_impl; }
EssenceDescriptorImpl& EssenceDescriptor::impl() { return *m_impl; }

} // namespace Korvel::Metadata::CPL
