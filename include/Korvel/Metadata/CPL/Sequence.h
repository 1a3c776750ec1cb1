#pragma once

#include <Korvel/Core/KorvelPtr.h>
#include <Korvel/Metadata/CPL/BaseResource.h>
#include <Korvel/Metadata/CPL/Constants.h>
#include <Korvel/Metadata/IdentifiableIMFObject.h>

#include <cstddef>
#include <memory>

namespace Korvel::Metadata::CPL {

/// The resources that play one after the other on one track: `Id`, `TrackId` and `ResourceList`. Its type is the name
/// of its element.
class KORVEL_API Sequence : public IdentifiableIMFObject {
public:
    /// A sequence on a new track. It cannot be written until it has a type.
    Sequence();

    Sequence(SequenceType sequenceType, const Types::UUID& trackId);
    ~Sequence() override;

    void accept(Visitors::IMFObjectConstVisitor& visitor) const override;
    void accept(Visitors::IMFObjectVisitor& visitor) override;

    SequenceType sequenceType() const;
    void setSequenceType(SequenceType sequenceType);

    const Types::UUID& trackId() const;
    void setTrackId(const Types::UUID& trackId);

    /// Unlike other lists, this one hands out shared pointers, and refuses a null one with InvalidElement.
    std::size_t resourceCount() const;
    Core::KorvelPtr<BaseResource> resource(std::size_t index) const;
    Core::KorvelPtr<BaseResource> resource(std::size_t index);
    void appendResource(Core::KorvelPtr<BaseResource> resource);
    void clearResources();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Korvel::Metadata::CPL
