#pragma once

#include <Korvel/Core/DataTypes.h>
#include <Korvel/Metadata/IMFObject.h>

namespace Korvel::Metadata::CPL {

/// Whom a rating addresses: the text of `Audience`, and its `scope` attribute.
class KORVEL_API Audience : public IMFObject {
public:
    Audience();
    Audience(const wchar_t* value, const wchar_t* scope);

    void accept(Visitors::IMFObjectConstVisitor& visitor) const override;
    void accept(Visitors::IMFObjectVisitor& visitor) override;

    const wchar_t* value() const;
    void setValue(const wchar_t* value);

    const wchar_t* scope() const;
    void setScope(const wchar_t* scope);

private:
    Core::WCharString m_value;
    Core::WCharString m_scope;
};

} // namespace Korvel::Metadata::CPL
