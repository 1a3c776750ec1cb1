#pragma once

#include <Korvel/Metadata/AM/AssetMap.h>
#include <Korvel/Metadata/CPL/CompositionPlaylist.h>
#include <Korvel/Metadata/OPL/OutputProfileList.h>
#include <Korvel/Metadata/PKL/PackingList.h>
#include <Quarn/DataIO/OpenFile.h>
#include <Quarn/XML/XMLManager.h>

#include <boost/filesystem/path.hpp>

#include <string>

namespace Korvel::Delivery {

/// A document with the file that the packager writes it to. The document and the folder must outlive it.
class DocumentFile {
public:
    DocumentFile(const Metadata::CPL::CompositionPlaylist& playlist, const boost::filesystem::path& folder);
    DocumentFile(const Metadata::OPL::OutputProfileList& list, const boost::filesystem::path& folder);
    DocumentFile(const Metadata::PKL::PackingList& packingList, const boost::filesystem::path& folder);
    DocumentFile(const Metadata::AM::AssetMap& assetMap, const boost::filesystem::path& folder);

    /// Whether an asset stands for a playlist or an Output Profile List: it is named as the packager names them, or
    /// its file begins as one.
    static bool isPackedDocument(const Metadata::PKL::PackingListAsset& asset, const boost::filesystem::path& file);

    bool isPlaylist() const { return &m_kind == &PLAYLIST; }
    bool isPackingList() const { return &m_kind == &PACKING_LIST; }

    const Metadata::IdentifiableIMFObject& document() const { return m_document; }
    const Types::UUID& id() const { return m_document.id(); }
    const boost::filesystem::path& path() const { return m_path; }

    /// Throws IOError, with the cause, if the file cannot be replaced: its path leads out of the folder, or a rename
    /// would be refused.
    void requireReplaceable() const;

    /// The bytes that the file will have once it is saved.
    std::string content() const;

    /// Writes the document beside its file, for the replacement to put in place, and returns where it was written.
    /// Throws IOError, and then leaves the folder as it was.
    boost::filesystem::path stage(Quarn::DataIO::FileReplacement& replacement) const;

    /// Describes the document as it was written there, read back.
    Core::KorvelPtr<Metadata::PKL::PackingListAsset> newPackingListAsset(const boost::filesystem::path& written) const;

    Core::KorvelPtr<Metadata::AM::AssetMapAsset> newAssetMapAsset() const;

private:
    struct Kind;
    static const Kind PLAYLIST, OUTPUT_PROFILE_LIST, PACKING_LIST, ASSET_MAP;

    DocumentFile(const Kind& kind, const Metadata::IdentifiableIMFObject& document,
                 const boost::filesystem::path& folder);
    Quarn::XML::DOMDocument_ptr toDOM() const;

    const Kind& m_kind;
    const Metadata::IdentifiableIMFObject& m_document;
    const boost::filesystem::path& m_folder;
    std::wstring m_name;
    boost::filesystem::path m_path;
};

/// Puts what was staged in place, the file staged last last. Throws IOError naming the file that failed, the files
/// that are in place and those that are as they were.
void putInPlace(Quarn::DataIO::FileReplacement& replacement);

/// Flushes the folders of what was put in place. Throws IOError naming the folder.
void flushFolders(Quarn::DataIO::FileReplacement& replacement);

} // namespace Korvel::Delivery
