/*
 * Serves resources that are compiled into the program in zlib-compressed form. The first request
 * for a name inflates its data into a cache, and later ones return the same bytes. Callers get
 * pointers into that cache, which belongs to a single manager created on first use.
 */
#include <Korvel/Utilities/ResourceManager.h>

#include <Korvel/Throw.h>

#include <zlib.h>

#include <map>
#include <mutex>
#include <string_view>
#include <vector>

namespace Korvel::Utilities {

namespace {

struct EmbeddedResource {
    const unsigned char* data;
    std::uint64_t length;
    std::uint64_t originalLength;
};

using Resource = std::vector<unsigned char>;

// Builds a map entry from one name: the name as text for the key, and the three variables derived
// from it for the value.
#define RESOURCE_ENTRY(name) {#name, {resource_##name, resource_##name##_len, resource_##name##_original_len}},

Resource inflated(const EmbeddedResource& stream)
{
    Resource bytes(stream.originalLength);
    // Goes in as the capacity of the buffer and comes back as the number of bytes written.
    uLongf size = bytes.size();
    const int error = uncompress(bytes.data(), &size, stream.data, stream.length);
    KORVEL_ENFORCE(IOError, error == Z_OK, "error == Z_OK", L"Error loading resource");
    bytes.resize(size);
    return bytes;
}

} // namespace

namespace Resources {

struct ResourceManager::Impl {
    const std::map<std::string_view, EmbeddedResource> m_embedded{KORVEL_FOR_EACH_RESOURCE(RESOURCE_ENTRY)};
    std::map<std::string_view, Resource> m_inflated;
    std::mutex m_mutex;
};

ResourceManager& ResourceManager::getInstance()
{
    static ResourceManager s_resourceManager;
    return s_resourceManager;
}

ResourceManager::ResourceManager() : m_impl(std::make_unique<Impl>()) {}
ResourceManager::~ResourceManager() = default;

bool ResourceManager::loadResource(const char* name, const unsigned char*& data, std::size_t& size)
{
    // Needs no lock, because this map is const.
    const auto embedded = m_impl->m_embedded.find(requireText(name));
    if (embedded == m_impl->m_embedded.end())
        return false;

    // Held while inflating, so two threads cannot fill the same entry. The pointers stay valid
    // after it is released, since map nodes do not move and no entry is erased.
    const std::lock_guard lock(m_impl->m_mutex);
    Resource& bytes = m_impl->m_inflated[embedded->first];
    // If inflating throws, the entry stays empty and the next request tries again.
    if (bytes.empty())
        bytes = inflated(embedded->second);
    data = bytes.data();
    size = bytes.size();
    return true;
}

} // namespace Resources

bool GlobalUtils::loadXPlatResource(const char* name, const unsigned char*& data, std::size_t& size)
{
    // loadResource leaves its outputs alone for an unknown name, so they are cleared first.
    data = nullptr;
    size = 0;
    return Resources::ResourceManager::getInstance().loadResource(name, data, size);
}

} // namespace Korvel::Utilities
