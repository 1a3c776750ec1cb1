/*
 * Gives the tests one way to load, save and compare the four kinds of document. load() picks the
 * class by its kind name, save() runs a SerializationVisitor over the object and writes the
 * result, and xmlOf() chains save() with a read to return the written text.
 */
#pragma once

#include <Korvel/Metadata/Metadata.h>
#include <Korvel/Metadata/Visitors/SerializationVisitor.h>

#include <support/Files.h>

namespace Korvel::Metadata {

/// A document of this kind with every optional member set, as Korvel writes it.
inline std::filesystem::path expectedFile(const std::string& kind)
{
    return std::filesystem::path(EXPECTED_FOLDER) / (kind + ".xml");
}

inline Core::KorvelPtr<IdentifiableIMFObject> load(const std::string& kind, const std::filesystem::path& file)
{
    // Kept in a local so that c_str() stays valid during the constructor call.
    const std::wstring path = Testing::wide(file);
    if (kind == "AssetMap")
        return new AM::AssetMap(path.c_str());
    if (kind == "PackingList")
        return new PKL::PackingList(path.c_str());
    if (kind == "OutputProfileList")
        return new OPL::OutputProfileList(path.c_str());
    // Any other kind name, even a misspelt one, is treated as a composition playlist.
    return new CPL::CompositionPlaylist(path.c_str());
}

inline void save(const IMFObject& document, const std::filesystem::path& file)
{
    Visitors::SerializationVisitor visitor;
    document.accept(visitor);
    visitor.serializeTo(Testing::wide(file).c_str());
}

inline std::string xmlOf(const IMFObject& document)
{
    const Testing::TemporaryFolder folder;
    save(document, folder / "document.xml");
    return Testing::readFile(folder / "document.xml");
}

} // namespace Korvel::Metadata
