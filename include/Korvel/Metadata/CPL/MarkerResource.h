#pragma once

#include <Korvel/Core/KorvelPtr.h>
#include <Korvel/Metadata/CPL/BaseResource.h>
#include <Korvel/Metadata/CPL/Marker.h>

#include <cstddef>
#include <memory>

namespace Korvel::Metadata::CPL {

/// A resource that adds any number of `Marker` elements.
class KORVEL_API MarkerResource : public BaseResource {
public:
    MarkerResource();
    explicit MarkerResource(unsigned long long intrinsicDuration);
    ~MarkerResource() override;

    void accept(Visitors::IMFObjectConstVisitor& visitor) const override;
    void accept(Visitors::IMFObjectVisitor& visitor) override;

    std::size_t markersCount() const;
    const Marker& marker(std::size_t index) const;
    Marker& marker(std::size_t index);
    void appendMarker(Core::KorvelPtr<Marker> marker);
    void clearMarkers();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Korvel::Metadata::CPL
