/*
 * Implements the id shared by the metadata objects that have one.
 */
#include <Korvel/Metadata/IdentifiableIMFObject.h>

#include <Korvel/Metadata/Visitors/IMFObjectVisitor.h>
#include <Korvel/ReadObject.h>

namespace Korvel::Metadata {

// While WithoutFreshIds is active no unique id is generated; the object keeps a
// default-constructed UUID until setId is called.
IdentifiableIMFObject::IdentifiableIMFObject()
    : m_id(WithoutFreshIds::isActive() ? Types::UUID() : Types::UUID::createUnique())
{}

void IdentifiableIMFObject::accept(Visitors::IMFObjectConstVisitor& visitor) const { visitor.visit(*this); }
void IdentifiableIMFObject::accept(Visitors::IMFObjectVisitor& visitor) { visitor.visit(*this); }

const Types::UUID& IdentifiableIMFObject::id() const { return m_id; }
void IdentifiableIMFObject::setId(const Types::UUID& id) { m_id = id; }

} // namespace Korvel::Metadata
