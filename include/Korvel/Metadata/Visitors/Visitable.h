#pragma once

#include <Korvel/Export.h>

namespace Korvel::Metadata::Visitors {

class IMFObjectConstVisitor;
class IMFObjectVisitor;

class KORVEL_API Visitable {
public:
    virtual ~Visitable() = default;

    /// Calls the visitor's overload for exactly this object's class.
    virtual void accept(IMFObjectConstVisitor& visitor) const = 0;
    virtual void accept(IMFObjectVisitor& visitor) = 0;
};

} // namespace Korvel::Metadata::Visitors
