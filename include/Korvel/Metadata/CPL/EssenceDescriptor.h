#pragma once

#include <Korvel/Metadata/IdentifiableIMFObject.h>

#include <cstddef>
#include <memory>

namespace Korvel::Metadata::CPL {

class EssenceDescriptorImpl;

/// What a track file's essence is like: an `Id`, and the file's MXF descriptor as RegXML, which is kept as it is.
class KORVEL_API EssenceDescriptor : public IdentifiableIMFObject {
public:
    /// An empty descriptor, which no playlist accepts.
    EssenceDescriptor();

    /// Throws ParseError unless the bytes are well-formed XML.
    EssenceDescriptor(const unsigned char* xmlBuffer, std::size_t xmlBufferSize);

    ~EssenceDescriptor() override;

    void accept(Visitors::IMFObjectConstVisitor& visitor) const override;
    void accept(Visitors::IMFObjectVisitor& visitor) override;

    /// The XML, pretty-printed in UTF-8; null for an empty descriptor.
    const unsigned char* xmlBuffer() const;
    std::size_t xmlBufferSize() const;

    /// The way to the DOM.
    const EssenceDescriptorImpl& impl() const;
    EssenceDescriptorImpl& impl();

private:
    std::unique_ptr<EssenceDescriptorImpl> m_impl;
};

} // namespace Korvel::Metadata::CPL
