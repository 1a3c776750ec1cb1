/*
 * Writes a root metadata set, and the sets it refers to, as one RegXML document. serialize()
 * checks the root and passes it to a writer, which recurses from a set to its properties, through
 * their types to values and references, and from there to further sets. All of it is appended to
 * one string, while shared counts and the record of reached sets bound the output. Namespaces are
 * collected on the way and declared at the end.
 */
#include <Murel/XML/RegXMLSerializer.h>

#include <Murel/Metadata/SetStore.h>
#include <Murel/Throw.h>
#include <Murel/XML/ValueText.h>

#include <algorithm>
#include <unordered_set>

namespace Murel::XML {

using DataIO::ByteReader;
using Metadata::SetContent;
using namespace MetaMetadata;

namespace {

// Real descriptors nest two or three sets. This many still fit a playlist that an XML parser takes.
constexpr int MAX_DEPTH = 64;

// A byte of metadata can make an element, and four a comment. Real descriptors have some hundred and a few.
constexpr int MAX_ELEMENTS = 50'000;
// Beyond this number omissions are no longer noted but writing goes on, whereas too much depth or
// too many elements is an error.
constexpr int MAX_COMMENTS = 1000;

constexpr std::string_view ESCAPE_NAMESPACE = "http://sandflow.com/ns/SMPTEST2001-1/baseline";

// Good for one document only: the counts and the reached sets are not reset, and document() moves
// the text out.
class RegXMLWriter {
public:
    explicit RegXMLWriter(const Metadata::SetStore& store) : m_store(store) {}

    std::string document(const SetContent& root)
    {
        // Counts the root as reached, so that a reference back to it is refused instead of
        // recursing.
        m_reached.insert(&root);
        writeSet(root);
        std::string declarations;
        for (std::size_t index = 0; index < m_namespaces.size(); ++index)
            Text::append(declarations, " xmlns:r", index, "=\"", m_namespaces[index], "\"");
        // The first closing bracket ends the root's start tag. The declarations can go in only
        // now, when every namespace in use is known.
        return std::move(m_xml.insert(m_xml.find('>'), declarations));
    }

private:
    // The set must have a known class, because that names its element. Both callers check this
    // first.
    void writeSet(const SetContent& set)
    {
        if (++m_depth > MAX_DEPTH)
            MUREL_THROW(InvalidFormat, "The set at offset ", set.m_offset, " is nested more than ", MAX_DEPTH,
                        " deep.");

        writeStartTag(set.m_class->m_name);
        // Each property is copied, because writing moves its reader on and the stored set must
        // stay readable from the start.
        for (Metadata::Property property : set.m_properties) {
            if (property.m_definition)
                writeElement(property.m_definition->m_name, *property.m_definition->m_type, property.m_value);
            else
                writeComment("Unknown property with the local tag ", property.m_tag);
        }
        writeTag("</", set.m_class->m_name);
        --m_depth;
    }

    // The name comes separately from the type, since a property or member gives its own name to
    // the element. Nested parts read from the same reader, one after another.
    void writeElement(const Name& name, const TypeDefinition& type, ByteReader& in)
    {
        writeStartTag(name);
        switch (type.m_form) {
        case Form::RECORD:
            for (const TypeDefinition::Member& member : type.m_members)
                writeElement(member.m_name, *member.m_type, in);
            break;
        case Form::ARRAY:
            // An array has a fixed size from its type and no header of its own, unlike a batch.
            for (std::size_t index = 0; index < type.m_size; ++index)
                writeItem(*type.m_item, in);
            break;
        case Form::BATCH:
            writeBatch(*type.m_item, DataIO::Batch(in));
            break;
        case Form::REFERENCE:
            writeTarget(in);
            break;
        default:
            writeText(readValueText(in, type));
        }
        writeTag("</", name);
    }

    void writeBatch(const TypeDefinition& itemType, const DataIO::Batch& batch)
    {
        for (std::size_t index = 0; index < batch.count(); ++index) {
            ByteReader item = batch.item(index);
            writeItem(itemType, item);
        }
    }

    void writeItem(const TypeDefinition& type, ByteReader& in)
    {
        // A referenced set brings its own element, so it is not wrapped in one named after the
        // type.
        if (type.m_form == Form::REFERENCE)
            writeTarget(in);
        else
            writeElement(type.m_name, type, in);
    }

    void writeTarget(ByteReader& reference)
    {
        // Reads from a copy, because follow() has to consume the same 16 bytes.
        const std::string id = Text::uuidURN(ByteReader(reference).bytes(16));
        const Metadata::MetadataSet* target = m_store.follow(reference);
        // Refusing a second visit stops cycles, and also keeps shared sets from being written
        // again and again.
        if (target && !m_reached.insert(&target->content()).second)
            MUREL_THROW(InvalidFormat, "The set at offset ", target->content().m_offset,
                        " is referenced more than once.");

        if (!target)
            writeComment("No set has the InstanceID ", id);
        else if (!target->content().m_class)
            writeComment("Unknown class ", Text::labelURN(target->content().m_label.bytes()));
        else
            writeSet(target->content());
    }

    /// Follows the start tag directly.
    void writeText(const ValueText& text)
    {
        // Inserts the attribute before the bracket that ends the start tag, which is the last
        // character only until the markup is added.
        if (text.m_isEscaped)
            m_xml.insert(m_xml.size() - 1, Text::compose(" r", prefixOf(ESCAPE_NAMESPACE), ":escape=\"true\""));
        m_xml += text.m_markup;
    }

    // The pieces must not contain two hyphens in a row, which XML forbids inside a comment. The
    // words, numbers and URNs passed here do not.
    template <typename... Pieces>
    void writeComment(const Pieces&... pieces)
    {
        if (m_commentCount == MAX_COMMENTS)
            return;
        const bool isLast = ++m_commentCount == MAX_COMMENTS;
        Text::append(m_xml, "<!--", pieces..., isLast ? "; further omissions are not noted-->" : "-->");
    }

    void writeStartTag(const Name& name)
    {
        if (++m_elementCount > MAX_ELEMENTS)
            MUREL_THROW(InvalidFormat, "The descriptor has more than ", MAX_ELEMENTS, " elements.");
        writeTag("<", name);
    }

    void writeTag(std::string_view opening, const Name& name)
    {
        Text::append(m_xml, opening, "r", prefixOf(*name.m_namespace), ":", name.m_symbol, ">");
    }

    /// Namespaces are numbered in the order of their first use.
    std::size_t prefixOf(std::string_view uri)
    {
        // The list holds views, so the URIs must outlive the writer. An index stays fixed once
        // given, as tags already written use it.
        const std::size_t index = std::find(m_namespaces.begin(), m_namespaces.end(), uri) - m_namespaces.begin();
        if (index == m_namespaces.size())
            m_namespaces.push_back(uri);
        return index;
    }

    const Metadata::SetStore& m_store;
    std::string m_xml;
    std::vector<std::string_view> m_namespaces;
    // Holds addresses, so it tells sets apart by identity and not by content.
    std::unordered_set<const SetContent*> m_reached;
    int m_depth = 0;
    int m_elementCount = 0;
    int m_commentCount = 0;
};

} // namespace

std::unique_ptr<DataIO::Slice> RegXMLSerializer::serialize(const Metadata::PartitionMetadata& metadata) const
{
    if (!m_root)
        return nullptr;
    const SetContent& root = m_root->content();
    // Deeper down an unknown class becomes a comment, but without a root element there would be no
    // document.
    if (!root.m_class)
        MUREL_THROW(InvalidFormat, "The set at offset ", root.m_offset, " has the unknown class ",
                    Text::labelURN(root.m_label.bytes()), ".");
    return std::make_unique<DataIO::Slice>(RegXMLWriter(metadata.store()).document(root));
}

} // namespace Murel::XML
