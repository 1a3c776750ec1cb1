/*
 * Implements the playlist Sequence: a type, a track id and an ordered list of resources, held in a
 * private Impl. Segment::appendSequence reads the type to decide whether the sequence may be
 * added, so the type should be set before that call. A visitor receives the sequence itself, not
 * its resources.
 */
#include <Korvel/Metadata/CPL/Sequence.h>

#include <Korvel/ItemList.h>
#include <Korvel/Metadata/Visitors/IMFObjectVisitor.h>
#include <Korvel/Throw.h>

namespace Korvel::Metadata::CPL {

struct Sequence::Impl {
    SequenceType m_sequenceType;
    Types::UUID m_trackId;
    ChildList<BaseResource> m_resources{L"Sequence", L"elements"};
};

// Makes a new unique track id, so sequences that are to share one need setTrackId or the other
// constructor.
Sequence::Sequence() : Sequence(SequenceType::UNDEFINED, Types::UUID::createUnique()) {}

Sequence::Sequence(SequenceType sequenceType, const Types::UUID& trackId)
    : m_impl(new Impl{.m_sequenceType = sequenceType, .m_trackId = trackId})
{}

Sequence::~Sequence() = default;

void Sequence::accept(Visitors::IMFObjectConstVisitor& visitor) const { visitor.visit(*this); }
void Sequence::accept(Visitors::IMFObjectVisitor& visitor) { visitor.visit(*this); }

SequenceType Sequence::sequenceType() const { return m_impl->m_sequenceType; }
void Sequence::setSequenceType(SequenceType sequenceType) { m_impl->m_sequenceType = sequenceType; }

const Types::UUID& Sequence::trackId() const { return m_impl->m_trackId; }
void Sequence::setTrackId(const Types::UUID& trackId) { m_impl->m_trackId = trackId; }

std::size_t Sequence::resourceCount() const { return m_impl->m_resources.size(); }
// Hands out the KorvelPtr itself, where Segment::sequence gives a reference, so even a caller of
// the const overload can alter the resource.
Core::KorvelPtr<BaseResource> Sequence::resource(std::size_t index) const { return m_impl->m_resources.at(index); }
Core::KorvelPtr<BaseResource> Sequence::resource(std::size_t index) { return m_impl->m_resources.at(index); }

void Sequence::appendResource(Core::KorvelPtr<BaseResource> resource)
{
    KORVEL_ENFORCE(InvalidElement, resource, "resource.get () != nullptr",
                   L"Requested to append 'null' resource to the Sequence.");
    m_impl->m_resources.push_back(resource);
}

void Sequence::clearResources() { m_impl->m_resources.clear(); }

} // namespace Korvel::Metadata::CPL
