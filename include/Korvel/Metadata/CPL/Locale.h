#pragma once

#include <Korvel/Metadata/CPL/ContentMaturityRating.h>
#include <Korvel/Metadata/IMFObject.h>
#include <Korvel/Types/UserText.h>

#include <cstddef>
#include <memory>

namespace Korvel::Metadata::CPL {

/// Where a composition is meant to be shown: `Annotation`, `LanguageList`, `RegionList` and
/// `ContentMaturityRatingList`, all optional. The lists hold copies of what is appended.
class KORVEL_API Locale : public IMFObject {
public:
    Locale();
    Locale(const Locale& other);
    Locale& operator=(const Locale& other);
    ~Locale() override;

    void accept(Visitors::IMFObjectConstVisitor& visitor) const override;
    void accept(Visitors::IMFObjectVisitor& visitor) override;

    const Types::UserText* annotation() const;
    Types::UserText* annotation();
    void setAnnotation(const Types::UserText& annotation);
    void clearAnnotation();

    std::size_t languagesCount() const;
    const wchar_t* language(std::size_t index) const;
    void appendLanguage(const wchar_t* language);
    void removeLanguage(std::size_t index);
    void clearLanguages();

    std::size_t regionsCount() const;
    const wchar_t* region(std::size_t index) const;
    void appendRegion(const wchar_t* region);
    void removeRegion(std::size_t index);
    void clearRegions();

    std::size_t contentMaturityRatingsCount() const;
    const ContentMaturityRating& contentMaturityRating(std::size_t index) const;
    ContentMaturityRating& contentMaturityRating(std::size_t index);
    void appendContentMaturityRating(const ContentMaturityRating& contentMaturityRating);
    void removeContentMaturityRating(std::size_t index);
    void clearContentMaturityRatings();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Korvel::Metadata::CPL
