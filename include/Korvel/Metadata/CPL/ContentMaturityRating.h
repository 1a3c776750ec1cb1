#pragma once

#include <Korvel/Metadata/CPL/Audience.h>
#include <Korvel/Metadata/IMFObject.h>

#include <memory>

namespace Korvel::Metadata::CPL {

/// One rating by one agency: `Agency`, `Rating` and the optional `Audience`.
class KORVEL_API ContentMaturityRating : public IMFObject {
public:
    ContentMaturityRating();
    ContentMaturityRating(const wchar_t* agency, const wchar_t* rating);
    ContentMaturityRating(const wchar_t* agency, const wchar_t* rating, const Audience& audience);
    ContentMaturityRating(const ContentMaturityRating& other);
    ContentMaturityRating& operator=(const ContentMaturityRating& other);
    ~ContentMaturityRating() override;

    void accept(Visitors::IMFObjectConstVisitor& visitor) const override;
    void accept(Visitors::IMFObjectVisitor& visitor) override;

    const wchar_t* agency() const;
    void setAgency(const wchar_t* agency);

    const wchar_t* rating() const;
    void setRating(const wchar_t* rating);

    const Audience* audience() const;
    Audience* audience();
    void setAudience(const Audience& audience);
    void clearAudience();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Korvel::Metadata::CPL
