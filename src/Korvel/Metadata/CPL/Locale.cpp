/*
 * Describes a locale through an optional annotation and lists of languages, regions and content
 * maturity ratings. Every access by index goes through one bounds-checking helper that yields an
 * iterator, used both to read and to erase. Languages and regions are stored by value, but ratings
 * sit behind shared pointers, so copying a Locale has to clone each rating to keep the two objects
 * independent.
 */
#include <Korvel/Metadata/CPL/Locale.h>

#include <Korvel/Metadata/Visitors/IMFObjectVisitor.h>
#include <Korvel/Optional.h>
#include <Korvel/Throw.h>

#include <iterator>
#include <vector>

namespace Korvel::Metadata::CPL {

namespace {

// Returns an iterator instead of an element so that erase can use the result too. With two items,
// indexes 0 and 1 pass and 2 raises IndexOutOfBounds, as does any index into an empty list.
template <typename Items>
auto positionIn(Items& items, std::size_t index, const char* conditionText, const wchar_t* message)
{
    KORVEL_ENFORCE(IndexOutOfBounds, index < items.size(), conditionText, message);
    return std::next(items.begin(), static_cast<std::ptrdiff_t>(index));
}

} // namespace

// The lookup methods are not const, yet const methods of Locale can call them, because constness
// does not carry through the m_impl pointer.
struct Locale::Impl {
    auto languageAt(std::size_t index)
    {
        return positionIn(m_languages, index, "index < m_impl -> m_languages.size ()",
                          L"Specified language index is out of Languages count.");
    }

    auto regionAt(std::size_t index)
    {
        return positionIn(m_regions, index, "index < m_impl -> m_regions.size ()",
                          L"Specified region index is out of Regions count.");
    }

    auto contentMaturityRatingAt(std::size_t index)
    {
        return positionIn(m_contentMaturityRatings, index, "index < m_impl -> m_contentMaturityRatings.size ()",
                          L"Specified ContentMaturityRating index is out of ContentMaturityRatings count.");
    }

    std::optional<Types::UserText> m_annotation;
    std::vector<Core::WCharString> m_languages;
    std::vector<Core::WCharString> m_regions;
    std::vector<std::shared_ptr<ContentMaturityRating>> m_contentMaturityRatings; // references outlast other changes
};

Locale::Locale() : m_impl(std::make_unique<Impl>()) {}

Locale::Locale(const Locale& other) : IMFObject(other), m_impl(std::make_unique<Impl>(*other.m_impl))
{
    // Copying Impl copied only the pointers, so at this point both objects refer to the same
    // ratings. Each is replaced by its own copy; otherwise an edit through one Locale would show
    // up in the other.
    for (auto& rating : m_impl->m_contentMaturityRatings)
        rating = std::make_shared<ContentMaturityRating>(*rating);
}

Locale& Locale::operator=(const Locale& other)
{
    if (this != &other)
        *m_impl = *Locale(other).m_impl;
    return *this;
}

Locale::~Locale() = default;

void Locale::accept(Visitors::IMFObjectConstVisitor& visitor) const { visitor.visit(*this); }
void Locale::accept(Visitors::IMFObjectVisitor& visitor) { visitor.visit(*this); }

const Types::UserText* Locale::annotation() const { return pointerTo(m_impl->m_annotation); }
Types::UserText* Locale::annotation() { return pointerTo(m_impl->m_annotation); }
void Locale::setAnnotation(const Types::UserText& annotation) { m_impl->m_annotation = annotation; }
void Locale::clearAnnotation() { m_impl->m_annotation.reset(); }

std::size_t Locale::languagesCount() const { return m_impl->m_languages.size(); }
const wchar_t* Locale::language(std::size_t index) const { return m_impl->languageAt(index)->c_str(); }
void Locale::appendLanguage(const wchar_t* language) { m_impl->m_languages.emplace_back(language); }
// Later languages move down by one, so to remove several by index, start from the highest.
void Locale::removeLanguage(std::size_t index) { m_impl->m_languages.erase(m_impl->languageAt(index)); }
void Locale::clearLanguages() { m_impl->m_languages.clear(); }

std::size_t Locale::regionsCount() const { return m_impl->m_regions.size(); }
const wchar_t* Locale::region(std::size_t index) const { return m_impl->regionAt(index)->c_str(); }
void Locale::appendRegion(const wchar_t* region) { m_impl->m_regions.emplace_back(region); }
void Locale::removeRegion(std::size_t index) { m_impl->m_regions.erase(m_impl->regionAt(index)); }
void Locale::clearRegions() { m_impl->m_regions.clear(); }

std::size_t Locale::contentMaturityRatingsCount() const { return m_impl->m_contentMaturityRatings.size(); }

const ContentMaturityRating& Locale::contentMaturityRating(std::size_t index) const
{
    // The first dereference goes from iterator to shared pointer, the second to the rating itself.
    return **m_impl->contentMaturityRatingAt(index);
}

ContentMaturityRating& Locale::contentMaturityRating(std::size_t index)
{
    return **m_impl->contentMaturityRatingAt(index);
}

void Locale::appendContentMaturityRating(const ContentMaturityRating& contentMaturityRating)
{
    // Stores a copy, so later changes to the argument do not reach this Locale; use
    // contentMaturityRating to edit the stored one.
    m_impl->m_contentMaturityRatings.push_back(std::make_shared<ContentMaturityRating>(contentMaturityRating));
}

void Locale::removeContentMaturityRating(std::size_t index)
{
    m_impl->m_contentMaturityRatings.erase(m_impl->contentMaturityRatingAt(index));
}

void Locale::clearContentMaturityRatings() { m_impl->m_contentMaturityRatings.clear(); }

} // namespace Korvel::Metadata::CPL
