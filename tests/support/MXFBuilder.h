#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Testing {

/// The number in that many big-endian bytes.
std::string bigEndian(std::uint64_t value, std::size_t size);

/// The bytes that hex digits stand for; full stops between them are skipped.
std::string fromHex(std::string_view digits);

/// A count, an item size and the items.
std::string batchOf(const std::vector<std::string>& items);

/// Makes a small sound track file, which is valid until a test changes it.
///
/// Its sets are named Preface, Storage, Material, Track, Sequence, Clip, Source and Descriptor. Classes and properties
/// go by their symbols, or by their labels in hex.
class MXFBuilder {
public:
    struct Set {
        /// The value of a property, which is appended if the set lacks it.
        std::string& operator[](const std::string& property);
        void erase(const std::string& property);

        std::string m_class;
        std::vector<std::pair<std::string, std::string>> m_properties;
    };

    /// The InstanceID of the set of that name, and the PackageID of the package with that number.
    static std::string referenceTo(const std::string& name);
    static std::string packageId(std::uint32_t number);

    /// The file plays 48 edit units at 24/1. Its track file Id ends with the number.
    explicit MXFBuilder(std::uint32_t number = 1);

    Set& operator[](const std::string& name) { return m_sets.at(name); }
    Set& add(const std::string& name, const std::string& className);
    void erase(const std::string& name) { m_sets.erase(name); }

    std::string bytes() const;

    std::string m_runIn;
    std::string m_essence = "essence";
    bool m_metadataInHeader = true;
    bool m_metadataInFooter = false;
    bool m_hasFooter = true;
    bool m_hasRandomIndex = true;
    bool m_berLengths = false;

private:
    std::string metadata() const;

    std::map<std::string, Set> m_sets;
};

} // namespace Testing
