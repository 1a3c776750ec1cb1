#pragma once

#include <Korvel/Core/KorvelPtr.h>
#include <Korvel/Metadata/CPL/EssenceDescriptor.h>
#include <Korvel/Types/Rational.h>
#include <Murel/DataIO/RandomAccessDataSource.h>

namespace Korvel::Delivery {

/// What the header metadata of a single-essence MXF file says.
struct TrackFileHeader {
    Core::KorvelPtr<const Metadata::CPL::EssenceDescriptor> m_descriptor;
    Types::Rational m_editRate;
    unsigned long long m_intrinsicDuration;
    Types::UUID m_trackFileId;
};

/// Throws the library's exceptions for a file that is no IMF track file, and Murel's for one that is malformed.
TrackFileHeader readTrackFileHeader(Murel::DataIO::RandomAccessDataSource& source);

} // namespace Korvel::Delivery
