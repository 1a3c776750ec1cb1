#pragma once

#include <Murel/DataIO/ByteReader.h>
#include <Murel/MetaMetadata/Definitions.h>
#include <Murel/MetaMetadata/Dictionary.h>
#include <Murel/Metadata/MetadataSet.h>
#include <Murel/Templates/SharedPtr.h>

#include <deque>
#include <map>
#include <optional>
#include <vector>

namespace Murel::Metadata {

class SetStore;

struct Property {
    std::uint16_t m_tag;
    const MetaMetadata::PropertyDefinition* m_definition; // null unless both the primer and the dictionary know it
    DataIO::ByteReader m_value;
};

struct SetContent {
    /// Whether the set's class, or one of its ancestors, has this symbol in the dictionary.
    bool isA(std::string_view symbol) const;

    /// The value of the property that has this symbol in the dictionary.
    std::optional<DataIO::ByteReader> find(std::string_view symbol) const;

    const SetStore& m_store;
    Types::UL m_label;
    const MetaMetadata::ClassDefinition* m_class; // null if the dictionary lacks it
    std::uint64_t m_offset;
    std::vector<std::uint8_t> m_bytes;
    std::vector<Property> m_properties{}; // in file order

    /// The first of each known property, so that a search costs the same however many a hostile set has.
    std::vector<Property> m_distinct{};
};

/// The sets of one partition, split into their properties and indexed by InstanceID.
class SetStore {
public:
    static bool isSetKey(const Types::UL& key);

    SetStore(const Templates::SharedPtr<MetaMetadata::Dictionary>& dictionary, DataIO::ByteReader primer);
    SetStore(const SetStore&) = delete;
    SetStore& operator=(const SetStore&) = delete;

    /// The offset is that of the value in the file.
    void add(const Types::UL& key, std::vector<std::uint8_t> value, std::uint64_t offset);

    const MetaMetadata::Definitions& definitions() const { return m_dictionary->definitions(); }
    const std::vector<std::unique_ptr<const MetadataSet>>& sets() const { return m_sets; }

    /// Reads a reference and returns its target, or null.
    const MetadataSet* follow(DataIO::ByteReader& reference) const;

private:
    using InstanceID = std::pair<std::uint64_t, std::uint64_t>;

    static InstanceID readInstanceID(DataIO::ByteReader& in);
    void readProperties(SetContent& set, bool hasBERLengths) const;

    Templates::SharedPtr<MetaMetadata::Dictionary> m_dictionary;
    std::map<std::uint16_t, const MetaMetadata::PropertyDefinition*> m_primer;
    std::deque<SetContent> m_contents;
    std::vector<std::unique_ptr<const MetadataSet>> m_sets;
    std::map<InstanceID, const MetadataSet*> m_byInstanceID;
};

} // namespace Murel::Metadata
