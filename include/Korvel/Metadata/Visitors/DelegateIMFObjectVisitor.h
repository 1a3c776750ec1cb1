/*
 * Turns the flat set of overloads into a climb through the class hierarchy, once for objects that
 * may be changed and once for const ones. An object's accept() enters at the overload for its own
 * class, and from there the call moves up one base class at a time until it meets an overload that
 * a subclass has overridden. The two classes declare no data and do not depend on each other.
 */
#pragma once

#include <Korvel/Metadata/Visitors/IMFObjectVisitor.h>

namespace Korvel::Metadata::Visitors {

/// Passes each object on to the overload for its base class, so that overriding that one catches all classes below it.
class KORVEL_API DelegateIMFObjectVisitor : public IMFObjectVisitor {
public:
    void visit(IMFObject& object) override;
    // PackingList, PackingListAsset and OutputProfileList derive directly from this class, so one
    // override here receives all three, unless their own overloads are overridden as well.
    void visit(IdentifiableIMFObject& object) override;
    void visit(AM::AssetMap& assetMap) override;
    void visit(AM::AssetMapAsset& asset) override;
    void visit(AM::Chunk& chunk) override;
    void visit(CPL::Audience& audience) override;
    void visit(CPL::BaseResource& resource) override;
    void visit(CPL::CompositionPlaylist& playlist) override;
    void visit(CPL::CompositionTimecode& timecode) override;
    void visit(CPL::ContentKind& kind) override;
    void visit(CPL::ContentMaturityRating& rating) override;
    void visit(CPL::ContentVersion& version) override;
    void visit(CPL::EssenceDescriptor& descriptor) override;
    void visit(CPL::Locale& locale) override;
    void visit(CPL::Marker& marker) override;
    void visit(CPL::MarkerResource& resource) override;
    void visit(CPL::Segment& segment) override;
    void visit(CPL::Sequence& sequence) override;
    void visit(CPL::TrackFileResource& resource) override;
    void visit(OPL::Macro& macro) override;
    void visit(OPL::OutputProfileList& list) override;
    // A PresetMacro enters here and goes on to visit(OPL::Macro&). It must be passed on as a
    // Macro&: as a PresetMacro& it would select this same overload again and recurse without end.
    void visit(OPL::PresetMacro& macro) override;
    void visit(PKL::PackingList& packingList) override;
    void visit(PKL::PackingListAsset& asset) override;
};

/// The same for objects that are only read.
class KORVEL_API DelegateIMFObjectConstVisitor : public IMFObjectConstVisitor {
public:
    void visit(const IMFObject& object) override;
    void visit(const IdentifiableIMFObject& object) override;
    void visit(const AM::AssetMap& assetMap) override;
    void visit(const AM::AssetMapAsset& asset) override;
    void visit(const AM::Chunk& chunk) override;
    void visit(const CPL::Audience& audience) override;
    void visit(const CPL::BaseResource& resource) override;
    void visit(const CPL::CompositionPlaylist& playlist) override;
    void visit(const CPL::CompositionTimecode& timecode) override;
    void visit(const CPL::ContentKind& kind) override;
    void visit(const CPL::ContentMaturityRating& rating) override;
    void visit(const CPL::ContentVersion& version) override;
    void visit(const CPL::EssenceDescriptor& descriptor) override;
    void visit(const CPL::Locale& locale) override;
    void visit(const CPL::Marker& marker) override;
    void visit(const CPL::MarkerResource& resource) override;
    void visit(const CPL::Segment& segment) override;
    void visit(const CPL::Sequence& sequence) override;
    void visit(const CPL::TrackFileResource& resource) override;
    // An override here also receives each PresetMacro, but as a Macro, so preset() is out of reach
    // without a cast. Override the PresetMacro overload where the preset matters.
    void visit(const OPL::Macro& macro) override;
    void visit(const OPL::OutputProfileList& list) override;
    void visit(const OPL::PresetMacro& macro) override;
    // An override ends the climb. To have the base class handled too, it must call
    // DelegateIMFObjectConstVisitor::visit() with the same argument.
    void visit(const PKL::PackingList& packingList) override;
    void visit(const PKL::PackingListAsset& asset) override;
};

} // namespace Korvel::Metadata::Visitors
