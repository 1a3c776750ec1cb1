#pragma once

#include <Korvel/Metadata/Visitors/IMFObjectVisitor.h>

#include <memory>

namespace Korvel::Metadata::Visitors {

/// Writes one document to a file: let the document accept the visitor, then call serializeTo().
///
/// A second document is InvalidState. Any class but AssetMap, CompositionPlaylist, OutputProfileList and PackingList is
/// TypeNotSupported.
class KORVEL_API SerializationVisitor : public IMFObjectConstVisitor {
public:
    SerializationVisitor();
    ~SerializationVisitor() override;

    /// Throws InvalidState before a document was visited. Throws IOError if the file cannot be written or a text cannot
    /// stand in XML; a file that was there is then untouched.
    void serializeTo(const wchar_t* targetPath);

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
