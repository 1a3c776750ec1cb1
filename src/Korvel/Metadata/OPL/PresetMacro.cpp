/*
 * Implements a Macro that also carries a preset string. The name is kept by the base class, the
 * preset here, and accept is overridden so that visitors see a PresetMacro rather than a plain
 * Macro.
 */
#include <Korvel/Metadata/OPL/PresetMacro.h>

#include <Korvel/Metadata/Visitors/IMFObjectVisitor.h>

namespace Korvel::Metadata::OPL {

PresetMacro::PresetMacro() : PresetMacro(L"", L"") {}

PresetMacro::PresetMacro(const wchar_t* name, const wchar_t* preset) : Macro(name), m_preset(preset) {}

void PresetMacro::accept(Visitors::IMFObjectConstVisitor& visitor) const { visitor.visit(*this); }
void PresetMacro::accept(Visitors::IMFObjectVisitor& visitor) { visitor.visit(*this); }

const wchar_t* PresetMacro::preset() const { return m_preset.c_str(); }
void PresetMacro::setPreset(const wchar_t* preset) { m_preset = preset; }

// A fixed name for this kind of macro, independent of name().
const wchar_t* PresetMacro::macroTypeName() const { return L"PresetMacroType"; }

} // namespace Korvel::Metadata::OPL
