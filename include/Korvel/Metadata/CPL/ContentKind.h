#pragma once

#include <Korvel/Core/DataTypes.h>
#include <Korvel/Metadata/CPL/Constants.h>
#include <Korvel/Metadata/IMFObject.h>

#include <memory>

namespace Korvel::Metadata::CPL {

/// What kind of content a composition is: the text of `ContentKind`, and its optional `scope` attribute.
class KORVEL_API ContentKind : public IMFObject {
public:
    ContentKind();
    explicit ContentKind(const wchar_t* value);
    ContentKind(const wchar_t* value, const wchar_t* scope);

    /// The standard text with the scope that defines it. Throws InvalidValue for a value that has none.
    explicit ContentKind(StandardContentKind kind);

    ContentKind(const ContentKind& other);
    ContentKind& operator=(const ContentKind& other);
    ~ContentKind() override;

    void accept(Visitors::IMFObjectConstVisitor& visitor) const override;
    void accept(Visitors::IMFObjectVisitor& visitor) override;

    const wchar_t* value() const;
    void setValue(const wchar_t* value);

    const Core::WCharString* scope() const;
    void setScope(const wchar_t* scope);
    void clearScope();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Korvel::Metadata::CPL
