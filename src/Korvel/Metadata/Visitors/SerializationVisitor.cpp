/*
 * Turns a root object (asset map, composition playlist, output profile list or packing list) into
 * a DOM document and saves it to a file. A visit builds the document through a temporary
 * XMLSerializationVisitor and keeps it in the Impl, and serializeTo writes out what was kept. A
 * visit therefore has to succeed before serializeTo is called, and once one has succeeded a
 * further root object is refused with InvalidState. The overloads for other types throw
 * TypeNotSupported.
 */
#include <Korvel/Metadata/Visitors/SerializationVisitor.h>

#include <Korvel/Metadata/Metadata.h>
#include <Korvel/Metadata/Visitors/XMLSerializationVisitor.h>
#include <Korvel/Throw.h>
#include <Korvel/Utilities/SchemaHelper.h>
#include <Quarn/XML/XercesFailure.h>

namespace Korvel::Metadata::Visitors {

using namespace Quarn::XML;
namespace SchemaHelper = Utilities::SchemaHelper;

namespace {

[[noreturn]] void refuse(const wchar_t* className)
{
    KORVEL_THROW(TypeNotSupported, L"Cannot serialize an object of type ", className,
                 L" directly, as it cannot be written as a root element in an XML document.");
}

} // namespace

struct SerializationVisitor::Impl {
    // The function try block puts the check, the visit and the taking of the document under one
    // handler, so an exception from any of them goes through rethrowXercesFailure.
    void writeRoot(const IdentifiableIMFObject& root, const wchar_t* name,
                   const std::vector<XMLSchemaDescriptor>& schemas)
    try {
        KORVEL_ENFORCE(InvalidState, !m_document, "m_document.get () == nullptr",
                       L"Only a single IdentifiableIMFObject instance can be visited.");
        XMLSerializationVisitor visitor(name, schemas);
        root.accept(visitor);
        // Assigned last, so a visit that throws leaves m_document null and another visit can still
        // be tried.
        m_document = visitor.document();
    } catch (...) {
        rethrowXercesFailure();
    }

    DOMDocument_ptr m_document;
};

SerializationVisitor::SerializationVisitor() : m_impl(std::make_unique<Impl>()) {}
// Defaulted here because destroying the Impl needs its full definition.
SerializationVisitor::~SerializationVisitor() = default;

// Saving leaves m_document in place, so the same document can be written to several paths.
void SerializationVisitor::serializeTo(const wchar_t* targetPath)
{
    KORVEL_ENFORCE(InvalidState, m_impl->m_document, "m_document.get () != nullptr",
                   L"Cannot serialize as no IdentifiableIMFObject was visited.");
    // saveToFile reports failure through its result, so false is turned into an exception here;
    // otherwise the caller would not learn that the file was not written.
    const bool saved = XMLManager::saveToFile(*m_impl->m_document, requireText(targetPath), true);
    KORVEL_ENFORCE(
        IOError, saved, "XMLManager::saveToFile (*m_document, targetPath)",
        L"Error occurred while trying to serialize an IdentifiableIMFObject into XML. Please see the logs for more details.");
}

void SerializationVisitor::visit(const AM::AssetMap& assetMap)
{
    m_impl->writeRoot(assetMap, L"AssetMap", SchemaHelper::assetMap_writeSchemas());
}

void SerializationVisitor::visit(const CPL::CompositionPlaylist& playlist)
{
    m_impl->writeRoot(playlist, L"CompositionPlaylist", SchemaHelper::compositionPlaylist_writeSchemas());
}

void SerializationVisitor::visit(const OPL::OutputProfileList& list)
{
    m_impl->writeRoot(list, L"OutputProfileList", SchemaHelper::outputProfileList_writeSchemas());
}

void SerializationVisitor::visit(const PKL::PackingList& packingList)
{
    m_impl->writeRoot(packingList, L"PackingList", SchemaHelper::packingList_writeSchemas());
}

// From here on the types have no root element of their own, so a direct visit throws before any
// document is built. A part such as a Segment is written when the playlist that holds it is
// visited, by XMLSerializationVisitor.
void SerializationVisitor::visit(const IMFObject&) { refuse(L"IMFObject"); }
void SerializationVisitor::visit(const IdentifiableIMFObject&) { refuse(L"IdentifiableIMFObject"); }
void SerializationVisitor::visit(const AM::AssetMapAsset&) { refuse(L"AssetMapAsset"); }
void SerializationVisitor::visit(const AM::Chunk&) { refuse(L"Chunk"); }
void SerializationVisitor::visit(const CPL::Audience&) { refuse(L"Audience"); }
void SerializationVisitor::visit(const CPL::BaseResource&) { refuse(L"BaseResource"); }
void SerializationVisitor::visit(const CPL::CompositionTimecode&) { refuse(L"CompositionTimecode"); }
void SerializationVisitor::visit(const CPL::ContentKind&) { refuse(L"ContentKind"); }
void SerializationVisitor::visit(const CPL::ContentMaturityRating&) { refuse(L"ContentMaturityRating"); }
void SerializationVisitor::visit(const CPL::ContentVersion&) { refuse(L"ContentVersion"); }
void SerializationVisitor::visit(const CPL::EssenceDescriptor&) { refuse(L"EssenceDescriptor"); }
void SerializationVisitor::visit(const CPL::Locale&) { refuse(L"Locale"); }
void SerializationVisitor::visit(const CPL::Marker&) { refuse(L"Marker"); }
void SerializationVisitor::visit(const CPL::MarkerResource&) { refuse(L"MarkerResource"); }
void SerializationVisitor::visit(const CPL::Segment&) { refuse(L"Segment"); }
void SerializationVisitor::visit(const CPL::Sequence&) { refuse(L"Sequence"); }
void SerializationVisitor::visit(const CPL::TrackFileResource&) { refuse(L"TrackFileResource"); }
void SerializationVisitor::visit(const OPL::Macro&) { refuse(L"Macro"); }
void SerializationVisitor::visit(const OPL::PresetMacro&) { refuse(L"PresetMacro"); }
void SerializationVisitor::visit(const PKL::PackingListAsset&) { refuse(L"PackingListAsset"); }

} // namespace Korvel::Metadata::Visitors
