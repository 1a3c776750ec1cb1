/*
 * Implements the playlist Segment: an optional annotation and an ordered list of Sequences, both
 * kept in a private Impl. Sequences enter through appendSequence, which checks them first, and are
 * read back by index. A visitor passed to accept receives the segment itself; its sequences are
 * not walked here.
 */
#include <Korvel/Metadata/CPL/Segment.h>

#include <Korvel/ItemList.h>
#include <Korvel/Metadata/Visitors/IMFObjectVisitor.h>
#include <Korvel/Optional.h>
#include <Korvel/Throw.h>

namespace Korvel::Metadata::CPL {

struct Segment::Impl {
    std::optional<Types::UserText> m_annotation;
    ChildList<Sequence> m_sequences{L"Segment", L"elements"};
};

Segment::Segment() : m_impl(std::make_unique<Impl>()) {}

Segment::~Segment() = default;

void Segment::accept(Visitors::IMFObjectConstVisitor& visitor) const { visitor.visit(*this); }
void Segment::accept(Visitors::IMFObjectVisitor& visitor) { visitor.visit(*this); }

const Types::UserText* Segment::annotation() const { return pointerTo(m_impl->m_annotation); }
Types::UserText* Segment::annotation() { return pointerTo(m_impl->m_annotation); }
void Segment::setAnnotation(const Types::UserText& annotation) { m_impl->m_annotation = annotation; }
void Segment::clearAnnotation() { m_impl->m_annotation.reset(); }

std::size_t Segment::sequenceCount() const { return m_impl->m_sequences.size(); }
const Sequence& Segment::sequence(std::size_t index) const { return *m_impl->m_sequences.at(index); }
Sequence& Segment::sequence(std::size_t index) { return *m_impl->m_sequences.at(index); }

void Segment::appendSequence(Core::KorvelPtr<Sequence> sequence)
{
    // Has to come first, since the next check dereferences the pointer.
    KORVEL_ENFORCE(InvalidValue, sequence, "sequence.get () != nullptr",
                   L"Cannot append a nullptr Sequence to a Segment.");
    // A marker sequence is let in only while the list is empty: marker then another type is
    // accepted, another type then marker is refused, and so is a second marker. The type is read
    // at append time, so set it before appending.
    KORVEL_ENFORCE(
        InvalidValue, sequenceCount() == 0 || sequence->sequenceType() != SequenceType::MARKER,
        "m_impl -> m_sequences.empty () || sequence -> sequenceType () != SequenceType::MARKER",
        L"A MarkerSequence must be appended to the top of the SequenceList in a Segment and only one can exist.");
    m_impl->m_sequences.push_back(sequence);
}

void Segment::clearSequences() { m_impl->m_sequences.clear(); }

} // namespace Korvel::Metadata::CPL
