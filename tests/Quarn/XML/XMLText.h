/*
 * Turns test literals into documents and documents back into strings through XMLManager, so that
 * tests can compare XML as text.
 */
#pragma once

#include <Quarn/XML/XMLManager.h>

#include <string>
#include <string_view>

namespace Testing {

inline const unsigned char* bytesOf(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

inline Quarn::XML::DOMDocument_ptr parse(std::string_view text,
                                         const std::vector<Quarn::XML::XMLSchemaDescriptor>& schemas = {})
{
    return Quarn::XML::XMLManager::loadFromMemory(bytesOf(text), text.size(), schemas);
}

/// The saved document without its XML declaration.
inline std::string print(const Quarn::XML::DOMDocument_ptr& document, bool prettyPrint = false)
{
    if (!document)
        return "(no document)";
    const auto bytes = Quarn::XML::XMLManager::saveToBuffer(*document, prettyPrint);
    const std::string text(bytes.ptr(), bytes.ptr() + bytes.size());
    // An empty buffer counts as a failed save. Otherwise the cut falls two characters after the
    // start of the declaration's end mark, and a following line break stays.
    return text.empty() ? "(not saved)" : text.substr(text.find("?>") + 2);
}

} // namespace Testing
