/*
 * Provides visitors whose default handling of a type is to pass the object on as its base type.
 * The calls climb one level at a time until visit for IMFObject, which does nothing. A subclass
 * therefore overrides only the levels it cares about and receives every type below them that it
 * has not overridden itself. Mutable and const visitors follow the same hierarchy, so a change to
 * one belongs in the other too. Objects contained in the visited one are not walked.
 */
#include <Korvel/Metadata/Visitors/DelegateIMFObjectVisitor.h>

#include <Korvel/Metadata/Metadata.h>

namespace Korvel::Metadata::Visitors {

namespace {

// Base is given explicitly by the caller, so the object is converted to it and overload resolution
// picks the visit for that base. Passing the object under its own type would select the same visit
// again and recurse without end. Calling through the interface reference lets an override in a
// subclass take the call.
template <typename Base>
void visitAs(IMFObjectVisitor& visitor, Base& object)
{
    visitor.visit(object);
}

// The const counterpart, chosen by the type of the visitor argument.
template <typename Base>
void visitAs(IMFObjectConstVisitor& visitor, const Base& object)
{
    visitor.visit(object);
}

} // namespace

// End of the chain: an object that no override has claimed is silently ignored.
void DelegateIMFObjectVisitor::visit(IMFObject&) {}
// Objects with an id pass through here on the way up, so overriding this one level catches them
// all unless a lower override stops the climb.
void DelegateIMFObjectVisitor::visit(IdentifiableIMFObject& object) { visitAs<IMFObject>(*this, object); }
void DelegateIMFObjectVisitor::visit(AM::AssetMap& assetMap) { visitAs<IdentifiableIMFObject>(*this, assetMap); }
void DelegateIMFObjectVisitor::visit(AM::AssetMapAsset& asset) { visitAs<IdentifiableIMFObject>(*this, asset); }
// A chunk has no id of its own, so it goes straight to IMFObject and an override for
// IdentifiableIMFObject does not see it.
void DelegateIMFObjectVisitor::visit(AM::Chunk& chunk) { visitAs<IMFObject>(*this, chunk); }
void DelegateIMFObjectVisitor::visit(CPL::Audience& audience) { visitAs<IMFObject>(*this, audience); }
// Shared step for marker and track file resources; override it to treat both alike.
void DelegateIMFObjectVisitor::visit(CPL::BaseResource& resource) { visitAs<IdentifiableIMFObject>(*this, resource); }

void DelegateIMFObjectVisitor::visit(CPL::CompositionPlaylist& playlist)
{
    visitAs<IdentifiableIMFObject>(*this, playlist);
}

void DelegateIMFObjectVisitor::visit(CPL::CompositionTimecode& timecode) { visitAs<IMFObject>(*this, timecode); }
void DelegateIMFObjectVisitor::visit(CPL::ContentKind& kind) { visitAs<IMFObject>(*this, kind); }
void DelegateIMFObjectVisitor::visit(CPL::ContentMaturityRating& rating) { visitAs<IMFObject>(*this, rating); }
void DelegateIMFObjectVisitor::visit(CPL::ContentVersion& version) { visitAs<IMFObject>(*this, version); }

void DelegateIMFObjectVisitor::visit(CPL::EssenceDescriptor& descriptor)
{
    visitAs<IdentifiableIMFObject>(*this, descriptor);
}

void DelegateIMFObjectVisitor::visit(CPL::Locale& locale) { visitAs<IMFObject>(*this, locale); }
void DelegateIMFObjectVisitor::visit(CPL::Marker& marker) { visitAs<IMFObject>(*this, marker); }
// Climbs to BaseResource, then IdentifiableIMFObject, then IMFObject. Naming a higher base here
// would bypass overrides for BaseResource.
void DelegateIMFObjectVisitor::visit(CPL::MarkerResource& resource) { visitAs<CPL::BaseResource>(*this, resource); }
// Forwards the segment only; a visitor that needs its sequences has to loop over them itself.
void DelegateIMFObjectVisitor::visit(CPL::Segment& segment) { visitAs<IdentifiableIMFObject>(*this, segment); }
void DelegateIMFObjectVisitor::visit(CPL::Sequence& sequence) { visitAs<IdentifiableIMFObject>(*this, sequence); }
void DelegateIMFObjectVisitor::visit(CPL::TrackFileResource& resource) { visitAs<CPL::BaseResource>(*this, resource); }
void DelegateIMFObjectVisitor::visit(OPL::Macro& macro) { visitAs<IMFObject>(*this, macro); }
void DelegateIMFObjectVisitor::visit(OPL::OutputProfileList& list) { visitAs<IdentifiableIMFObject>(*this, list); }
// The one type here that goes through Macro: PresetMacro, Macro, IMFObject. An override for Macro
// thus also receives presets.
void DelegateIMFObjectVisitor::visit(OPL::PresetMacro& macro) { visitAs<OPL::Macro>(*this, macro); }

void DelegateIMFObjectVisitor::visit(PKL::PackingList& packingList)
{
    visitAs<IdentifiableIMFObject>(*this, packingList);
}

void DelegateIMFObjectVisitor::visit(PKL::PackingListAsset& asset) { visitAs<IdentifiableIMFObject>(*this, asset); }

// Const end of the chain, again doing nothing.
void DelegateIMFObjectConstVisitor::visit(const IMFObject&) {}
void DelegateIMFObjectConstVisitor::visit(const IdentifiableIMFObject& object) { visitAs<IMFObject>(*this, object); }

void DelegateIMFObjectConstVisitor::visit(const AM::AssetMap& assetMap)
{
    visitAs<IdentifiableIMFObject>(*this, assetMap);
}

void DelegateIMFObjectConstVisitor::visit(const AM::AssetMapAsset& asset)
{
    visitAs<IdentifiableIMFObject>(*this, asset);
}

void DelegateIMFObjectConstVisitor::visit(const AM::Chunk& chunk) { visitAs<IMFObject>(*this, chunk); }
void DelegateIMFObjectConstVisitor::visit(const CPL::Audience& audience) { visitAs<IMFObject>(*this, audience); }

// An override that replaces this step ends the climb, unless it calls the base class version to
// continue.
void DelegateIMFObjectConstVisitor::visit(const CPL::BaseResource& resource)
{
    visitAs<IdentifiableIMFObject>(*this, resource);
}

void DelegateIMFObjectConstVisitor::visit(const CPL::CompositionPlaylist& playlist)
{
    visitAs<IdentifiableIMFObject>(*this, playlist);
}

void DelegateIMFObjectConstVisitor::visit(const CPL::CompositionTimecode& timecode)
{
    visitAs<IMFObject>(*this, timecode);
}

void DelegateIMFObjectConstVisitor::visit(const CPL::ContentKind& kind) { visitAs<IMFObject>(*this, kind); }

void DelegateIMFObjectConstVisitor::visit(const CPL::ContentMaturityRating& rating)
{
    visitAs<IMFObject>(*this, rating);
}

void DelegateIMFObjectConstVisitor::visit(const CPL::ContentVersion& version) { visitAs<IMFObject>(*this, version); }

void DelegateIMFObjectConstVisitor::visit(const CPL::EssenceDescriptor& descriptor)
{
    visitAs<IdentifiableIMFObject>(*this, descriptor);
}

void DelegateIMFObjectConstVisitor::visit(const CPL::Locale& locale) { visitAs<IMFObject>(*this, locale); }
void DelegateIMFObjectConstVisitor::visit(const CPL::Marker& marker) { visitAs<IMFObject>(*this, marker); }

void DelegateIMFObjectConstVisitor::visit(const CPL::MarkerResource& resource)
{
    visitAs<CPL::BaseResource>(*this, resource);
}

void DelegateIMFObjectConstVisitor::visit(const CPL::Segment& segment)
{
    visitAs<IdentifiableIMFObject>(*this, segment);
}

void DelegateIMFObjectConstVisitor::visit(const CPL::Sequence& sequence)
{
    visitAs<IdentifiableIMFObject>(*this, sequence);
}

// Takes the same route as the mutable version, by way of BaseResource.
void DelegateIMFObjectConstVisitor::visit(const CPL::TrackFileResource& resource)
{
    visitAs<CPL::BaseResource>(*this, resource);
}

void DelegateIMFObjectConstVisitor::visit(const OPL::Macro& macro) { visitAs<IMFObject>(*this, macro); }

void DelegateIMFObjectConstVisitor::visit(const OPL::OutputProfileList& list)
{
    visitAs<IdentifiableIMFObject>(*this, list);
}

// Goes to Macro first, so that a const visitor handling macros in general also gets presets.
void DelegateIMFObjectConstVisitor::visit(const OPL::PresetMacro& macro) { visitAs<OPL::Macro>(*this, macro); }

void DelegateIMFObjectConstVisitor::visit(const PKL::PackingList& packingList)
{
    visitAs<IdentifiableIMFObject>(*this, packingList);
}

void DelegateIMFObjectConstVisitor::visit(const PKL::PackingListAsset& asset)
{
    visitAs<IdentifiableIMFObject>(*this, asset);
}

} // namespace Korvel::Metadata::Visitors
