/*
 * A resource that carries a list of markers on top of what BaseResource provides. The intrinsic
 * duration goes to the base, and only the marker list is kept in the Impl here.
 */
#include <Korvel/Metadata/CPL/MarkerResource.h>

#include <Korvel/ItemList.h>
#include <Korvel/Metadata/Visitors/IMFObjectVisitor.h>

namespace Korvel::Metadata::CPL {

struct MarkerResource::Impl {
    ChildList<Marker> m_markers{L"MarkerResource", L"elements"};
};

MarkerResource::MarkerResource() : MarkerResource(0) {}

MarkerResource::MarkerResource(unsigned long long intrinsicDuration)
    : BaseResource(intrinsicDuration), m_impl(std::make_unique<Impl>())
{}

MarkerResource::~MarkerResource() = default;

void MarkerResource::accept(Visitors::IMFObjectConstVisitor& visitor) const { visitor.visit(*this); }
void MarkerResource::accept(Visitors::IMFObjectVisitor& visitor) { visitor.visit(*this); }

std::size_t MarkerResource::markersCount() const { return m_impl->m_markers.size(); }
const Marker& MarkerResource::marker(std::size_t index) const { return *m_impl->m_markers.at(index); }
// Yields the listed marker itself, so changes made through the reference are seen by later reads
// of the same index.
Marker& MarkerResource::marker(std::size_t index) { return *m_impl->m_markers.at(index); }

// Takes a pointer to a marker, unlike Locale's ratings, which are copied on append. The condition
// text and message are passed along to describe the failure when the pointer is null.
void MarkerResource::appendMarker(Core::KorvelPtr<Marker> marker)
{
    m_impl->m_markers.append(marker, "marker.get () != nullptr",
                             L"Cannot append a nullptr Marker to a MarkerResource.");
}

void MarkerResource::clearMarkers() { m_impl->m_markers.clear(); }

} // namespace Korvel::Metadata::CPL
