/*
 * Builds XML documents by joining strings from the inside out. Small helpers wrap content in a tag
 * or make an Id, and document() puts the root element, its namespaces and the first Id around the
 * finished content. The functions for each kind of document fill in the fixed fields and leave the
 * varying part to the caller. Nothing is parsed or escaped on the way, so a test can pass broken
 * content and get it back unchanged.
 */
#pragma once

#include <Quarn/DataIO/BufferHolder.h>

#include <algorithm>
#include <string>
#include <vector>

/// The smallest valid documents, as text that a test can break.
namespace Testing::DocumentText {

inline const std::string SHA1 = "http://www.w3.org/2000/09/xmldsig#sha1";
inline const std::string SHA256 = "http://www.w3.org/2001/04/xmlenc#sha256";
// 20 bytes are six groups of three and two over, which Base64 writes as 27 characters and one "=",
// 28 in all.
inline const std::string HASH_OF_20_BYTES = "<Hash>" + std::string(27, 'A') + "=</Hash>";

inline Quarn::DataIO::BufferHolder bytesOf(const std::string& text)
{
    // The buffer has exactly the size of the text, with no terminating zero.
    Quarn::DataIO::BufferHolder bytes(text.size());
    std::copy(text.begin(), text.end(), bytes.ptr());
    return bytes;
}

inline std::string textOf(const Quarn::DataIO::BufferHolder& bytes)
{
    return {bytes.ptr(), bytes.ptr() + bytes.size()};
}

inline std::string element(const std::string& name, const std::string& content)
{
    // The name is repeated in the end tag, so it cannot carry attributes. Elements that need them
    // are written out by hand below.
    return "<" + name + ">" + content + "</" + name + ">";
}

inline std::string id(int number)
{
    // The sum keeps the last group at 12 digits for any number from 0 up: id(7) ends in
    // 100000000007. A negative number would leave only 11.
    return "urn:uuid:00000000-0000-4000-8000-" + std::to_string(100000000000 + number);
}

/// The namespace is given without the part that all of SMPTE's share.
inline std::string document(const std::string& root, const std::string& space, const std::string& content)
{
    // Content follows the Id directly, so the caller must give the elements in the order that the
    // schema wants. The xsi prefix declared here also serves the xsi:type attributes inside the
    // content.
    return "<" + root + " xmlns='http://www.smpte-ra.org/schemas/" + space +
           "' xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance'>" + element("Id", id(0)) + content + "</" + root +
           ">";
}

inline const std::string ISSUE_DATE = element("IssueDate", "2020-01-02T03:04:05");

/// An asset of an Asset Map, with a chunk for each path.
inline std::string entry(int number, const std::vector<std::string>& paths, bool packingList = false)
{
    std::string chunks;
    // Without paths the ChunkList is still written, but empty.
    for (const std::string& path : paths)
        chunks += element("Chunk", element("Path", path));
    return element("Asset", element("Id", id(number)) + (packingList ? element("PackingList", "true") : "") +
                                element("ChunkList", chunks));
}

inline std::string assetMap(const std::string& entries)
{
    return document("AssetMap", "429-9/2007/AM",
                    "<Creator>the creator</Creator><VolumeCount>2</VolumeCount>" + ISSUE_DATE +
                        "<Issuer>the issuer</Issuer>" + element("AssetList", entries));
}

inline std::string packingList(const std::string& assets)
{
    return document("PackingList", "2067-2/2016/PKL",
                    ISSUE_DATE + "<Issuer>i</Issuer><Creator>c</Creator>" + element("AssetList", assets));
}

/// A playlist of that year's edition, with a track-file resource for each of the endings.
inline std::string playlist(const std::string& year, const std::vector<std::string>& endings = {""})
{
    // The default is one empty ending, which gives one plain resource; an empty vector gives a
    // ResourceList with no resource.
    std::string resources;
    for (const std::string& ending : endings) {
        // The ending goes in after TrackFileId, as the last content of the resource, so it can add
        // optional elements there.
        resources += "<Resource xsi:type='TrackFileResourceType'>" + element("Id", id(0)) +
                     element("IntrinsicDuration", "1") + element("SourceEncoding", id(0)) +
                     element("TrackFileId", id(0)) + ending + "</Resource>";
    }
    // This text closes the start tag with its ">", so it must come last in the tag. Both cc
    // elements need it, since neither lies inside the other and the root does not declare the
    // prefix.
    const std::string core = " xmlns:cc='http://www.smpte-ra.org/schemas/2067-2/" + year + "'>";
    const std::string sequence = "<cc:MainImageSequence" + core + element("Id", id(0)) + element("TrackId", id(0)) +
                                 element("ResourceList", resources) + "</cc:MainImageSequence>";
    return document(
        "CompositionPlaylist", "2067-3/" + year,
        ISSUE_DATE + "<ContentTitle>t</ContentTitle><EditRate>24 1</EditRate>" +
            element("ExtensionProperties",
                    "<cc:ApplicationIdentification" + core + "a:b</cc:ApplicationIdentification>") +
            element("SegmentList", element("Segment", element("Id", id(0)) + element("SequenceList", sequence))));
}

inline std::string outputProfileList()
{
    return document(
        "OutputProfileList", "2067-100/2014",
        ISSUE_DATE + element("CompositionPlaylistId", id(0)) + "<AliasList/>" +
            element("MacroList", "<Macro xsi:type='PresetMacroType'><Name>n</Name><Preset>a:b</Preset></Macro>"));
}

} // namespace Testing::DocumentText
