#pragma once

#include <Korvel/Core/KorvelPtr.h>
#include <Korvel/Metadata/CPL/EssenceDescriptor.h>
#include <Korvel/Metadata/CPL/TrackFileResource.h>
#include <Korvel/Metadata/PKL/PackingListAsset.h>

namespace Korvel::Delivery {

/// What the documents of a delivery say about one track file.
struct TrackFileResourceData {
    Core::KorvelPtr<Metadata::CPL::TrackFileResource> resource;
    Core::KorvelPtr<Metadata::PKL::PackingListAsset> packingListAsset;
    Core::KorvelPtr<const Metadata::CPL::EssenceDescriptor> essenceDescriptor;
};

} // namespace Korvel::Delivery
