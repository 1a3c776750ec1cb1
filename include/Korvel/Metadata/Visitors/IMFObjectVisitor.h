/*
 * Defines the two interfaces through which code can work on a metadata object without knowing its
 * concrete class. The caller hands a visitor to accept(), that virtual call selects the overload,
 * and the visitor gets a reference of the concrete type. The overloads are all pure, so a concrete
 * visitor must write each one or inherit it from a base such as NullIMFObjectVisitor. A class
 * added to the model therefore needs an overload in both interfaces and in the visitors that
 * derive directly from them.
 */
#pragma once

#include <Korvel/Export.h>
#include <Korvel/Metadata/Forward.h>

namespace Korvel::Metadata::Visitors {

/// An object's accept() calls the overload for exactly its own class.
class KORVEL_API IMFObjectVisitor {
public:
    // Virtual, so that a visitor can be deleted through a pointer to this interface.
    virtual ~IMFObjectVisitor() = default;

    // Overloads are chosen by static type: visit() called directly with an IMFObject& lands here
    // whatever the object really is. Going through accept() reaches the overload for its real
    // class.
    virtual void visit(IMFObject& object) = 0;
    virtual void visit(IdentifiableIMFObject& object) = 0;
    virtual void visit(AM::AssetMap& assetMap) = 0;
    virtual void visit(AM::AssetMapAsset& asset) = 0;
    virtual void visit(AM::Chunk& chunk) = 0;
    virtual void visit(CPL::Audience& audience) = 0;
    virtual void visit(CPL::BaseResource& resource) = 0;
    virtual void visit(CPL::CompositionPlaylist& playlist) = 0;
    virtual void visit(CPL::CompositionTimecode& timecode) = 0;
    virtual void visit(CPL::ContentKind& kind) = 0;
    virtual void visit(CPL::ContentMaturityRating& rating) = 0;
    virtual void visit(CPL::ContentVersion& version) = 0;
    virtual void visit(CPL::EssenceDescriptor& descriptor) = 0;
    virtual void visit(CPL::Locale& locale) = 0;
    virtual void visit(CPL::Marker& marker) = 0;
    virtual void visit(CPL::MarkerResource& resource) = 0;
    virtual void visit(CPL::Segment& segment) = 0;
    virtual void visit(CPL::Sequence& sequence) = 0;
    virtual void visit(CPL::TrackFileResource& resource) = 0;
    virtual void visit(OPL::Macro& macro) = 0;
    virtual void visit(OPL::OutputProfileList& list) = 0;
    // Without this overload, a call with a PresetMacro would still compile, but would bind to the
    // one for its base class Macro and lose sight of the preset.
    virtual void visit(OPL::PresetMacro& macro) = 0;
    virtual void visit(PKL::PackingList& packingList) = 0;
    virtual void visit(PKL::PackingListAsset& asset) = 0;
};

/// The same for objects that are only read.
class KORVEL_API IMFObjectConstVisitor {
public:
    virtual ~IMFObjectConstVisitor() = default;

    // A const object can be visited through this interface only, because the accept() that takes
    // an IMFObjectVisitor is not a const method.
    virtual void visit(const IMFObject& object) = 0;
    virtual void visit(const IdentifiableIMFObject& object) = 0;
    virtual void visit(const AM::AssetMap& assetMap) = 0;
    virtual void visit(const AM::AssetMapAsset& asset) = 0;
    virtual void visit(const AM::Chunk& chunk) = 0;
    virtual void visit(const CPL::Audience& audience) = 0;
    virtual void visit(const CPL::BaseResource& resource) = 0;
    virtual void visit(const CPL::CompositionPlaylist& playlist) = 0;
    virtual void visit(const CPL::CompositionTimecode& timecode) = 0;
    virtual void visit(const CPL::ContentKind& kind) = 0;
    virtual void visit(const CPL::ContentMaturityRating& rating) = 0;
    virtual void visit(const CPL::ContentVersion& version) = 0;
    virtual void visit(const CPL::EssenceDescriptor& descriptor) = 0;
    virtual void visit(const CPL::Locale& locale) = 0;
    virtual void visit(const CPL::Marker& marker) = 0;
    virtual void visit(const CPL::MarkerResource& resource) = 0;
    virtual void visit(const CPL::Segment& segment) = 0;
    virtual void visit(const CPL::Sequence& sequence) = 0;
    virtual void visit(const CPL::TrackFileResource& resource) = 0;
    virtual void visit(const OPL::Macro& macro) = 0;
    virtual void visit(const OPL::OutputProfileList& list) = 0;
    virtual void visit(const OPL::PresetMacro& macro) = 0;
    virtual void visit(const PKL::PackingList& packingList) = 0;
    virtual void visit(const PKL::PackingListAsset& asset) = 0;
};

} // namespace Korvel::Metadata::Visitors
