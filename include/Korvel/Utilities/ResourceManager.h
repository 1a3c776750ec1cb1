#pragma once

#include <Korvel/Utilities/EmbeddedResources.h>

#include <cstddef>
#include <memory>

namespace Korvel::Utilities::Resources {

/// Serves the files that are built into the library, by their names in EmbeddedResources.h, to any thread.
class KORVEL_API ResourceManager {
public:
    /// Lives until the process ends.
    static ResourceManager& getInstance();

    ResourceManager();
    ~ResourceManager();

    /// Inflates the resource on its first request, or throws IOError. The bytes live as long as the manager.
    /// For an unknown name, returns false and leaves `data` and `size` as they are.
    bool loadResource(const char* name, const unsigned char*& data, std::size_t& size);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Korvel::Utilities::Resources

namespace Korvel::Utilities::GlobalUtils {

/// Asks the process's ResourceManager. For an unknown name, returns false with a null pointer and a size of 0.
KORVEL_API bool loadXPlatResource(const char* name, const unsigned char*& data, std::size_t& size);

} // namespace Korvel::Utilities::GlobalUtils
