/*
 * Implements the output profile list: its descriptive fields, the id of the composition playlist
 * it applies to and an ordered list of macros, all in a private Impl. It can be built from values
 * or from a file; the file constructor first makes an empty list and then lets loadDocument fill
 * it through accept. Optional fields are exposed as pointers and have a clear method, required
 * ones as references.
 */
#include <Korvel/Metadata/OPL/OutputProfileList.h>

#include "../LoadDocument.h"

#include <Korvel/ItemList.h>
#include <Korvel/Metadata/Visitors/IMFObjectVisitor.h>
#include <Korvel/Optional.h>
#include <Korvel/Utilities/SchemaHelper.h>

namespace Korvel::Metadata::OPL {

struct OutputProfileList::Impl {
    std::optional<Types::UserText> m_annotation;
    Types::DateTime m_issueDate;
    // Issuer and creator are optional here, while PackingList stores both as plain values.
    std::optional<Types::UserText> m_issuer;
    std::optional<Types::UserText> m_creator;
    Types::UUID m_compositionPlaylistId;
    ChildList<Macro> m_macros{L"OutputProfileList", L"macros"};
};

// The null UUID marks that no playlist has been chosen yet; the issue date is merely
// default-constructed.
OutputProfileList::OutputProfileList() : OutputProfileList({}, Types::UUID::nullUUID()) {}

OutputProfileList::OutputProfileList(const Types::DateTime& issueDate, const Types::UUID& compositionPlaylistId)
    : m_impl(new Impl{.m_issueDate = issueDate, .m_compositionPlaylistId = compositionPlaylistId})
{}

// Delegating first means that m_impl exists before the visitor calls any setter. It also makes the
// object count as constructed, so its destructor runs if loading throws.
OutputProfileList::OutputProfileList(const wchar_t* path) : OutputProfileList()
{
    // A virtual call made during construction reaches this class's accept, not that of a class
    // derived from it.
    loadDocument(*this, path, Utilities::SchemaHelper::outputProfileList_readSchemas(), L"Output Profile List");
}

OutputProfileList::~OutputProfileList() = default;

void OutputProfileList::accept(Visitors::IMFObjectConstVisitor& visitor) const { visitor.visit(*this); }
void OutputProfileList::accept(Visitors::IMFObjectVisitor& visitor) { visitor.visit(*this); }

const Types::UserText* OutputProfileList::annotation() const { return pointerTo(m_impl->m_annotation); }
Types::UserText* OutputProfileList::annotation() { return pointerTo(m_impl->m_annotation); }
void OutputProfileList::setAnnotation(const Types::UserText& annotation) { m_impl->m_annotation = annotation; }
void OutputProfileList::clearAnnotation() { m_impl->m_annotation.reset(); }

const Types::DateTime& OutputProfileList::issueDate() const { return m_impl->m_issueDate; }
// Returns the stored date itself, so changes through the reference take effect without
// setIssueDate.
Types::DateTime& OutputProfileList::issueDate() { return m_impl->m_issueDate; }
void OutputProfileList::setIssueDate(const Types::DateTime& issueDate) { m_impl->m_issueDate = issueDate; }

const Types::UserText* OutputProfileList::issuer() const { return pointerTo(m_impl->m_issuer); }
Types::UserText* OutputProfileList::issuer() { return pointerTo(m_impl->m_issuer); }
void OutputProfileList::setIssuer(const Types::UserText& issuer) { m_impl->m_issuer = issuer; }
void OutputProfileList::clearIssuer() { m_impl->m_issuer.reset(); }

const Types::UserText* OutputProfileList::creator() const { return pointerTo(m_impl->m_creator); }
Types::UserText* OutputProfileList::creator() { return pointerTo(m_impl->m_creator); }
void OutputProfileList::setCreator(const Types::UserText& creator) { m_impl->m_creator = creator; }
void OutputProfileList::clearCreator() { m_impl->m_creator.reset(); }

const Types::UUID& OutputProfileList::compositionPlaylistId() const { return m_impl->m_compositionPlaylistId; }

void OutputProfileList::setCompositionPlaylistId(const Types::UUID& compositionPlaylistId)
{
    m_impl->m_compositionPlaylistId = compositionPlaylistId;
}

std::size_t OutputProfileList::macrosCount() const { return m_impl->m_macros.size(); }
// Dereferences the stored pointer, which relies on appendMacro keeping null out of the list.
const Macro& OutputProfileList::macro(std::size_t index) const { return *m_impl->m_macros.at(index); }
Macro& OutputProfileList::macro(std::size_t index) { return *m_impl->m_macros.at(index); }

void OutputProfileList::appendMacro(Core::KorvelPtr<Macro> macro)
{
    // The list's append receives the condition text and the message for a null macro, so the check
    // is not written out here as it is in Segment::appendSequence.
    m_impl->m_macros.append(macro, "alias.get () != nullptr", L"Cannot append a nullptr Macro to a OutputProfileList.");
}

// Macros behind the removed one move down by one index, so remove from the back when deleting
// several by index.
void OutputProfileList::removeMacro(std::size_t index) { m_impl->m_macros.remove(index); }
void OutputProfileList::clearMacros() { m_impl->m_macros.clear(); }

} // namespace Korvel::Metadata::OPL
