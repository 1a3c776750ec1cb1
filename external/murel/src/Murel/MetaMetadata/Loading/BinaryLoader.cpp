/*
 * Turns a compiled dictionary into linked definitions in one pass. RowReader checks the signature
 * and dispatches on each row's first byte; the row methods store definitions and note their
 * addresses in vectors, through which later rows refer back by number. Malformed input throws
 * InvalidFormat, and the dictionary is changed only after the last row has been read.
 */
#include <Murel/MetaMetadata/Loading/BinaryLoader.h>

#include <Murel/DataIO/ByteReader.h>
#include <Murel/MetaMetadata/Definitions.h>
#include <Murel/Throw.h>

namespace Murel::MetaMetadata::Loading {

namespace {

class RowReader {
public:
    RowReader(Bytes bytes, Definitions& definitions) : m_in(bytes, "dictionary", 0), m_definitions(definitions) {}

    void readAll()
    {
        require(text(SIGNATURE.size()) == SIGNATURE);
        // Input that stops without an END row makes the reader throw, so the loop cannot run on.
        // Bytes after END are ignored.
        for (Row row; (row = static_cast<Row>(m_in.integer<std::uint8_t>())) != Row::END;)
            read(row);
    }

private:
    void read(Row row)
    {
        switch (row) {
        case Row::NAMESPACE:
            // A deque does not move its elements when it grows at the end, so the noted address
            // stays valid.
            return m_namespaces.push_back(&m_definitions.m_namespaces.emplace_back(text()));
        case Row::TYPE:
            return readType();
        case Row::VALUE:
            return readValue();
        case Row::MEMBER:
            return readMember();
        case Row::CLASS:
            return readClass();
        case Row::PROPERTY:
            return readProperty();
        default:
            require(false);
        }
    }

    void readType()
    {
        // The braces fix the order of evaluation, which must match the order of the fields in the
        // row.
        TypeDefinition type{name(), static_cast<Form>(number()), number(), optional(m_types)};
        // Also rejects numbers beyond the last Form. An integer of 4 bytes without an item type
        // passes, but an array without one does not.
        require(isComplete(type.m_form, type.m_size, type.m_item != nullptr));
        m_types.push_back(&m_definitions.m_types.emplace_back(std::move(type)));
    }

    void readValue()
    {
        // Read in its own statement, since the arguments of a call have no fixed order. If a
        // number occurs twice, the first symbol stays.
        const std::uint16_t value = number();
        lastType().m_values.emplace(value, text());
    }

    void readMember()
    {
        TypeDefinition& record = lastType();
        TypeDefinition::Member member{{record.m_name.m_namespace, text()}, required(m_types)};
        // The record is already in m_types, so its own number is a valid reference; refusing it
        // keeps types free of cycles.
        require(member.m_type != &record);
        record.m_members.push_back(std::move(member));
    }

    void readClass()
    {
        const Types::UL label = m_in.label();
        // A repeated label keeps the first definition, but the row is still counted below, so that
        // later references keep their numbers.
        const auto added = m_definitions.m_classes.emplace(label, ClassDefinition{name(), optional(m_classes)});
        m_classes.push_back(&added.first->second);
    }

    void readProperty()
    {
        const Types::UL label = m_in.label();
        // For a repeated label the fields are read all the same, which keeps the reader at the
        // start of the next row.
        m_definitions.m_properties.emplace(label, PropertyDefinition{name(), required(m_types)});
    }

    TypeDefinition& lastType()
    {
        require(!m_definitions.m_types.empty());
        return m_definitions.m_types.back();
    }

    std::uint16_t number() { return m_in.integer<std::uint16_t>(); }
    Name name() { return {required(m_namespaces), text()}; }
    std::string text() { return text(number()); }

    std::string text(std::size_t size)
    {
        const Bytes bytes = m_in.bytes(size);
        return {bytes.begin(), bytes.end()};
    }

    // Reference 3 is earlier[2]. A number greater than the count so far would point forward and is
    // refused.
    template <typename T>
    const T* optional(const std::vector<const T*>& earlier)
    {
        const std::size_t reference = number();
        require(reference <= earlier.size());
        return reference == 0 ? nullptr : earlier[reference - 1];
    }

    template <typename T>
    const T* required(const std::vector<const T*>& earlier)
    {
        const T* definition = optional(earlier);
        require(definition != nullptr);
        return definition;
    }

    void require(bool condition) const
    {
        // The offset is that of the next unread byte, hence "before".
        if (!condition)
            MUREL_THROW(InvalidFormat, "The dictionary is malformed before offset ", m_in.offset(), ".");
    }

    DataIO::ByteReader m_in;
    Definitions& m_definitions;
    // In the order of their rows, with repeated classes included; references index these.
    std::vector<const std::string*> m_namespaces;
    std::vector<const TypeDefinition*> m_types;
    std::vector<const ClassDefinition*> m_classes;
};

} // namespace

void BinaryLoader::load(DataIO::BoundedDataSource& source, Dictionary& dictionary) const
{
    std::vector<std::uint8_t> bytes(source.remaining());
    // After a short read the missing rows show up as a failure in RowReader.
    bytes.resize(source.read(bytes.data(), bytes.size()));
    auto definitions = std::make_unique<Definitions>();
    RowReader(bytes, *definitions).readAll();
    // Moving the pointer leaves the definitions where they are, so their links to each other hold.
    dictionary.setDefinitions(std::move(definitions));
}

} // namespace Murel::MetaMetadata::Loading
