/*
 * Drives XercesXMLSerializer, which builds a DOM document from pushed calls and, given schemas,
 * picks each element's namespace and binary encoding from its declaration. The fixture turns
 * schema text into descriptors, and drawing combines two schemas that refer to each other. Tests
 * open nodes, append content and compare the document through textOf or contentOf, even while
 * nodes are still open. Refused calls are checked by their failure text. Grammars are kept for the
 * whole process under their location, so tests share that state and need distinct locations unless
 * they mean to reuse one.
 */
#include <Quarn/XML/XercesXMLSerializer.h>

#include <Korvel/Utilities/SchemaHelper.h>

#include <support/Failure.h>
#include <support/LibraryTest.h>

#include <gmock/gmock.h>
#include <xercesc/dom/DOMException.hpp>

#include <future>
#include <list>
#include <sstream>

namespace Quarn::XML {
namespace {

namespace SchemaHelper = Korvel::Utilities::SchemaHelper;
using testing::HasSubstr;
using testing::StartsWith;

// Written fb01 as hexBinary and +wE= as base64Binary, so the output shows which declared type was
// used.
constexpr unsigned char BYTES[] = {0xFB, 0x01};
constexpr const wchar_t* NOT_UNICODE = L"\xD800";

// Key is declared twice with different types to show that the first declaration in document order
// counts. Note exists in both schemas, and Circle here does not derive from Shape, unlike its
// namesake in the other schema. Layer gets its wildcard only through its base type Open, and the
// elements of Extras are reachable only through a group reference. The abstract flags are spelled
// in several ways on purpose.
constexpr const char* SHAPES = R"(
    <xs:element name="Drawing"><xs:annotation/><xs:complexType><xs:sequence>
        <xs:element name="Title" type="xs:string"/>
        <xs:choice>
            <xs:sequence><xs:element name="Key" type="xs:hexBinary"/></xs:sequence>
            <xs:element name="Key" type="xs:base64Binary"/>
            <xs:element name="Digest" type="xs:base64Binary"/>
        </xs:choice>
        <xs:element name="Shape" type="a:Shape"/>
        <xs:element name="Layer" type="Layer"/>
        <xs:element ref="b:Note"/>
        <xs:group ref="a:Extras"/>
    </xs:sequence></xs:complexType></xs:element>
    <xs:element name="Note" type="xs:string"/>
    <xs:element name="Stamp" type="xs:hexBinary"/>
    <xs:complexType name="Shape" abstract="TRUE"><xs:all><xs:element name="Name" type="xs:string"/></xs:all></xs:complexType>
    <xs:complexType name="Circle"/>
    <xs:complexType name="Open"><xs:sequence><xs:any namespace="urn:none"/></xs:sequence></xs:complexType>
    <xs:complexType name="Layer" abstract="0"><xs:complexContent><xs:extension base="a:Open"/></xs:complexContent></xs:complexType>
    <xs:group name="Extras"><xs:sequence><xs:element name="Extra" type="xs:string"/></xs:sequence></xs:group>)";

// Circle reaches a:Shape in two steps and across schemas: it restricts Ellipse, which extends
// Shape. Unread stands only in the restriction, so that a test can see it is not found.
constexpr const char* MORE_SHAPES = R"(
    <xs:element name="Note" type="xs:string"/>
    <xs:element name="Logo" type="xs:string"/>
    <xs:complexType name="Ellipse" abstract="1"><xs:complexContent><xs:extension base="a:Shape">
        <xs:sequence><xs:element name="Radius" type="xs:int"/></xs:sequence>
    </xs:extension></xs:complexContent></xs:complexType>
    <xs:complexType name="Circle"><xs:complexContent><xs:restriction base="b:Ellipse">
        <xs:sequence><xs:element name="Unread" type="xs:int"/></xs:sequence>
    </xs:restriction></xs:complexContent></xs:complexType>)";

std::string textOf(const XercesXMLSerializer& serializer)
{
    const auto bytes = XMLManager::saveToBuffer(*serializer.document(), false);
    const std::string text(bytes.ptr(), bytes.ptr() + bytes.size());
    return text.substr(text.find("?>") + 2);
}

/// What is between the root's tags.
std::string contentOf(const XercesXMLSerializer& serializer)
{
    const std::string text = textOf(serializer);
    // If the root is empty and written as a single tag, the first closing bracket is also the last
    // character, and the content is empty. Otherwise the last opening bracket begins the root's
    // end tag. This relies on the root's attribute values holding no closing bracket.
    const std::size_t start = text.find('>') + 1;
    return start == text.size() ? "" : text.substr(start, text.rfind('<') - start);
}

class Serializer : public Testing::LibraryTest {
protected:
    /// Grammars stay in the process, so each schema gets a location of its own.
    XMLSchemaDescriptor describe(std::string text, const wchar_t* prefix)
    {
        static int s_count = 0;
        const std::string& kept = m_texts.emplace_back(std::move(text));
        const std::wstring& location = m_locations.emplace_back(std::to_wstring(++s_count) + L".xsd");
        return {reinterpret_cast<const unsigned char*>(kept.data()), kept.size(), nullptr, location.c_str(), prefix};
    }

    XMLSchemaDescriptor schema(const std::string& content, const std::string& uri = "urn:a",
                               const wchar_t* prefix = L"a")
    {
        return describe("<xs:schema xmlns:xs='http://www.w3.org/2001/XMLSchema' xmlns:a='urn:a' xmlns:b='urn:b' "
                        "targetNamespace='" +
                            uri + "'>" + content + "</xs:schema>",
                        prefix);
    }

    // The order matters: where both schemas have a fitting global element, as with Note under the
    // wildcard, the first schema wins.
    XercesXMLSerializer drawing() { return {L"Drawing", {schema(SHAPES), schema(MORE_SHAPES, "urn:b", L"b")}}; }

    // Descriptors hold bare pointers into these strings. A list never moves its elements as it
    // grows, whereas a growing vector could move short strings and leave earlier descriptors
    // pointing at freed memory.
    std::list<std::string> m_texts;
    std::list<std::wstring> m_locations;
};

struct Greeting : ISerializable {
    void serialize(ISerializer& out) const override { out.appendNode(L"Title", L"Hello"); }
};

TEST_F(Serializer, WritesWhatIsPushedWithoutSchemas)
{
    XercesXMLSerializer out(L"Root");
    out.startNode(L"A");
    out.appendAttribute(L"x", L"replaced");
    // A repeated attribute replaces the earlier value, and a null value is written as an empty
    // one.
    out.appendAttribute(L"x", L"1");
    out.appendAttribute(L"y", nullptr);
    out.appendNode(L"B", L"<🎬>");
    // An empty buffer needs no encoding, so it is accepted without schemas; the same call with two
    // bytes fails below because no type tells how to encode them.
    out.appendBinaryNode(L"C", DataIO::BufferHolder());
    out.endNode();
    out.startNode(L"D");
    out.setTextValue(L"");
    out.setTextValue(L"text");
    out.endNode();
    out.addKnownNamespace(L"urn:x", L"xs");
    // The first prefix registered for a namespace stays in use. The namespace that no element uses
    // is not declared in the output.
    out.addKnownNamespace(L"urn:x", L"second");
    out.addKnownNamespace(L"urn:unused", L"u");
    out.appendNodeImpl(L"urn:x", L"E", L"e")->setAttribute(u"z", u"2");
    EXPECT_EQ(textOf(out), R"(<Root xmlns:xs="urn:x"><A x="1" y=""><B>&lt;🎬&gt;</B><C/></A><D>text</D>)"
                           R"(<xs:E z="2">e</xs:E></Root>)");

    XercesXMLSerializer copy(L"Copy");
    // The element belongs to another document, so it is imported with its whole subtree and its
    // namespace declaration.
    copy.appendNode(*out.document()->getDocumentElement());
    EXPECT_EQ(contentOf(copy), textOf(out));

    EXPECT_THAT(FAILURE_OF(out.setNodeType(L"Type")), StartsWith("InvalidState"));
    EXPECT_THAT(FAILURE_OF(out.endNode()), StartsWith("InvalidState"));
    EXPECT_THAT(FAILURE_OF(out.appendBinaryNode(L"C", BYTES, 2)), HasSubstr("element type '' is not supported."));
    EXPECT_THROW(out.startNode(L"two words"), xercesc::DOMException);
}

TEST_F(Serializer, TakesEachNamespaceFromTheSchemaThatDeclaresTheElement)
{
    XercesXMLSerializer out = drawing();
    // Key follows the hexBinary declaration that comes first, and Digest its base64Binary one.
    out.appendBinaryNode(L"Key", BYTES, 2);
    out.appendBinaryNode(L"Digest", BYTES, 2);
    // Under Drawing the declaration refers to b:Note. Inside Layer the inherited wildcard opens up
    // the global elements of both schemas, so a:Note is found first and Logo comes from the second
    // schema. The wildcard's own namespace, urn:none, does not narrow the choice.
    out.appendNode(L"Note", L"by reference");
    out.startNode(L"Layer");
    out.appendNode(L"Note", L"by wildcard");
    out.appendNode(L"Logo", nullptr);
    EXPECT_STREQ(out.resolveChildType(L"Stamp"), L"");
    out.endNode();
    EXPECT_STREQ(out.resolveChildType(L"Shape"), L"Shape");

    EXPECT_EQ(contentOf(out), "<a:Key>fb01</a:Key><a:Digest>+wE=</a:Digest><b:Note>by reference</b:Note>"
                              "<a:Layer><a:Note>by wildcard</a:Note><b:Logo/></a:Layer>");
}

TEST_F(Serializer, ResolvesChildrenAgainstTheTypeThatWasSet)
{
    XercesXMLSerializer out = drawing();
    out.startNode(L"Shape");
    out.setNodeType(L"Circle"); // the first schema's Circle is no Shape
    // Name comes from Shape and keeps prefix a, while Radius comes from Ellipse and gets prefix b:
    // children take the namespace of the schema that declares them, not that of the chosen type.
    out.appendNode(L"Name", L"n");
    out.appendNode(L"Radius", L"1");
    EXPECT_THAT(FAILURE_OF(out.startNode(L"Unread")), StartsWith("ParseError"));
    out.endNode();

    out.startNode(L"Shape");
    // Until a type is set, only the children of Shape itself are known.
    EXPECT_THAT(FAILURE_OF(out.startNode(L"Radius")), StartsWith("ParseError"));
    out.setNodeType(L"Ellipse");
    // Ellipse is itself abstract, so the type may be set again, and the output still has a single
    // xsi:type.
    out.setNodeType(L"Ellipse");
    out.endNode();

    EXPECT_EQ(contentOf(out), R"(<a:Shape xsi:type="b:Circle"><a:Name>n</a:Name><b:Radius>1</b:Radius></a:Shape>)"
                              R"(<a:Shape xsi:type="b:Ellipse"/>)");
}

TEST_F(Serializer, LeavesTheDocumentAsItWasWhenItRefusesACall)
{
    // Each row opens m_inside, or stays at the root if it is null, and then makes a call that has
    // to fail with a text starting with m_failure. The lambdas capture nothing, which lets them
    // convert to plain function pointers. The Extra row shows that elements behind a group
    // reference are not resolved.
    const struct {
        const wchar_t* m_inside;
        void (*m_call)(XercesXMLSerializer&);
        const char* m_failure;
    } cases[] = {
        {nullptr, [](auto& out) { out.endNode(); }, "InvalidState"},
        {nullptr, [](auto& out) { out.startNode(L"Extra"); },
         "ParseError: Failed to resolve element 'Extra' from the provided schemas."},
        {L"Title", [](auto& out) { out.startNode(L"Note"); },
         "ParseError: Failed to resolve element 'Note' from the provided schemas."},
        {L"Layer", [](auto& out) { out.startNode(L"Title"); },
         "ParseError: Failed to resolve root element 'Title' from the provided schemas."},
        {nullptr, [](auto& out) { out.appendBinaryNode(L"Title", BYTES, 2); },
         "ParseError: Failed to serialize binary data to XML as element type 'string' is not supported."},
        {nullptr, [](auto& out) { out.setTextValue(L"x"); },
         "InvalidElement: Cannot set text value to the node that has children."},
        {L"Title", [](auto& out) { out.setNodeType(L"Circle"); },
         "InvalidElement: nodeComplexType != nullptr: Cannot set type to the node of a non-complex type."},
        {L"Layer", [](auto& out) { out.setNodeType(L"Layer"); },
         "InvalidElement: Cannot set node type to a non-abstract node."},
        {L"Shape", [](auto& out) { out.setNodeType(L"Layer"); },
         "NotFound: Couldn't find type definition for the type name 'Layer' in the provided schemas."},
        {nullptr, [](auto& out) { out.appendNode(*XMLManager::createDocument()); },
         "InvalidElement: Failed to import DOM node '#document'."},
        {nullptr, [](auto& out) { out.appendNodeImpl(L"urn:x", L"E", L""); },
         "InvalidElement: Failed to locate namespace 'urn:x' definition."},
        {nullptr, [](auto& out) { out.addKnownNamespace(L"urn:x", L"xs"); },
         "InvalidElement: XercesXMLSerializer received two schemas having different target namespaces but using same 'xs' prefix."},
        {nullptr, [](auto& out) { out.startNode(nullptr); }, "InvalidValue"},
        {nullptr, [](auto& out) { out.startNode(NOT_UNICODE); }, "InvalidValue"},
        {nullptr, [](auto& out) { out.appendNode(L"Note", NOT_UNICODE); }, "InvalidValue"},
        {nullptr, [](auto& out) { out.appendAttribute(L"x", NOT_UNICODE); }, "InvalidValue"},
        {nullptr, [](auto& out) { out.appendNodeImpl(L"urn:b", L"E", NOT_UNICODE); }, "InvalidValue"},
        {L"Title", [](auto& out) { out.setTextValue(NOT_UNICODE); }, "InvalidValue"},
    };
    for (const auto& row : cases) {
        XercesXMLSerializer out = drawing();
        // Gives the root a child, which the row that sets text on the root depends on.
        out.appendNode(L"Title", L"t");
        if (row.m_inside)
            out.startNode(row.m_inside);
        const std::string before = textOf(out);
        EXPECT_THAT(FAILURE_OF(row.m_call(out)), StartsWith(row.m_failure)) << "row " << &row - cases;
        // Catches a call that creates its element first and only then fails on the value, as a
        // Note with unconvertible text could, leaving an empty element behind.
        EXPECT_EQ(textOf(out), before) << "row " << &row - cases;
    }
}

TEST_F(Serializer, TellsTheListenerOfEachElementOnceItExists)
{
    struct Listener : ISerializerListener {
        void onNodeCreated(ISerializer& out, const wchar_t* name) override
        {
            // Only the serializer owns the listener, so this drops its stored reference in the
            // middle of the callback. The serializer has to hold another one until the callback
            // returns, because m_mark is still read below.
            if (name == std::wstring_view(L"Last"))
                out.setListener(nullptr);
            out.appendAttribute(name, m_mark.c_str());
        }
        std::wstring m_mark = L"seen";
    };
    XercesXMLSerializer out(L"Root");
    out.setListener(std::make_shared<Listener>());
    out.startNode(L"A");
    out.appendBinaryNode(L"B", nullptr, 0);
    out.appendNodeImpl(nullptr, L"C", nullptr);
    out.appendNode(L"Last", L"");
    out.appendNode(L"D", L"");
    // A started node is already current when the listener hears of it, so A marks itself. Appended
    // leaves such as B leave the current node unchanged and mark A. C has no mark because
    // appendNodeImpl does not notify, and D has none because the listener is gone by then.
    EXPECT_EQ(contentOf(out), R"(<A A="seen" B="seen" Last="seen"><B/><C/><Last/><D/></A>)");
}

TEST_F(Serializer, RefusesSchemasThatItCannotUse)
{
    // These failures come from the constructor. A group placed directly in an extension is refused
    // there, whereas the one inside a sequence in SHAPES lets construction succeed and only its
    // elements stay unresolved.
    const std::pair<std::vector<XMLSchemaDescriptor>, const char*> cases[] = {
        {{}, "ParseError: Failed to resolve root element 'R' from the provided schemas."},
        {{schema("<xs:element ref='x:R'/>")}, "ParseError: Failed to resolve XSDElementRef prefix: x."},
        {{schema("<xs:element name='R' type='x:T'/>")}, "ParseError: Failed to resolve XSD typename prefix: x."},
        {{schema("<xs:element name='R'/>")}, "InvalidElement: Failed to detect XSD element node type."},
        {{schema("<xs:complexType><xs:complexContent><xs:extension base='T'><xs:group ref='G'/></xs:extension>"
                 "</xs:complexContent></xs:complexType>")},
         "NotImplemented: XSD group element is not supported."},
        {{schema(""), schema("", "urn:b")},
         "InvalidElement: XercesXMLSerializer received two schemas having different target namespaces but using same 'a' prefix."},
    };
    for (const auto& row : cases)
        EXPECT_EQ(FAILURE_OF(XercesXMLSerializer(L"R", row.first)), row.second);
}

TEST_F(Serializer, KeepsTheFirstReadableSchemaOfALocationForGood)
{
    // This text is not well-formed, so its load fails and must not occupy the location, which the
    // next schema uses successfully.
    const XMLSchemaDescriptor broken = describe("<", L"a");
    // Copied because clearing m_locations below frees the string that the descriptor points to.
    const std::wstring location = broken.schemaLocation;
    EXPECT_THAT(FAILURE_OF(XercesXMLSerializer(L"Note", {broken})), StartsWith("ParseError: Failed to load XSD '"));

    XMLSchemaDescriptor first = schema(SHAPES, "urn:a", m_locations.emplace_back(L"first").c_str());
    first.schemaLocation = broken.schemaLocation;
    // Repeating a location is accepted. The third schema offers another prefix for the same
    // namespace, and the earlier one is still used.
    const std::string written = textOf(XercesXMLSerializer(L"Note", {first, first, schema("", "urn:a", L"later")}));
    EXPECT_THAT(written, StartsWith("<first:Note "));

    // From here on the descriptors broken and first point to freed memory and must not be used.
    // The kept grammar cannot depend on these strings either.
    m_texts.clear();
    m_locations.clear();
    Korvel::uninitialize();
    XMLSchemaDescriptor second;
    // Only the location is set, so the equal output at the end has to come from the schema kept
    // under it, which outlasts uninitialize and initialize.
    second.schemaLocation = location.c_str();
    EXPECT_THAT(FAILURE_OF(XercesXMLSerializer(L"Note", {second})), StartsWith("InvalidState"));
    Korvel::initialize();
    EXPECT_EQ(textOf(XercesXMLSerializer(L"Note", {second})), written);
}

TEST_F(Serializer, WritesInTheTargetNamespaceWhateverTheSchemasDefaultIs)
{
    // The same schema with its two attributes in either order, since the result must not depend on
    // which is read first. The prefix p comes only from the descriptor and still resolves in
    // type='p:T'.
    for (const std::string attributes : {"xmlns='http://www.w3.org/2001/XMLSchema' targetNamespace='urn:a'",
                                         "targetNamespace='urn:a' xmlns='http://www.w3.org/2001/XMLSchema'"}) {
        XercesXMLSerializer out(
            L"R",
            {describe(
                "<schema " + attributes +
                    "><element name='R' type='p:T'/>"
                    "<complexType name='T'><all><element name='C' type='hexBinary'/></all></complexType></schema>",
                L"p")});
        out.appendBinaryNode(L"C", BYTES, 1);
        EXPECT_THAT(textOf(out), StartsWith(R"(<p:R xmlns:p="urn:a")"));
        EXPECT_EQ(contentOf(out), "<p:C>fb</p:C>");
    }
}

TEST_F(Serializer, TellsNamesWithOneHashApart)
{
    // These two have the same hash in Boost 1.70.
    XercesXMLSerializer out(L"R", {schema("<xs:element name='R'><xs:complexType><xs:all><xs:element name='ao' "
                                          "type='xs:string'/></xs:all></xs:complexType></xs:element>")});
    // An empty failure text means that nothing was thrown. The undeclared b0 has to be refused
    // although its hash matches, so the names themselves must be compared.
    EXPECT_EQ(FAILURE_OF(out.appendNode(L"ao", L"")), "");
    EXPECT_THAT(FAILURE_OF(out.appendNode(L"b0", L"")), StartsWith("ParseError"));
}

TEST_F(Serializer, RefusesTypesThatDeriveFromEachOther)
{
    // Hen extends Egg and Egg restricts Hen, so a walk along the base types would never end by
    // itself. Looking for Base from Egg, and for the child Chick from Hen, both have to stop with
    // an error.
    XercesXMLSerializer out(L"R", {schema(R"(
        <xs:element name="R" type="Base"/>
        <xs:complexType name="Base" abstract="true"><xs:all><xs:element name="C" type="Hen"/></xs:all></xs:complexType>
        <xs:complexType name="Hen"><xs:complexContent><xs:extension base="Egg"/></xs:complexContent></xs:complexType>
        <xs:complexType name="Egg"><xs:complexContent><xs:restriction base="Hen"/></xs:complexContent></xs:complexType>)")});
    EXPECT_THAT(FAILURE_OF(out.setNodeType(L"Egg")), StartsWith("ParseError"));
    out.startNode(L"C");
    EXPECT_THAT(FAILURE_OF(out.startNode(L"Chick")), StartsWith("ParseError"));
}

TEST_F(Serializer, WritesASerializableToAStream)
{
    std::ostringstream plain;
    EXPECT_TRUE(XMLManager::serialize(Greeting(), L"Drawing", plain));
    EXPECT_THAT(plain.str(), testing::ContainsRegex("<Drawing>\n+  <Title>Hello</Title>\n+</Drawing>"));

    std::ostringstream qualified;
    EXPECT_TRUE(XMLManager::serialize(Greeting(), {schema(SHAPES)}, L"Drawing", qualified));
    EXPECT_THAT(qualified.str(), HasSubstr("  <a:Title>Hello</a:Title>"));

    // A stream without a buffer is bad from the start, so nothing can be written and the result
    // has to be false.
    std::ostream failing(nullptr);
    EXPECT_FALSE(XMLManager::serialize(Greeting(), L"Drawing", failing));
}

TEST_F(Serializer, WritesPlaylistsOnSeveralThreadsAtOnce)
{
    const auto write = [] {
        XercesXMLSerializer out(L"CompositionPlaylist", SchemaHelper::compositionPlaylist_writeSchemas());
        // The nodes are opened one inside the other and never closed, because the document can be
        // saved at any depth. MainImageSequence is the one element here that takes its namespace
        // from the cc schema.
        for (const wchar_t* name :
             {L"SegmentList", L"Segment", L"SequenceList", L"MainImageSequence", L"ResourceList", L"Resource"})
            out.startNode(name);
        out.setNodeType(L"TrackFileResourceType");
        out.appendBinaryNode(L"Hash", BYTES, 2);
        return textOf(out);
    };
    std::vector<std::future<std::string>> results(8);
    // Without the async policy the work could be deferred and run one call after another inside
    // get, so the threads would never meet at the shared grammars.
    for (auto& result : results)
        result = std::async(std::launch::async, write);
    for (auto& result : results) {
        EXPECT_EQ(result.get(),
                  R"(<cpl:CompositionPlaylist xmlns:cpl="http://www.smpte-ra.org/schemas/2067-3/2016")"
                  R"( xmlns:cc="http://www.smpte-ra.org/schemas/2067-2/2016")"
                  R"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance")"
                  R"( xsi:schemaLocation="http://www.smpte-ra.org/schemas/2067-3/2016 st2067-3a-2016.xsd">)"
                  "<cpl:SegmentList><cpl:Segment><cpl:SequenceList><cc:MainImageSequence><cpl:ResourceList>"
                  R"(<cpl:Resource xsi:type="cpl:TrackFileResourceType"><cpl:Hash>+wE=</cpl:Hash></cpl:Resource>)"
                  "</cpl:ResourceList></cc:MainImageSequence></cpl:SequenceList></cpl:Segment></cpl:SegmentList>"
                  "</cpl:CompositionPlaylist>");
    }
}

} // namespace
} // namespace Quarn::XML
