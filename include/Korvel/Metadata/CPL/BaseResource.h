#pragma once

#include <Korvel/Metadata/IdentifiableIMFObject.h>
#include <Korvel/Types/Rational.h>
#include <Korvel/Types/UserText.h>

#include <memory>

namespace Korvel::Metadata::CPL {

/// The timing that every `Resource` has: `Id` and `IntrinsicDuration`, and the optional `Annotation`, `EditRate`,
/// `EntryPoint`, `SourceDuration` and `RepeatCount`. The values are not checked against each other.
class KORVEL_API BaseResource : public IdentifiableIMFObject {
public:
    explicit BaseResource(unsigned long long intrinsicDuration);
    ~BaseResource() override;

    void accept(Visitors::IMFObjectConstVisitor& visitor) const override;
    void accept(Visitors::IMFObjectVisitor& visitor) override;

    unsigned long long intrinsicDuration() const;
    void setIntrinsicDuration(unsigned long long intrinsicDuration);

    const Types::UserText* annotation() const;
    void setAnnotation(const Types::UserText& annotation);
    void clearAnnotation();

    const Types::Rational* editRate() const;
    Types::Rational* editRate();
    void setEditRate(const Types::Rational& editRate);
    void clearEditRate();

    const unsigned long long* entryPoint() const;
    unsigned long long* entryPoint();
    void setEntryPoint(unsigned long long entryPoint);
    void clearEntryPoint();

    const unsigned long long* sourceDuration() const;
    unsigned long long* sourceDuration();
    void setSourceDuration(unsigned long long sourceDuration);
    void clearSourceDuration();

    /// Setting it to 0 is InvalidValue.
    const unsigned long long* repeatCount() const;
    unsigned long long* repeatCount();
    void setRepeatCount(unsigned long long repeatCount);
    void clearRepeatCount();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Korvel::Metadata::CPL
