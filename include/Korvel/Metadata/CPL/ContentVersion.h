#pragma once

#include <Korvel/Core/DataTypes.h>
#include <Korvel/Metadata/IMFObject.h>
#include <Korvel/Types/UserText.h>

namespace Korvel::Metadata::CPL {

/// One version of the content: `Id`, which is any URI, and `LabelText`.
class KORVEL_API ContentVersion : public IMFObject {
public:
    ContentVersion();
    ContentVersion(const wchar_t* id, const Types::UserText& labelText);

    void accept(Visitors::IMFObjectConstVisitor& visitor) const override;
    void accept(Visitors::IMFObjectVisitor& visitor) override;

    const wchar_t* id() const;
    void setId(const wchar_t* id);

    const Types::UserText& labelText() const;
    Types::UserText& labelText();
    void setLabelText(const Types::UserText& labelText);

private:
    Core::WCharString m_id;
    Types::UserText m_labelText;
};

} // namespace Korvel::Metadata::CPL
