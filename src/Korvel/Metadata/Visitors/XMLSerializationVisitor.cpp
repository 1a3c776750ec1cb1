/*
 * Writes metadata objects as XML elements into one DOM document, the counterpart of
 * XMLLoadingVisitor. The constructor sets up the writer with the root element, an object is then
 * sent in through accept, and document() hands out the result. Each overload assumes that the
 * element for its object is already open and adds only the content. Nested objects come back to
 * this visitor through ElementWriter, so all levels share one writer. Elements appear in the order
 * of the calls, so reordering lines here changes the document's layout.
 */
#include <Korvel/Metadata/Visitors/XMLSerializationVisitor.h>

#include "ElementWriter.h"

#include <Korvel/HashRules.h>
#include <Korvel/Metadata/CPL/EssenceDescriptorImpl.h>
#include <Korvel/Metadata/Metadata.h>
#include <Korvel/Throw.h>

namespace Korvel::Metadata::Visitors {

using namespace AM;
using namespace CPL;
using namespace OPL;
using namespace PKL;
using Quarn::Basic::enumToString;

namespace {

// The element has no text; the algorithm goes into an attribute, which is where the loader looks
// for it.
void writeHashAlgorithm(ElementWriter& out, const wchar_t* algorithm)
{
    out.element(L"HashAlgorithm", [&] { out.appendAttribute(L"Algorithm", algorithm); });
}

// Acts on the element that is open at the time of the call, so the caller must have started it. A
// null scope leaves the attribute out.
void writeScopedText(ElementWriter& out, const wchar_t* text, const Core::WCharString* scope)
{
    out.setTextValue(text);
    if (scope)
        out.appendAttribute(L"scope", scope->c_str());
}

} // namespace

struct XMLSerializationVisitor::Impl {
    ElementWriter m_writer;
};

// The writer receives *this before construction is finished. That works because its constructor
// merely stores the reference; nothing may be visited until m_impl is set.
XMLSerializationVisitor::XMLSerializationVisitor(const wchar_t* rootElementName,
                                                 const std::vector<Quarn::XML::XMLSchemaDescriptor>& schemas)
    : m_impl(new Impl{{*this, rootElementName, schemas}})
{}

XMLSerializationVisitor::XMLSerializationVisitor(const wchar_t* rootElementName, const wchar_t* rootTypeName,
                                                 const std::vector<Quarn::XML::XMLSchemaDescriptor>& schemas)
    : XMLSerializationVisitor(rootElementName, schemas)
{
    // Applies to the root element, as no other node has been started at this point.
    m_impl->m_writer.setNodeType(rootTypeName);
}

XMLSerializationVisitor::~XMLSerializationVisitor() = default;

// Meant to be called after accept has returned, when the elements opened by the visit have been
// closed.
Quarn::XML::DOMDocument_ptr XMLSerializationVisitor::document() const { return m_impl->m_writer.document(); }

// There is nothing to write at this level.
void XMLSerializationVisitor::visit(const IMFObject&) {}

// Derived overloads call this before writing other members, which makes Id the first child of
// their element.
void XMLSerializationVisitor::visit(const IdentifiableIMFObject& object)
{
    m_impl->m_writer.required(L"Id", object.id());
}

void XMLSerializationVisitor::visit(const AssetMap& assetMap)
{
    auto& out = m_impl->m_writer;
    visit(static_cast<const IdentifiableIMFObject&>(assetMap));
    out.optional(L"AnnotationText", assetMap.annotationText());
    out.required(L"Creator", assetMap.creator());
    out.required(L"VolumeCount", assetMap.volumeCount());
    // The temporary string lives until the end of the full statement, so the pointer stays valid
    // throughout the call. It must not be stored in a variable first.
    out.required(L"IssueDate", assetMap.issueDate().to_string().c_str());
    out.required(L"Issuer", assetMap.issuer());
    // Written even with no assets, because the loader treats a missing AssetList as InvalidFormat.
    // The same holds for ChunkList below.
    out.list(L"AssetList", L"Asset", assetMap.assetCount(), assetMap, &AssetMap::asset);
}

void XMLSerializationVisitor::visit(const AssetMapAsset& asset)
{
    auto& out = m_impl->m_writer;
    visit(static_cast<const IdentifiableIMFObject&>(asset));
    out.optional(L"AnnotationText", asset.annotationText());
    out.optional(L"PackingList", asset.packingList());
    out.list(L"ChunkList", L"Chunk", asset.chunkCount(), asset, &AssetMapAsset::chunk);
}

void XMLSerializationVisitor::visit(const Chunk& chunk)
{
    auto& out = m_impl->m_writer;
    out.required(L"Path", chunk.path());
    out.optional(L"VolumeIndex", chunk.volumeIndex());
    out.optional(L"Offset", chunk.offset());
    out.optional(L"Length", chunk.length());
}

void XMLSerializationVisitor::visit(const PackingList& packingList)
{
    auto& out = m_impl->m_writer;
    visit(static_cast<const IdentifiableIMFObject&>(packingList));
    out.optional(L"AnnotationText", packingList.annotationText());
    out.optional(L"IconId", packingList.iconId());
    out.required(L"IssueDate", packingList.issueDate().to_string().c_str());
    out.required(L"Issuer", packingList.issuer());
    out.required(L"Creator", packingList.creator());
    out.optional(L"GroupId", packingList.groupId());
    out.list(L"AssetList", L"Asset", packingList.assetCount(), packingList, &PackingList::asset);
}

// The algorithm is written whatever edition the asset was loaded from. One read from a 2007
// packing list had SHA-1 filled in by the loader, so it too comes out with an explicit
// HashAlgorithm.
void XMLSerializationVisitor::visit(const PackingListAsset& asset)
{
    auto& out = m_impl->m_writer;
    visit(static_cast<const IdentifiableIMFObject&>(asset));
    out.optional(L"AnnotationText", asset.annotationText());
    out.appendBinaryNode(L"Hash", asset.hashBuffer(), asset.hashBufferSize());
    out.required(L"Size", asset.size());
    out.required(L"Type", enumToString(asset.type()));
    out.optional(L"OriginalFileName", asset.originalFileName());
    writeHashAlgorithm(out, asset.hashAlgorithm());
}

void XMLSerializationVisitor::visit(const CompositionPlaylist& playlist)
{
    auto& out = m_impl->m_writer;
    visit(static_cast<const IdentifiableIMFObject&>(playlist));
    out.optional(L"Annotation", playlist.annotation());
    out.required(L"IssueDate", playlist.issueDate());
    out.optional(L"Issuer", playlist.issuer());
    out.optional(L"Creator", playlist.creator());
    out.optional(L"ContentOriginator", playlist.contentOriginator());
    out.required(L"ContentTitle", playlist.contentTitle());
    out.optional(L"ContentKind", playlist.contentKind());
    // Lists that the loader reads as optional are left out when empty, while SegmentList at the
    // end is written in any case, since the loader insists on it.
    out.optionalList(L"ContentVersionList", L"ContentVersion", playlist.contentVersionsCount(), playlist,
                     &CompositionPlaylist::contentVersion);
    out.optionalList(L"EssenceDescriptorList", L"EssenceDescriptor", playlist.essenceDescriptorsCount(), playlist,
                     &CompositionPlaylist::essenceDescriptor);
    out.optional(L"CompositionTimecode", playlist.compositionTimecode());
    out.required(L"EditRate", playlist.editRate());
    out.optional(L"TotalRunningTime", playlist.totalRunningTime());
    out.optionalList(L"LocaleList", L"Locale", playlist.localesCount(), playlist, &CompositionPlaylist::locale);

    const wchar_t* application = playlist.applicationIdentification();
    // Refuses an empty identification, for example on a playlist where it was never filled in. The
    // pointer is dereferenced here, so the getter must not return null.
    KORVEL_ENFORCE(InvalidValue, *application != 0, "*compositionPlaylist.applicationIdentification () != 0",
                   L"CompositionPlaylist shall have ApplicationIdentification set.");
    // The identification needs an enclosing element of its own, the same nesting that the loader
    // looks through.
    out.element(L"ExtensionProperties", [&] { out.required(L"ApplicationIdentification", application); });
    out.list(L"SegmentList", L"Segment", playlist.segmentsCount(), playlist, &CompositionPlaylist::segment);
}

// The element was opened by the caller, so the value becomes its text and the scope its attribute,
// with no child elements.
void XMLSerializationVisitor::visit(const ContentKind& kind)
{
    writeScopedText(m_impl->m_writer, kind.value(), kind.scope());
}

void XMLSerializationVisitor::visit(const ContentVersion& version)
{
    auto& out = m_impl->m_writer;
    out.required(L"Id", version.id());
    out.required(L"LabelText", version.labelText());
}

void XMLSerializationVisitor::visit(const EssenceDescriptor& descriptor)
{
    auto& out = m_impl->m_writer;
    out.required(L"Id", descriptor.id());
    const xercesc::DOMElement* node = descriptor.impl().essenceDescriptorNode();
    // A descriptor with no content is an error rather than an element holding just an Id.
    KORVEL_ENFORCE(InvalidElement, node, "essenceDescriptorNode != nullptr",
                   L"Failed to serialize empty EssenceDescriptor element.");
    // The stored descriptor element is added whole, after the Id, without being interpreted.
    out.appendNode(*node);
}

void XMLSerializationVisitor::visit(const CompositionTimecode& timecode)
{
    auto& out = m_impl->m_writer;
    out.required(L"TimecodeDropFrame", timecode.timecodeDropFrame());
    // Converted to unsigned so that the rate is written as a number regardless of its own integer
    // type. The braces make a narrowing conversion fail to compile.
    out.required(L"TimecodeRate", unsigned{timecode.timecodeRate()});
    out.required(L"TimecodeStartAddress", timecode.timecodeStartAddress(L':').c_str());
}

void XMLSerializationVisitor::visit(const Locale& locale)
{
    auto& out = m_impl->m_writer;
    out.optional(L"Annotation", locale.annotation());
    out.optionalList(L"LanguageList", L"Language", locale.languagesCount(), locale, &Locale::language);
    out.optionalList(L"RegionList", L"Region", locale.regionsCount(), locale, &Locale::region);
    out.optionalList(L"ContentMaturityRatingList", L"ContentMaturityRating", locale.contentMaturityRatingsCount(),
                     locale, &Locale::contentMaturityRating);
}

void XMLSerializationVisitor::visit(const ContentMaturityRating& rating)
{
    auto& out = m_impl->m_writer;
    out.required(L"Agency", rating.agency());
    out.required(L"Rating", rating.rating());
    out.optional(L"Audience", rating.audience());
}

// Unlike ContentKind, the scope is not optional here, so it is written without a check.
void XMLSerializationVisitor::visit(const Audience& audience)
{
    auto& out = m_impl->m_writer;
    out.setTextValue(audience.value());
    out.appendAttribute(L"scope", audience.scope());
}

void XMLSerializationVisitor::visit(const Segment& segment)
{
    auto& out = m_impl->m_writer;
    visit(static_cast<const IdentifiableIMFObject&>(segment));
    out.optional(L"Annotation", segment.annotation());
    out.element(L"SequenceList", [&] {
        // A plain list cannot be used because the element name varies by item: it is the name of
        // the sequence type, which the loader turns back into the enum value.
        for (std::size_t i = 0; i < segment.sequenceCount(); ++i)
            out.required(enumToString(segment.sequence(i).sequenceType()), segment.sequence(i));
    });
}

void XMLSerializationVisitor::visit(const Sequence& sequence)
{
    auto& out = m_impl->m_writer;
    visit(static_cast<const IdentifiableIMFObject&>(sequence));
    out.required(L"TrackId", sequence.trackId());
    out.element(L"ResourceList", [&] {
        // Every resource gets the same element name. The items are pointers, so they are
        // dereferenced here, and accept then selects the overload for the concrete class.
        for (std::size_t i = 0; i < sequence.resourceCount(); ++i)
            out.required(L"Resource", *sequence.resource(i));
    });
}

void XMLSerializationVisitor::visit(const BaseResource& resource)
{
    auto& out = m_impl->m_writer;
    visit(static_cast<const IdentifiableIMFObject&>(resource));
    out.optional(L"Annotation", resource.annotation());
    out.optional(L"EditRate", resource.editRate());
    out.required(L"IntrinsicDuration", resource.intrinsicDuration());
    out.optional(L"EntryPoint", resource.entryPoint());
    out.optional(L"SourceDuration", resource.sourceDuration());
    out.optional(L"RepeatCount", resource.repeatCount());
}

void XMLSerializationVisitor::visit(const TrackFileResource& resource)
{
    auto& out = m_impl->m_writer;
    // Marks the open Resource element with its type, without which the loader could not tell the
    // two kinds of resource apart. It comes before any child is started, while that element is
    // still the current node.
    out.setNodeType(L"TrackFileResourceType");
    visit(static_cast<const BaseResource&>(resource));
    out.required(L"SourceEncoding", resource.sourceEncoding());
    out.required(L"TrackFileId", resource.trackFileId());
    out.optional(L"KeyId", resource.keyId());

    // Hash and algorithm must both be set or both be missing. With neither, nothing is written; a
    // hash of 20 bytes without an algorithm, or an algorithm with a hash of 0 bytes, is
    // InvalidState.
    if (!resource.hashAlgorithm()) {
        KORVEL_ENFORCE(InvalidState, resource.hashBufferSize() == 0, "trackFileResource.hashBufferSize () == 0",
                       HASH_WITHOUT_ALGORITHM);
        return;
    }
    KORVEL_ENFORCE(InvalidState, resource.hashBufferSize() != 0, "trackFileResource.hashBufferSize () != 0",
                   ALGORITHM_WITHOUT_HASH);
    out.appendBinaryNode(L"Hash", resource.hashBuffer(), resource.hashBufferSize());
    writeHashAlgorithm(out, resource.hashAlgorithm()->c_str());
}

void XMLSerializationVisitor::visit(const MarkerResource& resource)
{
    auto& out = m_impl->m_writer;
    out.setNodeType(L"MarkerResourceType");
    visit(static_cast<const BaseResource&>(resource));
    // Markers go straight into the resource and come after everything else, since the loader reads
    // from the first Marker to the last child.
    for (std::size_t i = 0; i < resource.markersCount(); ++i)
        out.required(L"Marker", resource.marker(i));
}

void XMLSerializationVisitor::visit(const Marker& marker)
{
    auto& out = m_impl->m_writer;
    out.optional(L"Annotation", marker.annotation());
    // The scope belongs to the label, so both are written inside the Label element and not on the
    // marker.
    out.element(L"Label", [&] { writeScopedText(out, marker.labelLiteral(), marker.labelScope()); });
    out.required(L"Offset", marker.offset());
}

void XMLSerializationVisitor::visit(const OutputProfileList& list)
{
    auto& out = m_impl->m_writer;
    visit(static_cast<const IdentifiableIMFObject&>(list));
    out.optional(L"Annotation", list.annotation());
    out.required(L"IssueDate", list.issueDate());
    out.optional(L"Issuer", list.issuer());
    out.optional(L"Creator", list.creator());
    out.required(L"CompositionPlaylistId", list.compositionPlaylistId());
    // Present in each output profile list, with empty content.
    out.required(L"AliasList", L"");
    out.element(L"MacroList", [&] {
        // Checked while MacroList is already open; the exception abandons the document, so the
        // half-written element is never saved.
        KORVEL_ENFORCE(InvalidElement, list.macrosCount() > 0, "outputProfileList.macrosCount () > 0",
                       L"Output Profile List shall have at least 1 Macro element.");
        for (std::size_t i = 0; i < list.macrosCount(); ++i) {
            // Opened by hand rather than through required, because the type has to be set between
            // starting the element and writing the macro's content. Resources differ in that their
            // own overloads set the type.
            out.element(L"Macro", [&] {
                out.setNodeType(list.macro(i).macroTypeName());
                list.macro(i).accept(*this);
            });
        }
    });
}

// Reached by a macro whose class has no overload of its own. Throwing keeps it from being written
// as an element without its specific members.
void XMLSerializationVisitor::visit(const Macro&)
{
    KORVEL_THROW(InvalidElement, L"Cannot serialize abstract Macro type.");
}

// Writes the name and annotation itself, as delegating to the Macro overload would throw.
void XMLSerializationVisitor::visit(const PresetMacro& macro)
{
    auto& out = m_impl->m_writer;
    out.required(L"Name", macro.name());
    out.optional(L"Annotation", macro.annotation());
    out.required(L"Preset", macro.preset());
}

} // namespace Korvel::Metadata::Visitors
