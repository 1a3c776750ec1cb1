#pragma once

#include "ListedHashes.h"

#include <Korvel/Metadata/AM/AssetMap.h>
#include <Korvel/Metadata/CPL/CompositionPlaylist.h>
#include <Korvel/Metadata/OPL/OutputProfileList.h>
#include <Korvel/Metadata/PKL/PackingList.h>
#include <Quarn/XML/XMLManager.h>

#include <boost/filesystem/path.hpp>

#include <string>

namespace Korvel::Delivery {

/// A document with the file that the packager writes it to. The document must outlive it.
class DocumentFile {
public:
    DocumentFile(const Metadata::CPL::CompositionPlaylist& playlist, const boost::filesystem::path& folder);
    DocumentFile(const Metadata::OPL::OutputProfileList& list, const boost::filesystem::path& folder);
    DocumentFile(const Metadata::PKL::PackingList& packingList, const boost::filesystem::path& folder);
    DocumentFile(const Metadata::AM::AssetMap& assetMap, const boost::filesystem::path& folder);

    const Types::UUID& id() const { return m_document.id(); }
    const std::wstring& name() const { return m_name; }
    const boost::filesystem::path& path() const { return m_path; }

    /// The SHA-1 that the file will have once it is saved.
    Digest comingDigest();

    /// Throws IOError, and then leaves an older file as it was.
    void save();

    /// Describes the saved file as it is read back.
    Core::KorvelPtr<Metadata::PKL::PackingListAsset> newPackingListAsset() const;

    Core::KorvelPtr<Metadata::AM::AssetMapAsset> newAssetMapAsset() const;

private:
    struct Kind;
    static const Kind PLAYLIST, OUTPUT_PROFILE_LIST, PACKING_LIST, ASSET_MAP;

    DocumentFile(const Kind& kind, const Metadata::IdentifiableIMFObject& document,
                 const boost::filesystem::path& folder);
    const xercesc::DOMDocument& dom();

    const Kind& m_kind;
    const Metadata::IdentifiableIMFObject& m_document;
    std::wstring m_name;
    boost::filesystem::path m_path;
    Quarn::XML::DOMDocument_ptr m_dom; // built when it is first needed
};

/// The SHA-1 of a file. Throws IOError.
Digest digestOfFile(const boost::filesystem::path& path);

} // namespace Korvel::Delivery
