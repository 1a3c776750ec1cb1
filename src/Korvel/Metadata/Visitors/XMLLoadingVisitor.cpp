/*
 * Fills metadata objects from the DOM element that the visitor was built on. Each overload reads
 * children by name through the shared ElementReader and passes the values to the object's setters,
 * after calling the overload of the base class where that has members to read. Nested objects are
 * made by readObject from their own child element, so loading descends the tree one element at a
 * time. Since children are found by name, their order in the document mostly does not matter.
 * Values are set as they are read, so an exception leaves the object partly filled.
 */
#include <Korvel/Metadata/Visitors/XMLLoadingVisitor.h>

#include "../CPL/TimecodeRate.h"
#include "DetachDescriptor.h"
#include "ElementReader.h"

#include <Korvel/HashRules.h>
#include <Korvel/Metadata/CPL/EssenceDescriptorImpl.h>
#include <Korvel/Metadata/Metadata.h>
#include <Korvel/Namespaces.h>

namespace Korvel::Metadata::Visitors {

using namespace AM;
using namespace CPL;
using namespace OPL;
using namespace PKL;
using Quarn::Basic::stringToEnum;

namespace {

// A template because the two classes with a hash share setHash by name only. It has to run before
// anything asks for hashBufferSize(), which the older editions use to work out the algorithm.
template <typename Object>
void readHash(const ElementReader& in, Object& object)
{
    const auto text = in.required<std::wstring>(L"Hash");
    const auto hash = Quarn::Utilities::StringHelper::decodeBinary64(text.c_str(), text.size());
    object.setHash(hash.ptr(), hash.size());
}

// The algorithm is held in an attribute, not in the element's text. An absent element is
// InvalidFormat with the caller's message, as a packing list asset and a track file resource word
// it differently.
std::wstring readHashAlgorithm(const ElementReader& in, const wchar_t* messageIfAbsent)
{
    return in.expect(L"HashAlgorithm", "hashAlgorithmNode != nullptr", messageIfAbsent).attribute(L"Algorithm");
}

// The element's declared type, not its name, decides which class is created, as resources of both
// kinds are written under the same element name. The two strings have to match those that
// XMLSerializationVisitor passes to setNodeType.
Core::KorvelPtr<BaseResource> readResource(const xercesc::DOMElement& element)
{
    const std::wstring type = XMLUtils::readAbstractNodeType(element);
    // The default constructor would draw two UUIDs that are overwritten at once.
    if (type == L"TrackFileResourceType")
        return readObject<TrackFileResource>(element, 0u, Types::UUID(), Types::UUID());
    if (type == L"MarkerResourceType")
        return readObject<MarkerResource>(element);
    // A plain BaseResource or an unknown type cannot be loaded, so the whole load fails rather
    // than dropping the resource.
    KORVEL_THROW(TypeNotSupported, L"Cannot load resource of type '", type, L"'. Resource type is not supported.");
}

// Chosen by declared type like a resource; on writing, the type name comes from macroTypeName().
Core::KorvelPtr<Macro> readMacro(const xercesc::DOMElement& element)
{
    const std::wstring type = XMLUtils::readAbstractNodeType(element);
    if (type == L"PresetMacroType")
        return readObject<PresetMacro>(element);
    KORVEL_THROW(TypeNotSupported, L"Cannot load macro of type '", type, L"'.");
}

} // namespace

// The reader keeps a reference to the element and caches pointers to its children on the first
// lookup, so the DOM document must outlive the visitor and the element's children must not change
// while it is in use.
struct XMLLoadingVisitor::Impl {
    ElementReader m_reader;
};

XMLLoadingVisitor::XMLLoadingVisitor(const xercesc::DOMElement& element) : m_impl(new Impl{ElementReader(element)}) {}
XMLLoadingVisitor::~XMLLoadingVisitor() = default;

// Nothing to read at this level; the overloads for types without an Id still call it, to keep the
// chain of base classes complete.
void XMLLoadingVisitor::visit(IMFObject&) {}

// Reached by explicit upcast from the derived overloads. Without the cast, the call would pick the
// derived overload again and recurse without end.
void XMLLoadingVisitor::visit(IdentifiableIMFObject& object)
{
    m_impl->m_reader.required(L"Id", object, &IdentifiableIMFObject::setId);
}

// The setter's parameter type decides how each value is parsed, so changing a setter's signature
// changes how its element is read.
void XMLLoadingVisitor::visit(AssetMap& assetMap)
{
    const auto& in = m_impl->m_reader;
    visit(static_cast<IdentifiableIMFObject&>(assetMap));
    in.optional(L"AnnotationText", assetMap, &AssetMap::setAnnotationText);
    in.required(L"Creator", assetMap, &AssetMap::setCreator);
    in.required(L"VolumeCount", assetMap, &AssetMap::setVolumeCount);
    in.required(L"IssueDate", assetMap, &AssetMap::setIssueDate);
    in.required(L"Issuer", assetMap, &AssetMap::setIssuer);
    // The list element itself must be there, or InvalidFormat is thrown, but it may be empty. Its
    // children are read as assets whatever their names are.
    in.expect(L"AssetList", "assetListNode != nullptr", L"Expecting <AssetList> node inside an AssetMap.")
        .appendChildren(assetMap, &AssetMap::appendAsset);
}

void XMLLoadingVisitor::visit(AssetMapAsset& asset)
{
    const auto& in = m_impl->m_reader;
    visit(static_cast<IdentifiableIMFObject&>(asset));
    in.optional(L"AnnotationText", asset, &AssetMapAsset::setAnnotationText);
    in.optional(L"PackingList", asset, &AssetMapAsset::setPackingList);
    in.expect(L"ChunkList", "chunkListNode != nullptr", L"Expecting <ChunkList> node inside an Asset.")
        .appendChildren(asset, &AssetMapAsset::appendChunk);
}

void XMLLoadingVisitor::visit(Chunk& chunk)
{
    const auto& in = m_impl->m_reader;
    visit(static_cast<IMFObject&>(chunk));
    in.required(L"Path", chunk, &Chunk::setPath);
    in.optional(L"VolumeIndex", chunk, &Chunk::setVolumeIndex);
    in.optional(L"Offset", chunk, &Chunk::setOffset);
    in.optional(L"Length", chunk, &Chunk::setLength);
}

void XMLLoadingVisitor::visit(PackingList& packingList)
{
    const auto& in = m_impl->m_reader;
    visit(static_cast<IdentifiableIMFObject&>(packingList));
    in.optional(L"AnnotationText", packingList, &PackingList::setAnnotationText);
    in.optional(L"IconId", packingList, &PackingList::setIconId);
    in.required(L"IssueDate", packingList, &PackingList::setIssueDate);
    in.required(L"Issuer", packingList, &PackingList::setIssuer);
    in.required(L"Creator", packingList, &PackingList::setCreator);
    in.optional(L"GroupId", packingList, &PackingList::setGroupId);
    in.expect(L"AssetList", "assetListNode != nullptr", L"Expecting <AssetList> node inside a PackingList.")
        .appendChildren(packingList, &PackingList::appendAsset);
}

// The hash is read before the algorithm because the 2007 edition gives no algorithm, and it is
// then inferred from the size of the decoded hash.
void XMLLoadingVisitor::visit(PackingListAsset& asset)
{
    const auto& in = m_impl->m_reader;
    visit(static_cast<IdentifiableIMFObject&>(asset));
    in.optional(L"AnnotationText", asset, &PackingListAsset::setAnnotationText);
    readHash(in, asset);
    in.required(L"Size", asset, &PackingListAsset::setSize);
    asset.setType(stringToEnum<AssetMimeType>(in.required<std::wstring>(L"Type").c_str()));
    in.optional(L"OriginalFileName", asset, &PackingListAsset::setOriginalFileName);

    // The namespace of the document's root element decides the edition. Outside the 2007 one,
    // HashAlgorithm is mandatory. Within it only SHA-1 is accepted: a digest of 20 bytes gets that
    // algorithm, while one of 32 bytes ends in InvalidValue.
    if (!in.isInEdition(PKL_NAMESPACE_URI_429_8_2007))
        asset.setHashAlgorithm(readHashAlgorithm(in, L"HashAlgorithm node not found in AssetType node.").c_str());
    else if (asset.hashBufferSize() == SHA1_SIZE)
        asset.setHashAlgorithm(PKL::HASH_ALGORITHM_SHA1);
    else
        KORVEL_THROW(InvalidValue, L"Invalid PackingList Asset's hash being '", asset.hashBufferSize(),
                     L"' bytes long.");
}

// Optional members that are absent are skipped without calling their setters, so they keep
// whatever the new object started with.
void XMLLoadingVisitor::visit(CompositionPlaylist& playlist)
{
    const auto& in = m_impl->m_reader;
    visit(static_cast<IdentifiableIMFObject&>(playlist));
    in.optional(L"Annotation", playlist, &CompositionPlaylist::setAnnotation);
    in.required(L"IssueDate", playlist, &CompositionPlaylist::setIssueDate);
    in.optional(L"Issuer", playlist, &CompositionPlaylist::setIssuer);
    in.optional(L"Creator", playlist, &CompositionPlaylist::setCreator);
    in.optional(L"ContentOriginator", playlist, &CompositionPlaylist::setContentOriginator);
    in.required(L"ContentTitle", playlist, &CompositionPlaylist::setContentTitle);
    in.optional(L"ContentKind", playlist, &CompositionPlaylist::setContentKind);
    in.optionalList(L"ContentVersionList", playlist, &CompositionPlaylist::appendContentVersion);
    // Has to come before the list is read: loading a descriptor copies its subtree into a separate
    // document, so a check made afterwards would come too late to prevent the copying.
    if (const auto* descriptors = in.find(L"EssenceDescriptorList"))
        limitDescriptors(*descriptors);
    in.optionalList(L"EssenceDescriptorList", playlist, &CompositionPlaylist::appendEssenceDescriptor);
    in.optional(L"CompositionTimecode", playlist, &CompositionPlaylist::setCompositionTimecode);
    in.required(L"EditRate", playlist, &CompositionPlaylist::setEditRate);
    in.optional(L"TotalRunningTime", playlist, &CompositionPlaylist::setTotalRunningTime);
    in.optionalList(L"LocaleList", playlist, &CompositionPlaylist::appendLocale);
    // The identification sits one level down, so it is looked up in the reader that expect
    // returns, yet set on the playlist itself.
    in.expect(L"ExtensionProperties", "extensionPropertiesNode != nullptr",
              L"Expecting <ExtensionProperties> node inside a CompositionPlaylist.")
        .required(L"ApplicationIdentification", playlist, &CompositionPlaylist::setApplicationIdentification);
    in.expect(L"SegmentList", "segmentListNode != nullptr",
              L"Expecting <SegmentList> node inside a CompositionPlaylist.")
        .appendChildren(playlist, &CompositionPlaylist::appendSegment);
}

// The value is the text of the element itself, not of a child. With no scope attribute, setScope
// is not called and the object keeps its initial scope.
void XMLLoadingVisitor::visit(ContentKind& kind)
{
    const auto& in = m_impl->m_reader;
    visit(static_cast<IMFObject&>(kind));
    kind.setValue(in.text().c_str());
    if (const auto scope = in.optionalAttribute(L"scope"))
        kind.setScope(scope->c_str());
}

void XMLLoadingVisitor::visit(ContentVersion& version)
{
    const auto& in = m_impl->m_reader;
    visit(static_cast<IMFObject&>(version));
    in.required(L"Id", version, &ContentVersion::setId);
    in.required(L"LabelText", version, &ContentVersion::setLabelText);
}

// The Id is read first so that the error below can name the descriptor. The content is detached
// into its own document, which frees the object from the lifetime of the document being loaded.
void XMLLoadingVisitor::visit(EssenceDescriptor& descriptor)
{
    visit(static_cast<IdentifiableIMFObject&>(descriptor));
    descriptor.impl().loadEssenceDescriptor(detachDescriptor(m_impl->m_reader.element()));
    // A buffer size of 0 after loading is taken to mean that the descriptor has no XML form, so it
    // is rejected now instead of when someone asks for its text.
    if (descriptor.xmlBufferSize() == 0)
        KORVEL_THROW(InvalidElement, L"EssenceDescriptor '", descriptor.id(), L"' cannot be written as XML 1.0.");
}

void XMLLoadingVisitor::visit(CompositionTimecode& timecode)
{
    const auto& in = m_impl->m_reader;
    visit(static_cast<IMFObject&>(timecode));
    in.required(L"TimecodeDropFrame", timecode, &CompositionTimecode::setTimecodeDropFrame);
    // Read as a plain unsigned and passed through checkedTimecodeRate before the setter sees it,
    // instead of letting the setter's parameter type choose the parsing.
    timecode.setTimecodeRate(checkedTimecodeRate(in.required<unsigned>(L"TimecodeRate")));
    in.required(L"TimecodeStartAddress", timecode, &CompositionTimecode::setTimecodeStartAddress);
}

// The lists are optional here, unlike the asset and segment lists: a missing one adds nothing and
// is no error.
void XMLLoadingVisitor::visit(Locale& locale)
{
    const auto& in = m_impl->m_reader;
    visit(static_cast<IMFObject&>(locale));
    in.optional(L"Annotation", locale, &Locale::setAnnotation);
    in.optionalList(L"LanguageList", locale, &Locale::appendLanguage);
    in.optionalList(L"RegionList", locale, &Locale::appendRegion);
    in.optionalList(L"ContentMaturityRatingList", locale, &Locale::appendContentMaturityRating);
}

void XMLLoadingVisitor::visit(ContentMaturityRating& rating)
{
    const auto& in = m_impl->m_reader;
    visit(static_cast<IMFObject&>(rating));
    in.required(L"Agency", rating, &ContentMaturityRating::setAgency);
    in.required(L"Rating", rating, &ContentMaturityRating::setRating);
    in.optional(L"Audience", rating, &ContentMaturityRating::setAudience);
}

// The scope is read as a plain attribute, not as an optional one as for ContentKind; the
// serializer likewise writes it every time.
void XMLLoadingVisitor::visit(Audience& audience)
{
    const auto& in = m_impl->m_reader;
    visit(static_cast<IMFObject&>(audience));
    audience.setValue(in.text().c_str());
    audience.setScope(in.attribute(L"scope").c_str());
}

void XMLLoadingVisitor::visit(Segment& segment)
{
    const auto& in = m_impl->m_reader;
    visit(static_cast<IdentifiableIMFObject&>(segment));
    in.optional(L"Annotation", segment, &Segment::setAnnotation);
    in.expect(L"SequenceList", "sequenceListNode != nullptr", L"Expecting <SequenceList> node inside a Segment.")
        .appendChildren(segment, &Segment::appendSequence);
}

void XMLLoadingVisitor::visit(Sequence& sequence)
{
    const auto& in = m_impl->m_reader;
    // The kind of sequence is carried by the element's own name, so it is converted from the local
    // name, which leaves out any namespace prefix. The serializer does the reverse with
    // enumToString.
    sequence.setSequenceType(stringToEnum<SequenceType>(XMLUtils::fromXMLString(in.element().getLocalName()).c_str()));
    visit(static_cast<IdentifiableIMFObject&>(sequence));
    in.required(L"TrackId", sequence, &Sequence::setTrackId);
    const auto resources =
        in.expect(L"ResourceList", "resourceListNode != nullptr", L"Expecting <ResourceList> node inside a Sequence.");
    // Looped by hand because appendChildren would create objects of the type in the setter's
    // signature, whereas readResource picks the concrete class for each element.
    for (const auto& resource : resources.children())
        sequence.appendResource(readResource(resource));
}

// Holds what both kinds of resource share; their overloads call it before reading their own
// members.
void XMLLoadingVisitor::visit(BaseResource& resource)
{
    const auto& in = m_impl->m_reader;
    visit(static_cast<IdentifiableIMFObject&>(resource));
    in.optional(L"Annotation", resource, &BaseResource::setAnnotation);
    in.optional(L"EditRate", resource, &BaseResource::setEditRate);
    in.required(L"IntrinsicDuration", resource, &BaseResource::setIntrinsicDuration);
    in.optional(L"EntryPoint", resource, &BaseResource::setEntryPoint);
    in.optional(L"SourceDuration", resource, &BaseResource::setSourceDuration);
    in.optional(L"RepeatCount", resource, &BaseResource::setRepeatCount);
}

void XMLLoadingVisitor::visit(TrackFileResource& resource)
{
    const auto& in = m_impl->m_reader;
    visit(static_cast<BaseResource&>(resource));
    in.required(L"SourceEncoding", resource, &TrackFileResource::setSourceEncoding);
    in.required(L"TrackFileId", resource, &TrackFileResource::setTrackFileId);
    in.optional(L"KeyId", resource, &TrackFileResource::setKeyId);

    // With no Hash there must be no HashAlgorithm either, and the resource is then left without
    // both.
    if (!in.find(L"Hash")) {
        KORVEL_ENFORCE(InvalidFormat, !in.find(L"HashAlgorithm"), "hashAlgorithmNode == nullptr",
                       ALGORITHM_WITHOUT_HASH);
        return;
    }
    // Decoded first, because the 2013 branch below depends on its size.
    readHash(in, resource);
    // Outside the 2013 edition the algorithm must be given next to the hash. In that edition it is
    // worked out from the number of bytes, and a size for which algorithmOfHashSize returns null
    // is InvalidValue.
    if (!in.isInEdition(CPL_NAMESPACE_URI_2067_3_2013))
        resource.setHashAlgorithm(readHashAlgorithm(in, HASH_WITHOUT_ALGORITHM).c_str());
    else if (const wchar_t* implied = algorithmOfHashSize(resource.hashBufferSize()))
        resource.setHashAlgorithm(implied);
    else
        KORVEL_THROW(InvalidValue, L"Invalid TrackFileResource hash being '", resource.hashBufferSize(),
                     L"' bytes long.");
}

void XMLLoadingVisitor::visit(MarkerResource& resource)
{
    visit(static_cast<BaseResource&>(resource));
    // Markers lie directly in the resource, without a list element. The loop starts at the first
    // one and takes each element after it, so it counts on markers coming last, which is where the
    // serializer puts them. With no marker, find gives null and the loop does not run.
    for (const auto& marker : Siblings(m_impl->m_reader.find(L"Marker")))
        resource.appendMarker(readObject<Marker>(marker));
}

void XMLLoadingVisitor::visit(Marker& marker)
{
    const auto& in = m_impl->m_reader;
    in.optional(L"Annotation", marker, &Marker::setAnnotation);
    // Both the text and the scope belong to the Label element, so a reader for it is kept for the
    // two lookups.
    const auto label = in.expect(L"Label", "labelNode != nullptr", L"Expecting <Label> node inside a Marker.");
    marker.setLabel(label.text().c_str());
    // An absent scope is cleared explicitly, so the marker ends up with none whatever it held
    // before.
    if (const auto scope = label.optionalAttribute(L"scope"))
        marker.setLabelScope(scope->c_str());
    else
        marker.clearLabelScope();
    in.required(L"Offset", marker, &Marker::setOffset);
}

void XMLLoadingVisitor::visit(OutputProfileList& list)
{
    const auto& in = m_impl->m_reader;
    visit(static_cast<IdentifiableIMFObject&>(list));
    in.optional(L"Annotation", list, &OutputProfileList::setAnnotation);
    in.required(L"IssueDate", list, &OutputProfileList::setIssueDate);
    in.optional(L"Issuer", list, &OutputProfileList::setIssuer);
    in.optional(L"Creator", list, &OutputProfileList::setCreator);
    in.required(L"CompositionPlaylistId", list, &OutputProfileList::setCompositionPlaylistId);
    // As with resources, the macros need a loop of their own, since the class depends on each
    // element's declared type.
    const auto macros = in.expect(L"MacroList", "macroListNode != nullptr",
                                  L"Expecting <MacroList> node inside an Output Profile List.");
    for (const auto& macro : macros.children())
        list.appendMacro(readMacro(macro));
    // Counted after the loop, so a MacroList that is present but empty is refused too. The
    // serializer enforces the same minimum.
    KORVEL_ENFORCE(InvalidFormat, list.macrosCount() > 0, "outputProfileList.macrosCount () > 0",
                   L"Output Profile List shall have a MacroList node having at least 1 Macro element.");
}

void XMLLoadingVisitor::visit(Macro& macro)
{
    const auto& in = m_impl->m_reader;
    in.required(L"Name", macro, &Macro::setName);
    in.optional(L"Annotation", macro, &Macro::setAnnotation);
}

// The members common to macros are read by the base overload; the serializer cannot share them
// this way, because its Macro overload throws.
void XMLLoadingVisitor::visit(PresetMacro& macro)
{
    visit(static_cast<Macro&>(macro));
    m_impl->m_reader.required(L"Preset", macro, &PresetMacro::setPreset);
}

} // namespace Korvel::Metadata::Visitors
