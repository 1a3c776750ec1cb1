/*
 * Represents a labelled point in a composition, with an offset, an optional annotation and an
 * optional scope for the label. The label is kept as text and turned into a MarkerLabel on
 * request, so labels outside the enumeration can be stored as well. Setting a label also picks the
 * matching scope, which is why a custom scope must be set after the label.
 */
#include <Korvel/Metadata/CPL/Marker.h>

#include <Korvel/Metadata/Visitors/IMFObjectVisitor.h>
#include <Korvel/Optional.h>
#include <Quarn/Basic/EnumHelper.h>

namespace Korvel::Metadata::CPL {

struct Marker::Impl {
    void takeScopeOf(MarkerLabel label)
    {
        // FFDC and the enumerators after it take the 2016 scope, earlier ones the 2013 scope. For
        // UNDEFINED the current scope stays, whether set or empty.
        if (label != MarkerLabel::UNDEFINED)
            m_labelScope = label < MarkerLabel::FFDC ? STANDARD_MARKERS_SCOPE_2013 : STANDARD_MARKERS_SCOPE_2016;
    }

    std::optional<Types::UserText> m_annotation;
    Core::WCharString m_label;
    std::optional<Core::WCharString> m_labelScope;
    unsigned long long m_offset = 0;
};

// Does not go through takeScopeOf, so a default marker starts without a scope.
Marker::Marker() : m_impl(new Impl{.m_label = L""}) {}

Marker::Marker(MarkerLabel label, unsigned long long offset) : Marker(Quarn::Basic::enumToString(label), offset) {}

Marker::Marker(const wchar_t* label, unsigned long long offset) : m_impl(new Impl{.m_label = label, .m_offset = offset})
{
    m_impl->takeScopeOf(this->label());
}

Marker::~Marker() = default;

void Marker::accept(Visitors::IMFObjectConstVisitor& visitor) const { visitor.visit(*this); }
void Marker::accept(Visitors::IMFObjectVisitor& visitor) { visitor.visit(*this); }

const Types::UserText* Marker::annotation() const { return pointerTo(m_impl->m_annotation); }
Types::UserText* Marker::annotation() { return pointerTo(m_impl->m_annotation); }
void Marker::setAnnotation(const Types::UserText& annotation) { m_impl->m_annotation = annotation; }
void Marker::clearAnnotation() { m_impl->m_annotation.reset(); }

MarkerLabel Marker::label() const { return Quarn::Basic::stringToEnum<MarkerLabel>(labelLiteral()); }
const wchar_t* Marker::labelLiteral() const { return m_impl->m_label.c_str(); }
// Goes through the text overload, so both ways of setting a label update the scope alike.
void Marker::setLabel(MarkerLabel label) { setLabel(Quarn::Basic::enumToString(label)); }

void Marker::setLabel(const wchar_t* label)
{
    m_impl->m_label = label;
    // Must follow the assignment above, because label() derives its result from the stored text.
    m_impl->takeScopeOf(this->label());
}

const Core::WCharString* Marker::labelScope() const { return pointerTo(m_impl->m_labelScope); }
void Marker::setLabelScope(const wchar_t* labelScope) { m_impl->m_labelScope = labelScope; }
void Marker::clearLabelScope() { m_impl->m_labelScope.reset(); }

unsigned long long Marker::offset() const { return m_impl->m_offset; }
void Marker::setOffset(unsigned long long offset) { m_impl->m_offset = offset; }

} // namespace Korvel::Metadata::CPL
