#pragma once

#include <Korvel/Metadata/IMFObject.h>
#include <Korvel/Types/UUID.h>

namespace Korvel::Metadata {

/// An object with an `Id`, which starts as a fresh UUID. A copy would have the same, so there are none.
class KORVEL_API IdentifiableIMFObject : public IMFObject {
public:
    IdentifiableIMFObject();
    IdentifiableIMFObject(const IdentifiableIMFObject&) = delete;
    IdentifiableIMFObject& operator=(const IdentifiableIMFObject&) = delete;

    void accept(Visitors::IMFObjectConstVisitor& visitor) const override;
    void accept(Visitors::IMFObjectVisitor& visitor) override;

    const Types::UUID& id() const;
    void setId(const Types::UUID& id);

private:
    Types::UUID m_id;
};

} // namespace Korvel::Metadata
