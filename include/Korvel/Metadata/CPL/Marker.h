#pragma once

#include <Korvel/Core/DataTypes.h>
#include <Korvel/Metadata/CPL/Constants.h>
#include <Korvel/Metadata/IMFObject.h>
#include <Korvel/Types/UserText.h>

#include <memory>

namespace Korvel::Metadata::CPL {

/// A labelled point on the timeline: the optional `Annotation`, `Label` with its optional `scope`, and `Offset`.
class KORVEL_API Marker : public IMFObject {
public:
    Marker();
    Marker(MarkerLabel label, unsigned long long offset);
    Marker(const wchar_t* label, unsigned long long offset);
    ~Marker() override;

    void accept(Visitors::IMFObjectConstVisitor& visitor) const override;
    void accept(Visitors::IMFObjectVisitor& visitor) override;

    const Types::UserText* annotation() const;
    Types::UserText* annotation();
    void setAnnotation(const Types::UserText& annotation);
    void clearAnnotation();

    /// Setting a label also sets the scope that defines it. Any but the standard labels is InvalidValue; a text that
    /// was refused still shows in labelLiteral().
    MarkerLabel label() const;
    const wchar_t* labelLiteral() const;
    void setLabel(MarkerLabel label);
    void setLabel(const wchar_t* label);

    const Core::WCharString* labelScope() const;
    void setLabelScope(const wchar_t* labelScope);
    void clearLabelScope();

    unsigned long long offset() const;
    void setOffset(unsigned long long offset);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Korvel::Metadata::CPL
