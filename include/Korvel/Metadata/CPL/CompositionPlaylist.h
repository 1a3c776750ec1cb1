#pragma once

#include <Korvel/Core/KorvelPtr.h>
#include <Korvel/Metadata/CPL/CompositionTimecode.h>
#include <Korvel/Metadata/CPL/ContentKind.h>
#include <Korvel/Metadata/CPL/ContentVersion.h>
#include <Korvel/Metadata/CPL/EssenceDescriptor.h>
#include <Korvel/Metadata/CPL/Locale.h>
#include <Korvel/Metadata/CPL/Segment.h>
#include <Korvel/Metadata/IdentifiableIMFObject.h>
#include <Korvel/Types/DateTime.h>
#include <Korvel/Types/Rational.h>
#include <Korvel/Types/TotalRunningTime.h>
#include <Korvel/Types/UserText.h>

#include <cstddef>
#include <memory>

namespace Korvel::Metadata::CPL {

/// The Composition Playlist of SMPTE ST 2067-3: the timeline of one version of a title.
///
/// It always has `Id`, `IssueDate`, `ContentTitle`, `EditRate`, `SegmentList`, and `ApplicationIdentification` inside
/// `ExtensionProperties`. Optional are `Annotation`, `Issuer`, `Creator`, `ContentOriginator`, `ContentKind`,
/// `ContentVersionList`, `EssenceDescriptorList`, `CompositionTimecode`, `TotalRunningTime` and `LocaleList`.
class KORVEL_API CompositionPlaylist : public IdentifiableIMFObject {
public:
    CompositionPlaylist();
    CompositionPlaylist(const Types::DateTime& issueDate, const Types::UserText& contentTitle,
                        const Types::Rational& editRate, const wchar_t* applicationIdentification);

    /// Loads and validates a file. Throws IOError if that fails, and what XMLLoadingVisitor throws for its content.
    explicit CompositionPlaylist(const wchar_t* path);

    ~CompositionPlaylist() override;

    void accept(Visitors::IMFObjectConstVisitor& visitor) const override;
    void accept(Visitors::IMFObjectVisitor& visitor) override;

    const Types::UserText* annotation() const;
    Types::UserText* annotation();
    void setAnnotation(const Types::UserText& annotation);
    void clearAnnotation();

    const Types::DateTime& issueDate() const;
    Types::DateTime& issueDate();
    void setIssueDate(const Types::DateTime& issueDate);

    const Types::UserText* issuer() const;
    Types::UserText* issuer();
    void setIssuer(const Types::UserText& issuer);
    void clearIssuer();

    const Types::UserText* creator() const;
    Types::UserText* creator();
    void setCreator(const Types::UserText& creator);
    void clearCreator();

    const Types::UserText* contentOriginator() const;
    Types::UserText* contentOriginator();
    void setContentOriginator(const Types::UserText& contentOriginator);
    void clearContentOriginator();

    const Types::UserText& contentTitle() const;
    void setContentTitle(const Types::UserText& contentTitle);

    const ContentKind* contentKind() const;
    ContentKind* contentKind();
    void setContentKind(const ContentKind& contentKind);
    void clearContentKind();

    /// This list holds copies of what is appended.
    std::size_t contentVersionsCount() const;
    const ContentVersion& contentVersion(std::size_t index) const;
    ContentVersion& contentVersion(std::size_t index);
    void appendContentVersion(const ContentVersion& contentVersion);
    void removeContentVersion(std::size_t index);
    void clearContentVersions();

    /// The packager adds those of the registered track files. Appending a null or an empty one is IndexOutOfBounds.
    std::size_t essenceDescriptorsCount() const;
    const EssenceDescriptor& essenceDescriptor(std::size_t index) const;
    void appendEssenceDescriptor(Core::KorvelPtr<const EssenceDescriptor> essenceDescriptor);
    void removeEssenceDescriptor(std::size_t index);
    void clearEssenceDescriptors();

    const CompositionTimecode* compositionTimecode() const;
    CompositionTimecode* compositionTimecode();
    void setCompositionTimecode(const CompositionTimecode& compositionTimecode);
    void clearCompositionTimecode();

    const Types::Rational& editRate() const;
    void setEditRate(const Types::Rational& editRate);

    const Types::TotalRunningTime* totalRunningTime() const;
    Types::TotalRunningTime* totalRunningTime();
    void setTotalRunningTime(const Types::TotalRunningTime& totalRunningTime);
    void clearTotalRunningTime();

    std::size_t localesCount() const;
    const Locale& locale(std::size_t index) const;
    Locale& locale(std::size_t index);
    void appendLocale(Core::KorvelPtr<Locale> locale);
    void removeLocale(std::size_t index);
    void clearLocales();

    /// A URI such as APPLICATION_2E_ST_2067_21_2016. A playlist without one cannot be written.
    const wchar_t* applicationIdentification() const;
    void setApplicationIdentification(const wchar_t* applicationIdentification);

    std::size_t segmentsCount() const;
    const Segment& segment(std::size_t index) const;
    Segment& segment(std::size_t index);
    void appendSegment(Core::KorvelPtr<Segment> segment);
    void removeSegment(std::size_t index);
    void clearSegments();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Korvel::Metadata::CPL
