/*
 * Holds a rating, the agency that issued it and, optionally, the audience it applies to. The
 * fields sit by value in an Impl owned by the object, and copying builds a second Impl. Agency and
 * rating are independent texts that are not checked against each other here.
 */
#include <Korvel/Metadata/CPL/ContentMaturityRating.h>

#include <Korvel/Metadata/Visitors/IMFObjectVisitor.h>
#include <Korvel/Optional.h>

namespace Korvel::Metadata::CPL {

struct ContentMaturityRating::Impl {
    Core::WCharString m_agency;
    Core::WCharString m_rating;
    // Empty unless the three-argument constructor or setAudience supplied one, which keeps a
    // missing audience distinct from a default one.
    std::optional<Audience> m_audience;
};

ContentMaturityRating::ContentMaturityRating() : ContentMaturityRating(L"", L"") {}

ContentMaturityRating::ContentMaturityRating(const wchar_t* agency, const wchar_t* rating)
    : m_impl(new Impl{.m_agency = agency, .m_rating = rating})
{}

ContentMaturityRating::ContentMaturityRating(const wchar_t* agency, const wchar_t* rating, const Audience& audience)
    : m_impl(new Impl{.m_agency = agency, .m_rating = rating, .m_audience = audience})
{}

ContentMaturityRating::ContentMaturityRating(const ContentMaturityRating& other)
    : IMFObject(other), m_impl(std::make_unique<Impl>(*other.m_impl))
{}

// Copies the contents into the existing Impl rather than replacing it, so the two objects never
// share one and self-assignment frees nothing.
ContentMaturityRating& ContentMaturityRating::operator=(const ContentMaturityRating& other)
{
    *m_impl = *other.m_impl;
    return *this;
}

// Defaulted here because Impl is complete only in this source file, and deleting it needs the
// complete type.
ContentMaturityRating::~ContentMaturityRating() = default;

void ContentMaturityRating::accept(Visitors::IMFObjectConstVisitor& visitor) const { visitor.visit(*this); }
void ContentMaturityRating::accept(Visitors::IMFObjectVisitor& visitor) { visitor.visit(*this); }

const wchar_t* ContentMaturityRating::agency() const { return m_impl->m_agency.c_str(); }
void ContentMaturityRating::setAgency(const wchar_t* agency) { m_impl->m_agency = agency; }

const wchar_t* ContentMaturityRating::rating() const { return m_impl->m_rating.c_str(); }
void ContentMaturityRating::setRating(const wchar_t* rating) { m_impl->m_rating = rating; }

const Audience* ContentMaturityRating::audience() const { return pointerTo(m_impl->m_audience); }
// Gives access to the stored audience for editing in place; clearAudience ends that object's life,
// so the pointer must not be used afterwards.
Audience* ContentMaturityRating::audience() { return pointerTo(m_impl->m_audience); }
void ContentMaturityRating::setAudience(const Audience& audience) { m_impl->m_audience = audience; }
void ContentMaturityRating::clearAudience() { m_impl->m_audience.reset(); }

} // namespace Korvel::Metadata::CPL
