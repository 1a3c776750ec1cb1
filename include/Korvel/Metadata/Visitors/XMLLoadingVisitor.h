#pragma once

#include <Korvel/Metadata/Visitors/IMFObjectVisitor.h>

#include <xercesc/dom/DOMElement.hpp>

#include <memory>

namespace Korvel::Metadata::Visitors {

/// Reads a DOM element into the new object that accepts it. Elements are found by local name, those that the model
/// lacks are ignored, and nothing is validated against a schema.
///
/// Throws ParseError for a missing element or attribute, InvalidFormat for a missing list or a text that does not
/// parse, InvalidValue for a value that the model refuses, InvalidElement for a missing `xsi:type`, and
/// TypeNotSupported for an unknown one.
class KORVEL_API XMLLoadingVisitor : public IMFObjectVisitor {
public:
    /// The element must outlive the visit; the objects keep no reference to it.
    explicit XMLLoadingVisitor(const xercesc::DOMElement& element);
    ~XMLLoadingVisitor() override;

    void visit(IMFObject& object) override;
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
    void visit(OPL::PresetMacro& macro) override;
    void visit(PKL::PackingList& packingList) override;
    void visit(PKL::PackingListAsset& asset) override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Korvel::Metadata::Visitors
