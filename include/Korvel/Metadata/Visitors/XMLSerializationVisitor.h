#pragma once

#include <Korvel/Metadata/Visitors/IMFObjectVisitor.h>
#include <Quarn/XML/XMLManager.h>

#include <memory>
#include <vector>

namespace Korvel::Metadata::Visitors {

/// Writes the object that accepts it into the root element of a new DOM, with the namespaces of the schemas. The result
/// is not validated. SerializationVisitor is the short way to a file.
///
/// An object that lacks what its element requires is InvalidValue, InvalidElement or InvalidState, and leaves the
/// document unfinished.
class KORVEL_API XMLSerializationVisitor : public IMFObjectConstVisitor {
public:
    XMLSerializationVisitor(const wchar_t* rootElementName,
                            const std::vector<Quarn::XML::XMLSchemaDescriptor>& schemas);

    /// Also gives the root element an `xsi:type`.
    XMLSerializationVisitor(const wchar_t* rootElementName, const wchar_t* rootTypeName,
                            const std::vector<Quarn::XML::XMLSchemaDescriptor>& schemas);

    ~XMLSerializationVisitor() override;

    /// What has been written so far. It outlives the visitor.
    Quarn::XML::DOMDocument_ptr document() const;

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
    void visit(const OPL::Macro& macro) override;
    void visit(const OPL::OutputProfileList& list) override;
    void visit(const OPL::PresetMacro& macro) override;
    void visit(const PKL::PackingList& packingList) override;
    void visit(const PKL::PackingListAsset& asset) override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Korvel::Metadata::Visitors
