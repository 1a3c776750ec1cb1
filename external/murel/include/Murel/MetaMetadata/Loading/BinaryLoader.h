#pragma once

#include <Murel/DataIO/RandomAccessDataSource.h>
#include <Murel/MetaMetadata/Dictionary.h>

namespace Murel::MetaMetadata::Loading {

/// Reads the compiled form of the dictionary's table.
class MUREL_API BinaryLoader {
public:
    /// Replaces what the dictionary holds, so no reader may be using it. Throws InvalidFormat and leaves it unchanged.
    void load(DataIO::BoundedDataSource& source, Dictionary& dictionary) const;
};

} // namespace Murel::MetaMetadata::Loading
