/*
 * Holds a Composition Playlist in memory: its header fields, the essence descriptors, the locales
 * and the segments. Required fields are held as plain values and returned by reference, or as
 * text; optional ones are returned as pointers that are null when absent. Lists are read by count
 * and index. A playlist is either built from its required fields and then filled through the
 * setters, or loaded from a path by loadDocument. Visitors receive the playlist itself and reach
 * the rest through these accessors.
 */
#include <Korvel/Metadata/CPL/CompositionPlaylist.h>

#include "../LoadDocument.h"

#include <Korvel/ItemList.h>
#include <Korvel/Metadata/CPL/EssenceDescriptorImpl.h>
#include <Korvel/Metadata/Visitors/IMFObjectVisitor.h>
#include <Korvel/Optional.h>
#include <Korvel/Throw.h>
#include <Korvel/Utilities/SchemaHelper.h>

namespace Korvel::Metadata::CPL {

// An aggregate, so that the constructor can name just the members it sets. The others start absent
// or empty.
struct CompositionPlaylist::Impl {
    std::optional<Types::UserText> m_annotation;
    Types::DateTime m_issueDate;
    std::optional<Types::UserText> m_issuer;
    std::optional<Types::UserText> m_creator;
    std::optional<Types::UserText> m_contentOriginator;
    Types::UserText m_contentTitle;
    std::optional<ContentKind> m_contentKind;
    ChildList<ContentVersion> m_contentVersions{L"CompositionPlaylist", L"content versions"};
    // The descriptors are const, so the playlist offers no mutable access to them. To change one,
    // remove it and append another.
    ChildList<const EssenceDescriptor> m_essenceDescriptors{L"CompositionPlaylist", L"essence descriptors"};
    std::optional<CompositionTimecode> m_compositionTimecode;
    Types::Rational m_editRate;
    std::optional<Types::TotalRunningTime> m_totalRunningTime;
    ChildList<Locale> m_locales{L"CompositionPlaylist", L"locales"};
    Core::WCharString m_applicationIdentification;
    ChildList<Segment> m_segments{L"CompositionPlaylist", L"segments"};
};

// Placeholder values, empty texts and an edit rate made of 0 and 1, which give the constructor
// with a path an object to fill.
CompositionPlaylist::CompositionPlaylist() : CompositionPlaylist({}, L"", {0, 1}, L"") {}

// Takes the fields that a playlist cannot leave out. The initializers below must follow the order
// in which Impl declares its members, so moving a member there can stop this from compiling.
CompositionPlaylist::CompositionPlaylist(const Types::DateTime& issueDate, const Types::UserText& contentTitle,
                                         const Types::Rational& editRate, const wchar_t* applicationIdentification)
    : m_impl(new Impl{.m_issueDate = issueDate,
                      .m_contentTitle = contentTitle,
                      .m_editRate = editRate,
                      .m_applicationIdentification = applicationIdentification})
{}

// The delegated constructor has already completed the object when loading starts, so an exception
// from loadDocument runs the destructor and leaves nothing behind.
CompositionPlaylist::CompositionPlaylist(const wchar_t* path) : CompositionPlaylist()
{
    loadDocument(*this, path, Utilities::SchemaHelper::compositionPlaylist_readSchemas(), L"Composition Playlist");
}

CompositionPlaylist::~CompositionPlaylist() = default;

// The constness of the playlist picks the overload: a const one takes only visitors that cannot
// change it.
void CompositionPlaylist::accept(Visitors::IMFObjectConstVisitor& visitor) const { visitor.visit(*this); }
void CompositionPlaylist::accept(Visitors::IMFObjectVisitor& visitor) { visitor.visit(*this); }

const Types::UserText* CompositionPlaylist::annotation() const { return pointerTo(m_impl->m_annotation); }
// Allows editing in place, but only of an annotation that exists; setAnnotation creates one. The
// pointer must not be used after clearAnnotation. The other optional fields follow the same
// pattern.
Types::UserText* CompositionPlaylist::annotation() { return pointerTo(m_impl->m_annotation); }
void CompositionPlaylist::setAnnotation(const Types::UserText& annotation) { m_impl->m_annotation = annotation; }
void CompositionPlaylist::clearAnnotation() { m_impl->m_annotation.reset(); }

const Types::DateTime& CompositionPlaylist::issueDate() const { return m_impl->m_issueDate; }
// The issue date is required, so this is a reference and needs no test, and there is no method to
// clear it.
Types::DateTime& CompositionPlaylist::issueDate() { return m_impl->m_issueDate; }
void CompositionPlaylist::setIssueDate(const Types::DateTime& issueDate) { m_impl->m_issueDate = issueDate; }

const Types::UserText* CompositionPlaylist::issuer() const { return pointerTo(m_impl->m_issuer); }
Types::UserText* CompositionPlaylist::issuer() { return pointerTo(m_impl->m_issuer); }
void CompositionPlaylist::setIssuer(const Types::UserText& issuer) { m_impl->m_issuer = issuer; }
void CompositionPlaylist::clearIssuer() { m_impl->m_issuer.reset(); }

const Types::UserText* CompositionPlaylist::creator() const { return pointerTo(m_impl->m_creator); }
Types::UserText* CompositionPlaylist::creator() { return pointerTo(m_impl->m_creator); }
void CompositionPlaylist::setCreator(const Types::UserText& creator) { m_impl->m_creator = creator; }
void CompositionPlaylist::clearCreator() { m_impl->m_creator.reset(); }

const Types::UserText* CompositionPlaylist::contentOriginator() const { return pointerTo(m_impl->m_contentOriginator); }
Types::UserText* CompositionPlaylist::contentOriginator() { return pointerTo(m_impl->m_contentOriginator); }

void CompositionPlaylist::setContentOriginator(const Types::UserText& contentOriginator)
{
    m_impl->m_contentOriginator = contentOriginator;
}

void CompositionPlaylist::clearContentOriginator() { m_impl->m_contentOriginator.reset(); }

// Read only, unlike the issue date: a new title goes through setContentTitle as a whole.
const Types::UserText& CompositionPlaylist::contentTitle() const { return m_impl->m_contentTitle; }

void CompositionPlaylist::setContentTitle(const Types::UserText& contentTitle)
{
    m_impl->m_contentTitle = contentTitle;
}

const ContentKind* CompositionPlaylist::contentKind() const { return pointerTo(m_impl->m_contentKind); }
ContentKind* CompositionPlaylist::contentKind() { return pointerTo(m_impl->m_contentKind); }
void CompositionPlaylist::setContentKind(const ContentKind& contentKind) { m_impl->m_contentKind = contentKind; }
void CompositionPlaylist::clearContentKind() { m_impl->m_contentKind.reset(); }

std::size_t CompositionPlaylist::contentVersionsCount() const { return m_impl->m_contentVersions.size(); }

// Indexes run from 0 to contentVersionsCount() - 1.
const ContentVersion& CompositionPlaylist::contentVersion(std::size_t index) const
{
    return *m_impl->m_contentVersions.at(index);
}

ContentVersion& CompositionPlaylist::contentVersion(std::size_t index) { return *m_impl->m_contentVersions.at(index); }

// Stores a copy, so later changes to the argument do not reach the playlist. Locales and segments
// are different: there the object itself is handed over.
void CompositionPlaylist::appendContentVersion(const ContentVersion& contentVersion)
{
    m_impl->m_contentVersions.push_back(new ContentVersion(contentVersion));
}

void CompositionPlaylist::removeContentVersion(std::size_t index) { m_impl->m_contentVersions.remove(index); }
void CompositionPlaylist::clearContentVersions() { m_impl->m_contentVersions.clear(); }

std::size_t CompositionPlaylist::essenceDescriptorsCount() const { return m_impl->m_essenceDescriptors.size(); }

const EssenceDescriptor& CompositionPlaylist::essenceDescriptor(std::size_t index) const
{
    return *m_impl->m_essenceDescriptors.at(index);
}

// Refuses null and empty descriptors, both with IndexOutOfBounds, and leaves the list as it was.
// It does not look for a descriptor that is listed already, so a caller that wants each one once
// has to check first.
void CompositionPlaylist::appendEssenceDescriptor(Core::KorvelPtr<const EssenceDescriptor> essenceDescriptor)
{
    if (!essenceDescriptor)
        KORVEL_THROW(IndexOutOfBounds,
                     L"Requested to append 'null' EssenceDescriptor to CompositionPlaylist EssenceDescriptorList.");
    // Must follow the null test, as it reads through the pointer. A descriptor is empty when it
    // has no node.
    if (!essenceDescriptor->impl().essenceDescriptorNode())
        KORVEL_THROW(IndexOutOfBounds,
                     L"Requested to append empty EssenceDescriptor to CompositionPlaylist EssenceDescriptorList.");
    // The list keeps the pointer it was given, not a copy of the descriptor.
    m_impl->m_essenceDescriptors.push_back(essenceDescriptor);
}

void CompositionPlaylist::removeEssenceDescriptor(std::size_t index) { m_impl->m_essenceDescriptors.remove(index); }
void CompositionPlaylist::clearEssenceDescriptors() { m_impl->m_essenceDescriptors.clear(); }

const CompositionTimecode* CompositionPlaylist::compositionTimecode() const
{
    return pointerTo(m_impl->m_compositionTimecode);
}

// Null until setCompositionTimecode has been called, so test it before changing the timecode in
// place.
CompositionTimecode* CompositionPlaylist::compositionTimecode() { return pointerTo(m_impl->m_compositionTimecode); }

void CompositionPlaylist::setCompositionTimecode(const CompositionTimecode& compositionTimecode)
{
    m_impl->m_compositionTimecode = compositionTimecode;
}

void CompositionPlaylist::clearCompositionTimecode() { m_impl->m_compositionTimecode.reset(); }

const Types::Rational& CompositionPlaylist::editRate() const { return m_impl->m_editRate; }
// Replaces the rate alone; no duration or entry point in the segments is converted to it.
void CompositionPlaylist::setEditRate(const Types::Rational& editRate) { m_impl->m_editRate = editRate; }

const Types::TotalRunningTime* CompositionPlaylist::totalRunningTime() const
{
    return pointerTo(m_impl->m_totalRunningTime);
}

Types::TotalRunningTime* CompositionPlaylist::totalRunningTime() { return pointerTo(m_impl->m_totalRunningTime); }

// Stores the time as given. It is not worked out from the segments, so it has to be set again when
// their length changes.
void CompositionPlaylist::setTotalRunningTime(const Types::TotalRunningTime& totalRunningTime)
{
    m_impl->m_totalRunningTime = totalRunningTime;
}

void CompositionPlaylist::clearTotalRunningTime() { m_impl->m_totalRunningTime.reset(); }

std::size_t CompositionPlaylist::localesCount() const { return m_impl->m_locales.size(); }
const Locale& CompositionPlaylist::locale(std::size_t index) const { return *m_impl->m_locales.at(index); }
Locale& CompositionPlaylist::locale(std::size_t index) { return *m_impl->m_locales.at(index); }

// Takes the locale itself: what the caller changes through its own pointer afterwards also changes
// the playlist. Pass a new object where two playlists must stay independent.
void CompositionPlaylist::appendLocale(Core::KorvelPtr<Locale> locale)
{
    // The list makes the null check, and gets the condition and the message as texts for its
    // report.
    m_impl->m_locales.append(locale, "locale.get () != nullptr",
                             L"Cannot append a nullptr Locale to a CompositionPlaylist.");
}

void CompositionPlaylist::removeLocale(std::size_t index) { m_impl->m_locales.remove(index); }
void CompositionPlaylist::clearLocales() { m_impl->m_locales.clear(); }

// The text belongs to the playlist, so do not keep the pointer across
// setApplicationIdentification.
const wchar_t* CompositionPlaylist::applicationIdentification() const
{
    return m_impl->m_applicationIdentification.c_str();
}

void CompositionPlaylist::setApplicationIdentification(const wchar_t* applicationIdentification)
{
    m_impl->m_applicationIdentification = applicationIdentification;
}

std::size_t CompositionPlaylist::segmentsCount() const { return m_impl->m_segments.size(); }
const Segment& CompositionPlaylist::segment(std::size_t index) const { return *m_impl->m_segments.at(index); }
// Gives access to the stored segment, so edits made through the reference are edits of the
// playlist.
Segment& CompositionPlaylist::segment(std::size_t index) { return *m_impl->m_segments.at(index); }

// Adds the segment at the end and, as with locales, keeps the object it was given. Segments are
// thus listed in the order of the calls.
void CompositionPlaylist::appendSegment(Core::KorvelPtr<Segment> segment)
{
    m_impl->m_segments.append(segment, "segment.get () != nullptr",
                              L"Cannot append a nullptr Segment to a CompositionPlaylist.");
}

void CompositionPlaylist::removeSegment(std::size_t index) { m_impl->m_segments.remove(index); }
// Empties the segments only. Essence descriptors and the total running time stay, and have to be
// cleared on their own if they no longer fit.
void CompositionPlaylist::clearSegments() { m_impl->m_segments.clear(); }

} // namespace Korvel::Metadata::CPL
