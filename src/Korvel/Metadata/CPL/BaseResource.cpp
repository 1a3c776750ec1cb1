/*
 * Holds what resources of a playlist have in common: an intrinsic duration, which is required, and
 * an annotation, edit rate, entry point, source duration and repeat count, which are optional. An
 * absent value is reported as null and no default is put in its place, so the caller decides what
 * absence means. The setters do not compare the values with one another, so they can be called in
 * any order.
 */
#include <Korvel/Metadata/CPL/BaseResource.h>

#include <Korvel/Metadata/Visitors/IMFObjectVisitor.h>
#include <Korvel/Optional.h>
#include <Korvel/Throw.h>

namespace Korvel::Metadata::CPL {

struct BaseResource::Impl {
    unsigned long long m_intrinsicDuration;
    std::optional<Types::UserText> m_annotation;
    std::optional<Types::Rational> m_editRate;
    std::optional<unsigned long long> m_entryPoint;
    std::optional<unsigned long long> m_sourceDuration;
    std::optional<unsigned long long> m_repeatCount;
};

// Only the duration is needed; the optional members start absent.
BaseResource::BaseResource(unsigned long long intrinsicDuration)
    : m_impl(new Impl{.m_intrinsicDuration = intrinsicDuration})
{}

BaseResource::~BaseResource() = default;

// Passes the object on as a BaseResource. A derived class has to override both overloads of accept
// if visitors are to see its own type.
void BaseResource::accept(Visitors::IMFObjectConstVisitor& visitor) const { visitor.visit(*this); }
void BaseResource::accept(Visitors::IMFObjectVisitor& visitor) { visitor.visit(*this); }

unsigned long long BaseResource::intrinsicDuration() const { return m_impl->m_intrinsicDuration; }

void BaseResource::setIntrinsicDuration(unsigned long long intrinsicDuration)
{
    m_impl->m_intrinsicDuration = intrinsicDuration;
}

const Types::UserText* BaseResource::annotation() const { return pointerTo(m_impl->m_annotation); }
void BaseResource::setAnnotation(const Types::UserText& annotation) { m_impl->m_annotation = annotation; }
void BaseResource::clearAnnotation() { m_impl->m_annotation.reset(); }

const Types::Rational* BaseResource::editRate() const { return pointerTo(m_impl->m_editRate); }
// Lets the caller edit the rate in place. The pointer leads into the optional, so it is null while
// no rate is set and must not be used after clearEditRate. The other mutable getters work alike.
Types::Rational* BaseResource::editRate() { return pointerTo(m_impl->m_editRate); }
void BaseResource::setEditRate(const Types::Rational& editRate) { m_impl->m_editRate = editRate; }
void BaseResource::clearEditRate() { m_impl->m_editRate.reset(); }

const unsigned long long* BaseResource::entryPoint() const { return pointerTo(m_impl->m_entryPoint); }
unsigned long long* BaseResource::entryPoint() { return pointerTo(m_impl->m_entryPoint); }
// An entry point of 0 is a value that is set, not an absent one; only clearEntryPoint makes it
// absent.
void BaseResource::setEntryPoint(unsigned long long entryPoint) { m_impl->m_entryPoint = entryPoint; }
void BaseResource::clearEntryPoint() { m_impl->m_entryPoint.reset(); }

const unsigned long long* BaseResource::sourceDuration() const { return pointerTo(m_impl->m_sourceDuration); }
unsigned long long* BaseResource::sourceDuration() { return pointerTo(m_impl->m_sourceDuration); }
void BaseResource::setSourceDuration(unsigned long long sourceDuration) { m_impl->m_sourceDuration = sourceDuration; }
void BaseResource::clearSourceDuration() { m_impl->m_sourceDuration.reset(); }

const unsigned long long* BaseResource::repeatCount() const { return pointerTo(m_impl->m_repeatCount); }
unsigned long long* BaseResource::repeatCount() { return pointerTo(m_impl->m_repeatCount); }

void BaseResource::setRepeatCount(unsigned long long repeatCount)
{
    // Tested before the assignment, so a refused 0 leaves the earlier count in place: after 3 and
    // then 0, the count is still 3. To have no count, call clearRepeatCount.
    if (repeatCount == 0)
        KORVEL_THROW(InvalidValue, L"Cannot set repeatCount value to '", repeatCount,
                     L"' as it is defined as a positive (non-zero) integer by Section 6.11 @ SMPTE ST 2067-3:2016.");
    m_impl->m_repeatCount = repeatCount;
}

void BaseResource::clearRepeatCount() { m_impl->m_repeatCount.reset(); }

} // namespace Korvel::Metadata::CPL
