/*
 * Stores a content kind as free text with an optional scope that says which vocabulary the text
 * belongs to. Constructing from a StandardContentKind fills in both, while constructing from text
 * alone leaves the scope unset. The data lives in a private Impl that each object owns, so copying
 * duplicates the Impl.
 */
#include <Korvel/Metadata/CPL/ContentKind.h>

#include <Korvel/Metadata/Visitors/IMFObjectVisitor.h>
#include <Korvel/Optional.h>
#include <Quarn/Basic/EnumHelper.h>

namespace Korvel::Metadata::CPL {

struct ContentKind::Impl {
    Core::WCharString m_value;
    std::optional<Core::WCharString> m_scope;
};

ContentKind::ContentKind() : ContentKind(L"") {}

ContentKind::ContentKind(const wchar_t* value) : m_impl(new Impl{.m_value = value}) {}

ContentKind::ContentKind(const wchar_t* value, const wchar_t* scope)
    : m_impl(new Impl{.m_value = value, .m_scope = scope})
{}

// SUPPLEMENTAL and the enumerators after it take the 2016 scope, and those before it the 2013 one.
// The position of a new enumerator therefore decides its scope.
ContentKind::ContentKind(StandardContentKind kind)
    : ContentKind(Quarn::Basic::enumToString(kind), kind < StandardContentKind::SUPPLEMENTAL
                                                        ? STANDARD_CONTENT_KIND_SCOPE_2013
                                                        : STANDARD_CONTENT_KIND_SCOPE_2016)
{}

// The base is named explicitly because a hand-written copy constructor would otherwise
// default-construct it.
ContentKind::ContentKind(const ContentKind& other) : IMFObject(other), m_impl(std::make_unique<Impl>(*other.m_impl)) {}

ContentKind& ContentKind::operator=(const ContentKind& other)
{
    *m_impl = *other.m_impl;
    return *this;
}

ContentKind::~ContentKind() = default;

void ContentKind::accept(Visitors::IMFObjectConstVisitor& visitor) const { visitor.visit(*this); }
void ContentKind::accept(Visitors::IMFObjectVisitor& visitor) { visitor.visit(*this); }

const wchar_t* ContentKind::value() const { return m_impl->m_value.c_str(); }
// Leaves the scope as it was, so moving to another vocabulary also needs setScope or clearScope.
void ContentKind::setValue(const wchar_t* value) { m_impl->m_value = value; }

const Core::WCharString* ContentKind::scope() const { return pointerTo(m_impl->m_scope); }
void ContentKind::setScope(const wchar_t* scope) { m_impl->m_scope = scope; }
void ContentKind::clearScope() { m_impl->m_scope.reset(); }

} // namespace Korvel::Metadata::CPL
