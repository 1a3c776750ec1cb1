/*
 * Pairs an audience value with its scope, two texts that are set separately and handed to visitors
 * together as one object.
 */
#include <Korvel/Metadata/CPL/Audience.h>

#include <Korvel/Metadata/Visitors/IMFObjectVisitor.h>

namespace Korvel::Metadata::CPL {

Audience::Audience() : Audience(L"", L"") {}

Audience::Audience(const wchar_t* value, const wchar_t* scope) : m_value(value), m_scope(scope) {}

void Audience::accept(Visitors::IMFObjectConstVisitor& visitor) const { visitor.visit(*this); }
void Audience::accept(Visitors::IMFObjectVisitor& visitor) { visitor.visit(*this); }

// The text belongs to this object, so do not keep the pointer across setValue. The same holds for
// scope() and setScope.
const wchar_t* Audience::value() const { return m_value.c_str(); }
void Audience::setValue(const wchar_t* value) { m_value = value; }

const wchar_t* Audience::scope() const { return m_scope.c_str(); }
void Audience::setScope(const wchar_t* scope) { m_scope = scope; }

} // namespace Korvel::Metadata::CPL
