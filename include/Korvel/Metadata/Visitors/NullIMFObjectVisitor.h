/*
 * Gives each overload of both visitor interfaces an empty body, so that a subclass compiles with
 * just the overloads it needs. An object of a class that the subclass does not handle is passed
 * over without an error, and neither its base class nor the objects it contains are tried instead.
 */
#pragma once

#include <Korvel/Metadata/Visitors/IMFObjectVisitor.h>

namespace Korvel::Metadata::Visitors {

/// Does nothing: a base for a visitor that cares about a few classes only.
class KORVEL_API NullIMFObjectVisitor : public IMFObjectVisitor {
public:
    // A subclass that overrides one overload hides the others by name. Calls through
    // IMFObjectVisitor& still find them, but a direct call on the subclass needs a
    // using-declaration for visit.
    void visit(IMFObject&) override {}
    void visit(IdentifiableIMFObject&) override {}
    void visit(AM::AssetMap&) override {}
    void visit(AM::AssetMapAsset&) override {}
    void visit(AM::Chunk&) override {}
    void visit(CPL::Audience&) override {}
    void visit(CPL::BaseResource&) override {}
    void visit(CPL::CompositionPlaylist&) override {}
    void visit(CPL::CompositionTimecode&) override {}
    void visit(CPL::ContentKind&) override {}
    void visit(CPL::ContentMaturityRating&) override {}
    void visit(CPL::ContentVersion&) override {}
    void visit(CPL::EssenceDescriptor&) override {}
    void visit(CPL::Locale&) override {}
    void visit(CPL::Marker&) override {}
    void visit(CPL::MarkerResource&) override {}
    void visit(CPL::Segment&) override {}
    void visit(CPL::Sequence&) override {}
    void visit(CPL::TrackFileResource&) override {}
    // Overriding this does not catch a PresetMacro, which ends in its own empty body below.
    void visit(OPL::Macro&) override {}
    // The macros of the list are not reached from here. A subclass that wants them must override
    // this and call accept() on each macro(index) below macrosCount().
    void visit(OPL::OutputProfileList&) override {}
    void visit(OPL::PresetMacro&) override {}
    void visit(PKL::PackingList&) override {}
    void visit(PKL::PackingListAsset&) override {}
};

/// The same for objects that are only read.
class KORVEL_API NullIMFObjectConstVisitor : public IMFObjectConstVisitor {
public:
    // Mark overrides with the override keyword: if the const is forgotten, the compiler then
    // reports it, whereas otherwise a new function is declared and this empty body keeps running.
    void visit(const IMFObject&) override {}
    void visit(const IdentifiableIMFObject&) override {}
    void visit(const AM::AssetMap&) override {}
    void visit(const AM::AssetMapAsset&) override {}
    void visit(const AM::Chunk&) override {}
    void visit(const CPL::Audience&) override {}
    void visit(const CPL::BaseResource&) override {}
    void visit(const CPL::CompositionPlaylist&) override {}
    void visit(const CPL::CompositionTimecode&) override {}
    void visit(const CPL::ContentKind&) override {}
    void visit(const CPL::ContentMaturityRating&) override {}
    void visit(const CPL::ContentVersion&) override {}
    void visit(const CPL::EssenceDescriptor&) override {}
    void visit(const CPL::Locale&) override {}
    void visit(const CPL::Marker&) override {}
    void visit(const CPL::MarkerResource&) override {}
    void visit(const CPL::Segment&) override {}
    void visit(const CPL::Sequence&) override {}
    void visit(const CPL::TrackFileResource&) override {}
    void visit(const OPL::Macro&) override {}
    void visit(const OPL::OutputProfileList&) override {}
    void visit(const OPL::PresetMacro&) override {}
    void visit(const PKL::PackingList&) override {}
    void visit(const PKL::PackingListAsset&) override {}
};

} // namespace Korvel::Metadata::Visitors
