#pragma once

#include <Murel/Export.h>

#include <memory>

namespace Murel::MetaMetadata {

struct Definitions;

/// The classes, properties and types that Murel knows. Once loaded, any number of threads may read with it.
class MUREL_API Dictionary {
public:
    /// Knows nothing until Loading::BinaryLoader fills it.
    Dictionary();
    ~Dictionary();

    const Definitions& definitions() const { return *m_definitions; }
    void setDefinitions(std::unique_ptr<const Definitions> definitions);

private:
    std::unique_ptr<const Definitions> m_definitions;
};

} // namespace Murel::MetaMetadata
