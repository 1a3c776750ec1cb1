/*
 * Splits a partition's metadata sets into properties and gives each set a typed view that
 * references can be resolved to. The constructor reads the primer, a map from two-byte tags to
 * property definitions, and add() uses it to cut up a set's value, pick a view class and index the
 * set by InstanceID. follow() searches that index, so a target must have been added before a
 * reference to it is followed.
 */
#include <Murel/Metadata/SetStore.h>

#include <Murel/Metadata/Structural.h>

#include <algorithm>

namespace Murel::Metadata {

using DataIO::ByteReader;

namespace {

// The sixth byte of a set's key says how its lengths are written. The dictionary's labels leave that open.
constexpr int CODING_SHIFT = 16;
constexpr std::uint64_t SHORT_LENGTHS = 0x53;
constexpr std::uint64_t BER_LENGTHS = 0x13;
constexpr std::uint64_t ANY_CODING = 0x7f;
constexpr std::uint64_t GROUP_PREFIX = 0x060e2b34'02;

// Bits 16 to 23 of the high half are the key's sixth byte.
std::uint64_t codingOf(const Types::UL& key) { return key.high() >> CODING_SHIFT & 0xff; }

template <typename View>
std::unique_ptr<const MetadataSet> make(const SetContent& content)
{
    return std::make_unique<View>(content);
}

std::unique_ptr<const MetadataSet> viewOf(const SetContent& content)
{
    using namespace Structural;

    // A class stands before its ancestors.
    constexpr std::pair<std::string_view, decltype(&make<MetadataSet>)> VIEWS[] = {
        {"Preface", make<Preface>},
        {"ContentStorage", make<ContentStorage>},
        {"MaterialPackage", make<MaterialPackage>},
        {"SourcePackage", make<SourcePackage>},
        {"Package", make<GenericPackage>},
        {"Track", make<Track>},
        {"Sequence", make<Sequence>},
        {"SourceClip", make<SourceClip>},
        {"MultipleDescriptor", make<MultipleDescriptor>}};
    for (const auto& [symbol, makeView] : VIEWS) {
        if (content.isA(symbol))
            return makeView(content);
    }
    // A set of an unlisted or unknown class still gets a plain view, so that references to it
    // resolve.
    return make<MetadataSet>(content);
}

} // namespace

bool SetContent::isA(std::string_view symbol) const
{
    // A set of an unknown class has no definition to start from, so it matches no symbol.
    const auto* definition = m_class;
    while (definition && definition->m_name.m_symbol != symbol)
        definition = definition->m_parent;
    return definition != nullptr;
}

std::optional<ByteReader> SetContent::find(std::string_view symbol) const
{
    // The reader is returned as a copy, so each caller starts at the beginning of the value.
    for (const Property& property : m_distinct) {
        if (property.m_definition->m_name.m_symbol == symbol)
            return property.m_value;
    }
    return std::nullopt;
}

bool SetStore::isSetKey(const Types::UL& key)
{
    return key.high() >> 24 == GROUP_PREFIX && (codingOf(key) == SHORT_LENGTHS || codingOf(key) == BER_LENGTHS);
}

SetStore::SetStore(const Templates::SharedPtr<MetaMetadata::Dictionary>& dictionary, ByteReader primer)
    : m_dictionary(dictionary)
{
    const DataIO::Batch entries(primer);
    for (std::size_t index = 0; index < entries.count(); ++index) {
        ByteReader entry = entries.item(index);
        const auto tag = entry.integer<std::uint16_t>();
        // When a tag is listed twice, emplace keeps its first entry.
        m_primer.emplace(tag, definitions().findProperty(entry.label()));
    }
}

void SetStore::add(const Types::UL& key, std::vector<std::uint8_t> value, std::uint64_t offset)
{
    // Setting the low seven bits gives both codings one label: 0x53 and 0x13 each become 0x7f. The
    // class is looked up under that.
    const Types::UL label(key.high() | ANY_CODING << CODING_SHIFT, key.low());
    // A deque keeps its elements in place when it grows, so the references given out here stay
    // valid.
    m_contents.push_back({*this, label, definitions().findClass(label), offset, std::move(value)});
    SetContent& content = m_contents.back();
    try {
        // If this throws for an unknown class, the set gets no view, and references to it come out
        // as null.
        readProperties(content, codingOf(key) == BER_LENGTHS);
        m_sets.push_back(viewOf(content));
        // The first set with a given InstanceID keeps it, as emplace ignores later ones.
        if (auto id = content.find("InstanceID"))
            m_byInstanceID.emplace(readInstanceID(*id), m_sets.back().get());
    } catch (const Exceptions::InvalidFormat&) {
        // What a writer keeps in a class of its own is no reason to refuse the file.
        if (content.m_class)
            throw;
    }
}

const MetadataSet* SetStore::follow(ByteReader& reference) const
{
    const auto target = m_byInstanceID.find(readInstanceID(reference));
    return target == m_byInstanceID.end() ? nullptr : target->second;
}

SetStore::InstanceID SetStore::readInstanceID(ByteReader& in)
{
    // Braces fix the order of the two reads, high half first. The caller's reader moves on by 16
    // bytes.
    return {in.integer<std::uint64_t>(), in.integer<std::uint64_t>()};
}

void SetStore::readProperties(SetContent& set, bool hasBERLengths) const
{
    for (ByteReader in(set.m_bytes, "metadata set", set.m_offset); !in.atEnd();) {
        const auto tag = in.integer<std::uint16_t>();
        const std::uint64_t size = hasBERLengths ? in.berLength() : in.integer<std::uint16_t>();
        const auto entry = m_primer.find(tag);
        const auto* definition = entry == m_primer.end() ? nullptr : entry->second;
        const std::string_view name = definition ? std::string_view(definition->m_name.m_symbol) : "property";
        // Taken before bytes() moves the reader on, so that it is the file offset of the value and
        // not of its end.
        const std::uint64_t offset = in.offset();
        set.m_properties.push_back({tag, definition, {in.bytes(size), name, offset}});

        // Compared by definition and not by tag, since two tags of the primer can stand for the
        // same property.
        const auto isSame = [&](const Property& other) { return other.m_definition == definition; };
        if (definition && std::none_of(set.m_distinct.begin(), set.m_distinct.end(), isSame))
            set.m_distinct.push_back(set.m_properties.back());
    }
}

} // namespace Murel::Metadata
