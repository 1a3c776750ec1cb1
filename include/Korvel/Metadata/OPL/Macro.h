#pragma once

#include <Korvel/Metadata/IMFObject.h>
#include <Korvel/Types/UserText.h>

#include <memory>

namespace Korvel::Metadata::OPL {

/// What every `Macro` has: `Name` and the optional `Annotation`.
class KORVEL_API Macro : public IMFObject {
public:
    ~Macro() override;

    void accept(Visitors::IMFObjectConstVisitor& visitor) const override;
    void accept(Visitors::IMFObjectVisitor& visitor) override;

    const wchar_t* name() const;
    void setName(const wchar_t* name);

    const Types::UserText* annotation() const;
    Types::UserText* annotation();
    void setAnnotation(const Types::UserText& annotation);
    void clearAnnotation();

    /// The schema type that the element's `xsi:type` names.
    virtual const wchar_t* macroTypeName() const = 0;

protected:
    Macro();
    explicit Macro(const wchar_t* name);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Korvel::Metadata::OPL
