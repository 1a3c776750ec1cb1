/*
 * Implements the base Macro of an output profile list: a name, which is present from construction
 * on though it may be empty, and an optional annotation. PresetMacro builds on it.
 */
#include <Korvel/Metadata/OPL/Macro.h>

#include <Korvel/Metadata/Visitors/IMFObjectVisitor.h>
#include <Korvel/Optional.h>

namespace Korvel::Metadata::OPL {

struct Macro::Impl {
    Core::WCharString m_name;
    // Kept optional so that no annotation differs from an empty one.
    std::optional<Types::UserText> m_annotation;
};

Macro::Macro() : Macro(L"") {}

Macro::Macro(const wchar_t* name) : m_impl(new Impl{.m_name = name}) {}

Macro::~Macro() = default;

void Macro::accept(Visitors::IMFObjectConstVisitor& visitor) const { visitor.visit(*this); }
void Macro::accept(Visitors::IMFObjectVisitor& visitor) { visitor.visit(*this); }

// Points at the stored name, so do not keep the result across setName.
const wchar_t* Macro::name() const { return m_impl->m_name.c_str(); }
void Macro::setName(const wchar_t* name) { m_impl->m_name = name; }

const Types::UserText* Macro::annotation() const { return pointerTo(m_impl->m_annotation); }
Types::UserText* Macro::annotation() { return pointerTo(m_impl->m_annotation); }
void Macro::setAnnotation(const Types::UserText& annotation) { m_impl->m_annotation = annotation; }
void Macro::clearAnnotation() { m_impl->m_annotation.reset(); }

} // namespace Korvel::Metadata::OPL
