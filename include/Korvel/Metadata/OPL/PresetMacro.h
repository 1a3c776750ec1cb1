#pragma once

#include <Korvel/Core/DataTypes.h>
#include <Korvel/Metadata/OPL/Macro.h>

namespace Korvel::Metadata::OPL {

/// A macro that adds `Preset`, the URI of a predefined output.
class KORVEL_API PresetMacro : public Macro {
public:
    PresetMacro();
    PresetMacro(const wchar_t* name, const wchar_t* preset);

    void accept(Visitors::IMFObjectConstVisitor& visitor) const override;
    void accept(Visitors::IMFObjectVisitor& visitor) override;

    const wchar_t* preset() const;
    void setPreset(const wchar_t* preset);

    const wchar_t* macroTypeName() const override;

private:
    Core::WCharString m_preset;
};

} // namespace Korvel::Metadata::OPL
