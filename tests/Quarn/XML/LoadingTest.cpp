/*
 * Checks how XML is loaded, validated against schemas held in memory, and saved again. Most tests
 * build a small list document, parse it and look at the result and the captured log. They cover
 * validation around skipped foreign elements, external references that must not be opened, and
 * limits on entity expansion, nesting and other costly shapes, each with a nearby case that still
 * loads where the bound matters. The last tests leave the fixture and cover starting and stopping
 * the library while documents are alive.
 */
#include "XMLText.h"

#include <support/Failure.h>
#include <support/Files.h>
#include <support/LibraryTest.h>
#include <support/LogCapture.h>

#include <gmock/gmock.h>
#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/HandlerBase.hpp>

#include <thread>

namespace Quarn::XML {
namespace {

using namespace std::literals;
using namespace testing;
using namespace Testing;

// With a target namespace, the same name becomes the default one, so unprefixed type references
// such as 'Code' resolve to the schema's own types. An empty argument leaves both out and gives a
// schema without a namespace.
std::string schemaText(const std::string& targetNamespace, const std::string& content)
{
    return "<xs:schema xmlns:xs='http://www.w3.org/2001/XMLSchema' xmlns:t='urn:t' elementFormDefault='qualified' " +
           (targetNamespace.empty() ? ""
                                    : "targetNamespace='" + targetNamespace + "' xmlns='" + targetNamespace + "'") +
           ">" + content + "</xs:schema>";
}

// The descriptor refers to the bytes of the text instead of copying them, so the text must outlive
// it. TellsSchemasApartByTheirBytes relies on this.
XMLSchemaDescriptor describe(const std::string& text, const wchar_t* targetNamespace = L"urn:t",
                             const wchar_t* location = L"t.xsd")
{
    return {bytesOf(text), text.size(), targetNamespace, location, L"t"};
}

// Foreign elements come first and are checked laxly, that is, only if a declaration or type is
// known for them. Then follow one or more distinct integers and an optional code. The selector
// needs the prefix t because XPath ignores the default namespace.
const std::string LIST_SCHEMA = schemaText("urn:t", R"(
    <xs:simpleType name='Code'><xs:restriction base='xs:string'><xs:pattern value='[a-f]+'/></xs:restriction></xs:simpleType>
    <xs:element name='list'>
      <xs:complexType>
        <xs:sequence>
          <xs:any namespace='##other' processContents='lax' minOccurs='0' maxOccurs='unbounded'/>
          <xs:element name='n' type='xs:int' maxOccurs='unbounded'/>
          <xs:element name='code' minOccurs='0'>
            <xs:complexType><xs:simpleContent><xs:extension base='Code'>
              <xs:attribute name='id' type='xs:ID'/><xs:attribute name='ref' type='xs:IDREF'/>
            </xs:extension></xs:simpleContent></xs:complexType>
          </xs:element>
        </xs:sequence>
      </xs:complexType>
      <xs:unique name='once'><xs:selector xpath='t:n'/><xs:field xpath='.'/></xs:unique>
    </xs:element>)");
// Refers to LIST_SCHEMA, so it must be defined after it in the same file.
const std::vector LIST = {describe(LIST_SCHEMA)};

std::string list(const std::string& content, const std::string& attributes = "")
{
    return "<list xmlns='urn:t' xmlns:o='urn:other' xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance' " +
           attributes + ">" + content + "</list>";
}

std::string repeated(const std::string& text, int count)
{
    std::string result;
    while (count-- > 0)
        result += text;
    return result;
}

/// The text for each number below the count, with that number in place of every '#'.
std::string numbered(const std::string& text, int count)
{
    std::string result;
    for (int number = 0; number < count; ++number) {
        // For example, "<n#/>" with a count of 2 becomes "<n0/><n1/>".
        for (const char character : text)
            result += character == '#' ? std::to_string(number) : std::string(1, character);
    }
    return result;
}

/// Entities e0 to eN, each made of `fanOut` references to the one before.
std::string entityLadder(int top, int fanOut, const std::string& text, bool parameter = false)
{
    // A reference to the top entity unfolds into fanOut^top copies of the text, so a top of 9 and
    // a fan-out of 10 make 10^9 from a few short declarations. A fan-out of 1 makes a plain chain.
    const std::string declaration = parameter ? "<!ENTITY % e" : "<!ENTITY e";
    std::string result = declaration + "0 '" + text + "'>";
    for (int step = 1; step <= top; ++step) {
        // In the internal subset a parameter entity may not be referenced inside a declaration.
        // Written as a character reference, the percent sign takes effect when the entity is used.
        const std::string reference = (parameter ? "&#37;e" : "&e") + std::to_string(step - 1) + ";";
        result += declaration + std::to_string(step) + " '" + repeated(reference, fanOut) + "'>";
    }
    return result;
}

/// A list that is valid whatever the extension element in it holds.
std::string withDTD(const std::string& declarations, const std::string& extension)
{
    // Undeclared elements of another namespace pass the lax wildcard, so a refusal of such a text
    // comes from the limits and not from the schema.
    return "<!DOCTYPE list [" + declarations + "]>" + list(extension + "<n>1</n>");
}

// The library is started for these tests by the fixture, unlike the XMLLifecycle tests, which do
// it themselves.
class XMLLoading : public LibraryTest {
protected:
    /// Each of the two passes must refuse the text by itself, and say why.
    static void expectRefused(const std::string& text, const std::string& reason)
    {
        // Some of the texts are hundreds of thousands of characters long, so the trace shows their
        // start.
        SCOPED_TRACE(text.substr(0, 200));
        const LogCapture log;
        EXPECT_FALSE(parse(text));
        const xercesc::MemBufInputSource source(bytesOf(text), text.size(), "text");
        EXPECT_THAT(FAILURE_OF(XMLManager::validate(source, LIST, nullptr)), StartsWith("ParseError"));
        // Exactly two lines, one from each pass, so neither may stay silent or log twice.
        EXPECT_THAT(log.lines("ERROR"), ElementsAre(HasSubstr(reason), HasSubstr(reason)));
    }

    TemporaryFolder m_folder;
};

TEST_F(XMLLoading, LogsTheFirstErrorOfAnInvalidDocument)
{
    const LogCapture log;
    const std::string text = list("\n<n>x</n><n>y</n>");
    EXPECT_FALSE(parse(text, LIST));
    EXPECT_THAT(log.lines(), ElementsAre(AllOf(StartsWith("ERROR Error happened while parsing xml: "), HasSubstr("'x'"),
                                               EndsWith(" (line:2, col:9)."))));
    EXPECT_TRUE(parse(text));
    // The same invalid text loads when no schemas are given, and also when they are given but the
    // last argument is false.
    EXPECT_TRUE(XMLManager::load(xercesc::MemBufInputSource(bytesOf(text), text.size(), "text"), LIST, false));
    EXPECT_FALSE(parse("<list xmlns='urn:unknown'/>", LIST));
    EXPECT_FALSE(parse("<list/>", LIST));
}

TEST_F(XMLLoading, ValidationThrowsUnlessTheCallerHasAHandler)
{
    EXPECT_EQ(FAILURE_OF(XMLManager::validate(*parse(list("<n>1</n>")), LIST)), "");
    // The list needs at least one n, so an empty one is well-formed but invalid.
    const auto document = parse(list(""));
    EXPECT_EQ(FAILURE_OF(XMLManager::validate(*document, LIST)),
              "ParseError: localErrorHandler -> errorsCount () == 0: Errors occurred while validating XML. Check log "
              "for details.");
    // U+0001 cannot be written in XML 1.0. A document tree is validated by way of its stored text,
    // so storing is what fails here.
    document->getDocumentElement()->setTextContent(u"\x01");
    EXPECT_EQ(FAILURE_OF(XMLManager::validate(*document, LIST)), "Assertion: Failed to store DOMDocument to memory.");

    struct : xercesc::HandlerBase {
        void error(const xercesc::SAXParseException&) override { ++m_errors; }
        int m_errors = 0;
    } handler;
    const std::string text = list("");
    // With a handler from the caller, the error goes to it and nothing is thrown.
    XMLManager::validate(xercesc::MemBufInputSource(bytesOf(text), text.size(), "text"), LIST, &handler);
    EXPECT_EQ(handler.m_errors, 1);
}

TEST_F(XMLLoading, SkippedContentLeavesNoTraceOnWhatFollows)
{
    // Nothing declares o:a, so its content is skipped. The attributes inside would be errors on
    // checked elements: the type does not suit n, and o:Unknown does not exist.
    const std::string skipped = "<o:a><o:b><n xsi:type='Code' xsi:nil='true'/></o:b><o:c xsi:type='o:Unknown'/></o:a>";
    // The validator's state must be right again after the skipped part. The following n is still
    // checked as an integer, for uniqueness and for its place in the sequence. An xsi:type
    // directly on a foreign element does make it checked: 'abc' fits the pattern of Code, 'xyz'
    // does not, and an unknown type is an error there. The last two rows show that references to
    // IDs are still resolved at the end.
    const std::pair<std::string, bool> cases[] = {
        {skipped + "<n>1</n>", true},
        {skipped + skipped + "<o:a/><n>1</n><n>2</n>", true},
        {skipped + "<n>abc</n>", false},
        {skipped + "<n>1</n><n>1</n>", false},
        {skipped + "<o:a/>", false},
        {"<o:a xsi:type='Code'>abc</o:a><o:a xsi:type='Code'>abc</o:a><n>1</n>", true},
        {skipped + "<o:a xsi:type='Code'>abc</o:a>" + skipped + "<n>1</n>", true},
        {skipped + "<o:d xsi:type='Code'>xyz</o:d><n>1</n>", false},
        {"<o:a/><o:a xsi:type='Code'>abc</o:a><n>abc</n>", false},
        {"<o:a xsi:nil='true'/><n>1</n>", true},
        {"<o:a xsi:type='o:Unknown'/><n>1</n>", false},
        {skipped + "<n>1</n><code id='x' ref='x'>abc</code>", true},
        {skipped + "<n>1</n><code id='x' ref='y'>abc</code>", false},
    };
    for (const auto& [content, valid] : cases) {
        const LogCapture log;
        EXPECT_EQ(parse(list(content), LIST) != nullptr, valid) << content << PrintToString(log.lines());
    }
}

TEST_F(XMLLoading, SkippedElementsMayShareAName)
{
    const std::string twins = "<o:a><o:a><o:b/><o:c/></o:a><o:a/></o:a>";
    EXPECT_TRUE(parse(list(twins + twins + "<n>1</n>"), LIST));
    // An n holds simple content, so the same elements are refused inside it.
    EXPECT_FALSE(parse(list("<n>1" + twins + "</n>"), LIST));

    // This message is made from the outer element's declaration, which must have outlived the inner one.
    expectRefused(list("<o:a><o:a><o:b/></o:a></o:ab><n>1</n>"), "end tag 'o:a'");
}

TEST_F(XMLLoading, OpensNothingThatADocumentNames)
{
    const auto file = [&](const char* name, const std::string& text) {
        writeFile(m_folder / name, text);
        return (m_folder / name).string();
    };
    const std::string dtd = file("e.dtd", "<!ENTITY e 'secret'><!ATTLIST list leak CDATA 'secret'>");
    const std::string external = "<!DOCTYPE list SYSTEM '" + dtd + "'>";

    expectRefused(withDTD("<!ENTITY e SYSTEM '" + file("secret", "secret") + "'>", "<o:a>&e;</o:a>"), "external");
    expectRefused(withDTD("<!ENTITY % p SYSTEM '" + dtd + "'>%p;", ""), "parameter entities");
    // The external subset is not read, so the entity it would define is unknown. Without a
    // reference to that entity the document loads, and the default attribute from the subset is
    // absent.
    expectRefused(external + list("<o:a>&e;</o:a><n>1</n>"), "'e' not found");
    EXPECT_THAT(print(parse(external + list("<n>1</n>"), LIST)), AllOf(HasSubstr("<n>"), Not(HasSubstr("secret"))));

    // This schema would make 'x' invalid as content of o:a. The document still loads, which shows
    // that the hint was not followed.
    const std::string other = file("o.xsd", schemaText("urn:other", "<xs:element name='a' type='xs:int'/>"));
    // Besides a real file, the hints include a location without a folder, a namespace without a
    // location, and a path with spaces and a percent sign. None of them may add an error of its
    // own to the log.
    for (const std::string& hint : {"urn:other " + other, "urn:other t.xsd"s, "urn:t"s, "urn:t C:\\a b\\%.xsd"s}) {
        const std::string attribute = "xsi:schemaLocation='" + hint + "'";
        EXPECT_TRUE(parse(list("<o:a>x</o:a><n>1</n>", attribute), LIST)) << hint;

        const LogCapture log;
        EXPECT_FALSE(parse(list("<n>x</n><n>y</n>", attribute), LIST)) << hint;
        EXPECT_THAT(log.lines("ERROR"), ElementsAre(HasSubstr("'x'"))) << hint;
    }
}

TEST_F(XMLLoading, LimitsNestingTo256Levels)
{
    const auto nested = [](int depth) {
        // Gives exactly `depth` levels, the innermost being o:b.
        return repeated("<o:a>", depth - 1) + "<o:b/>" + repeated("</o:a>", depth - 1);
    };
    // The list is level 1, so 255 more reach 256. The second tower shows that closing elements
    // gives the levels back.
    EXPECT_TRUE(parse(list(nested(255) + nested(255) + "<n>1</n>"), LIST));
    expectRefused(list(nested(256) + "<n>1</n>"), "nested deeper");
    // The entity alone has 200 levels and the text 100. Just their sum of 300 is too deep, so
    // levels must be counted across entity borders.
    expectRefused(withDTD("<!ENTITY e '" + nested(200) + "'>", repeated("<o:a>", 99) + "&e;"), "nested deeper");
}

TEST_F(XMLLoading, RefusesExpansionOutOfProportion)
{
    const std::string large(50000, 'x');
    const std::string largeEntity = "<!ENTITY e '" + large + "'>";
    // The innermost text is empty, so the output stays empty while a billion references are
    // followed. A limit on the size of the output alone would miss this.
    expectRefused(withDTD(entityLadder(9, 10, ""), "<o:a>&e9;</o:a>"), "entity expansions");
    expectRefused(withDTD(entityLadder(9, 10, large), "<o:a x='&e9;'/>"), "entity expansions");
    // One entity of 50000 characters used 100 times gives five million from a short text, without
    // any nesting. The same is tried through attribute values.
    expectRefused(withDTD(largeEntity, "<o:a>" + repeated("&e;", 100) + "</o:a>"), "most of all in its DTD");
    expectRefused(withDTD(largeEntity, repeated("<o:a x='&e;'/>", 100)), "most of all in its DTD");
    // No o:a appears in the document, so the default value must be refused at its declaration.
    expectRefused(withDTD(entityLadder(9, 10, "x") + "<!ATTLIST o:a x CDATA '&e9;'>", ""), "entity");
    expectRefused(withDTD(entityLadder(9, 10, " ", true) + "%e9;", ""), "parameter entities");
    // A chain with a fan-out of 1 multiplies nothing, but following it goes 10000 entities deep.
    expectRefused(withDTD(entityLadder(9999, 1, "x"), "<o:a>&e9999;</o:a>"), "too many");
    // Each empty element would receive the 50000 characters of the default, though no entity is
    // involved.
    EXPECT_FALSE(parse(withDTD("<!ATTLIST o:a x CDATA '" + large + "'>", repeated("<o:a/>", 100))));

    // One large expansion is in proportion, and the 20000 predefined and character references
    // after it do not count as entity expansions. Short entities may also be used thousands of
    // times.
    EXPECT_TRUE(parse(withDTD(largeEntity, "<o:a>&e;" + repeated("&amp;&#65;", 10000) + "</o:a>"), LIST));
    EXPECT_TRUE(parse(withDTD("<!ENTITY e 'word'>", repeated("<o:a x='&e;'>&e;</o:a>", 2000)), LIST));
}

TEST_F(XMLLoading, RefusesWhatWouldCostTooMuchAndSaysWhy)
{
    const auto within = [](const std::string& attributes, const std::string& content) {
        return "<o:a" + attributes + ">" + content + "</o:a>";
    };
    // 600 declarations are accepted on one element. Nested in itself, the element has 1200 in
    // scope and is refused, while three of them side by side pass further down.
    const std::string prefixes = numbered(" xmlns:p#='u'", 600);
    const std::string longNamespace = " xmlns:y='" + std::string(1000, 'u') + "'";
    // Some rows pass a fixed limit, such as the number of distinct names or of nodes in a row. The
    // rows with "most of all" stay below those limits and are refused for the sum of their cost:
    // 250 levels around 40000 children, or 200 elements with 1000 attributes each. The message
    // names the largest share.
    const std::pair<std::string, const char*> cases[] = {
        {within(numbered(" a#=''", 2000), ""), "too many attributes"},
        {numbered("<o:n#/>", 20000), "too many distinct names"},
        {numbered("<o:a n#=''/>", 20000), "too many distinct names"},
        {numbered("<p#:a xmlns:p#='u'/>", 20000), "too many distinct names"},
        {numbered("<o:a xmlns='u#'/>", 20000), "too many distinct names"},
        {numbered("<o:a xmlns='u#'>" + numbered("<n#/>", 100) + "</o:a>", 200), "too many distinct names"},
        {within(prefixes, within(prefixes, "")), "declarations are in scope"},
        {within(" xmlns:y='" + std::string(3000, 'u') + "'", ""), "a namespace is too long"},
        {repeated("<!---->", 5000), "stand in a row"},
        {within("", repeated("<?p?>x<![CDATA[]]>", 2500)), "stand in a row"},
        {repeated(repeated("<!---->", 2000) + "<o:a/>", 3), "most of all in its runs of comments"},
        {within(longNamespace, repeated("<y:b/>", 20000)), "most of all in the length of its names"},
        {repeated("<o:a>", 250) + repeated("<b/>", 40000) + repeated("</o:a>", 250), "most of all in the depth"},
        {repeated(within(numbered(" a#=''", 1000), ""), 200), "most of all in the attributes"},
        {numbered("<o:n#/>", 10000) + repeated("<o:a/>", 200000), "most of all in the number of its names"},
    };
    for (const auto& [extension, reason] : cases)
        expectRefused(list(extension + "<n>1</n>"), reason);
    // The DTD adds an attribute with a long name to each of 10000 elements, so the cost does not
    // show in the text of the elements.
    EXPECT_FALSE(parse(withDTD("<!ATTLIST b " + std::string(100, 'a') + " CDATA ''>", repeated("<b/>", 10000))));
    // The result is ten letters, but each goes through a chain of about 500 entities, which makes
    // some 5000 expansions.
    expectRefused(withDTD(entityLadder(500, 1, "x"), within("", repeated("&e500;", 10))), "entity expansions");

    // The same shapes at a smaller scale must load, so the limits do not hit them by kind.
    for (const std::string& extension : {numbered("<o:n#/>", 1000), repeated(within(prefixes, ""), 3),
                                         repeated(repeated("<!--c-->", 500) + "<o:a/>", 20)})
        EXPECT_TRUE(parse(list(extension + "<n>1</n>"), LIST));
}

TEST_F(XMLLoading, SetsNoLimitToOrdinaryNodes)
{
    // Size alone is no reason to refuse: the elements are flat, share one name and have one
    // attribute each.
    EXPECT_TRUE(parse(list(repeated("<o:f n='1'/>", 200'000) + "<n>1</n>")));
}

TEST_F(XMLLoading, TheSchemasDecideWhateverTheDTDSays)
{
    // The DTD declares the list twice and calls it empty at first, which the content contradicts.
    // Neither may count as an error when schemas are given.
    const std::string dtd = "<!DOCTYPE list [<!ELEMENT list EMPTY><!ELEMENT list ANY><!ENTITY none ''>"
                            "<!ENTITY e '<o:a>x</o:a><!--c--><o:b/>'><!ENTITY f '&e; &e;&none;'>]>";
    // Each f holds two e, so markup from entities is checked at four places, and the empty entity
    // must not break up the number in n.
    EXPECT_TRUE(parse(dtd + list("&f;&f;<n>1&none;</n>"), LIST));
    EXPECT_FALSE(parse(dtd + list("&f;&f;<n>1&none;</n><n>x</n>"), LIST));
    // The root agrees with its DTD but is unknown to the schemas, which decide.
    EXPECT_FALSE(parse("<!DOCTYPE a [<!ELEMENT a ANY>]><a/>", LIST));
}

TEST_F(XMLLoading, PutsWhatTheDTDSuppliesIntoTheTree)
{
    EXPECT_EQ(print(parse(R"(<!DOCTYPE a [<!ENTITY e '<b>"&f;"</b>'><!ENTITY f 'x'><!ATTLIST a d CDATA '&lt;'>]>
                             <a g='&f;'>&e;</a>)")),
              R"(<!DOCTYPE a><a d="&lt;" g="x"><b>"x"</b></a>)");
}

TEST_F(XMLLoading, FailsCleanlyOnWhatIsNotXML)
{
    // The s suffix keeps the null bytes, at which a plain literal would end. The texts include
    // byte order marks with half a character after them, malformed UTF-8, an undeclared prefix,
    // and an encoding and a version that do not exist.
    for (const std::string& text : {""s, "<"s, "\xFF\xFE<"s, "\0\0\xFE\xFF\0"s, "<!--\xC3(--><a/>"s, "<p:list/>"s,
                                    "<?xml version='1.0' encoding='none'?><a/>"s, "<?xml version='7'?><a/>"s}) {
        const LogCapture log;
        EXPECT_FALSE(parse(text)) << text;
        EXPECT_FALSE(parse(text, LIST)) << text;
        // Each of the two attempts must leave at least one line in the log.
        EXPECT_THAT(log.lines("ERROR"), SizeIs(Ge(2u))) << text;
    }
    expectRefused(list("<n>1</n>") + "<more/>", "FatalError");
    expectRefused("<list xmlns='urn:t'><n>1</n>", "FatalError");
    EXPECT_FALSE(XMLManager::loadFromMemory(nullptr, 10, LIST));
}

TEST_F(XMLLoading, ReadsAFileOfAnyNameAndLogsOneThatItCannot)
{
    // The percent sign must reach the system as it is. If the path were treated as a URL, "%20"
    // would turn into a space and the file would not be found.
    writeFile(m_folder / "é 🎬%20.xml", list(repeated("<o:a/>", 20000) + "<n>1</n>"));
    EXPECT_TRUE(XMLManager::loadFromFile(wide(m_folder / "é 🎬%20.xml").c_str(), LIST));

    const LogCapture log;
    // A missing file, a null path and a lone surrogate give the same warning, with the surrogate
    // shown as U+FFFD. The folder exists, so it passes that check and fails later with an error.
    for (const wchar_t* path : {L"/no/such.xml", static_cast<const wchar_t*>(nullptr), L"\xD800", L"/"})
        EXPECT_FALSE(XMLManager::loadFromFile(path, LIST));
    const std::string missing = "WARN XMLManager::loadFromFile failed because file doesn't exist or path is too long: ";
    EXPECT_THAT(log.lines(), ElementsAre(missing + "/no/such.xml", missing, missing + "\uFFFD", StartsWith("ERROR")));
}

TEST_F(XMLLoading, TellsSchemasApartByTheirBytes)
{
    std::string text = schemaText("urn:t", "<xs:element name='a'/>");
    const std::vector schemas = {describe(text)};
    EXPECT_TRUE(parse("<a xmlns='urn:t'/>", schemas));
    // The change is made in place, under the same address, length, namespace and location. Schemas
    // remembered by any of these instead of their content would still accept the old element.
    text[text.find("'a'") + 1] = 'b';
    EXPECT_FALSE(parse("<a xmlns='urn:t'/>", schemas));
    EXPECT_TRUE(parse("<b xmlns='urn:t'/>", schemas));
}

TEST_F(XMLLoading, ReachesASchemaWithoutANamespaceOnlyByItsLocation)
{
    const std::string plain = schemaText("", "<xs:element name='p' type='xs:int'/>");
    const std::string importer = schemaText("urn:t", "<xs:import schemaLocation='p.xsd'/>");
    const auto plainSchema = describe(plain, L"", L"p.xsd");
    // The import names no namespace, so its location is what leads to the plain schema among those
    // supplied. In the next case the document names that location itself.
    EXPECT_TRUE(parse("<p>1</p>", {describe(importer), plainSchema}));
    EXPECT_TRUE(
        parse("<p xmlns:i='http://www.w3.org/2001/XMLSchema-instance' i:noNamespaceSchemaLocation='p.xsd'>1</p>",
              {plainSchema}));
    // The schema is supplied, but neither a document nor another schema points to its location, so
    // p stays undeclared.
    EXPECT_FALSE(parse("<p>1</p>", {plainSchema}));
}

TEST_F(XMLLoading, ReportsABrokenSchemaSetOnEveryLoad)
{
    const std::string element = "<xs:element name='a'/>";
    // The import points to a file that exists but is not among the supplied schemas. It is not
    // opened, and the missing import is a warning that still lets the document load.
    writeFile(m_folder / "o.xsd", "not read");
    const std::string import = "<xs:import namespace='urn:o' schemaLocation='" + (m_folder / "o.xsd").string() + "'/>";
    const std::pair<std::string, std::string> cases[] = {
        {schemaText("urn:t", import + element), "WARN Warning happened while parsing xml: "},
        {schemaText("urn:t", element + "<xs:element name='b' type='Missing'/>"), "ERROR "},
        {schemaText("urn:wrong", element), "ERROR "},
        {"<xs:schema", "ERROR "},
        {"<a/>", "ERROR "},
        {"", "ERROR "},
    };
    for (const auto& [text, line] : cases) {
        // The second round must report the same as the first, so a remembered result may not
        // swallow the message.
        for (int round = 0; round < 2; ++round) {
            const LogCapture log;
            EXPECT_EQ(parse("<a xmlns='urn:t'/>", {describe(text)}) != nullptr, line.starts_with("WARN")) << text;
            EXPECT_THAT(log.lines(), Contains(StartsWith(line))) << text;
        }
    }

    const LogCapture log;
    // This value lies beyond Unicode and has no UTF-16 form, so the location cannot be handed to
    // the parser.
    EXPECT_FALSE(parse(list("<n>1</n>"), {describe(LIST_SCHEMA, L"urn:t", L"\x110000")}));
    EXPECT_THAT(log.lines("ERROR"), ElementsAre(HasSubstr("UTF-16")));
}

TEST_F(XMLLoading, ThreadsLoadAndSaveAtOnce)
{
    // Printing once first gives a text that must come out unchanged from each later round of
    // loading and saving.
    const std::string expected = print(parse(list("<n>1</n><code>abc</code>")), true);
    const auto work = [&] {
        for (int round = 0; round < 50; ++round) {
            EXPECT_EQ(print(parse(expected, LIST), true), expected);
            // Failing loads are mixed in, so that error handling in one thread meets successful
            // work in the others.
            EXPECT_FALSE(parse(list("<n>1</n><code>xyz</code>"), LIST));
        }
    };
    std::thread threads[] = {std::thread(work), std::thread(work), std::thread(work), std::thread(work)};
    for (auto& thread : threads)
        thread.join();
}

// Without the library each call must throw InvalidState instead of reaching Xerces. The two that
// take a document are tried if there is one, which shows that it can still be held at that point.
void expectNotInitialized(const xercesc::DOMDocument* document)
{
    EXPECT_THAT(FAILURE_OF(XMLManager::createDocument()), StartsWith("InvalidState"));
    EXPECT_THAT(FAILURE_OF(parse("<a/>")), StartsWith("InvalidState"));
    EXPECT_THAT(FAILURE_OF(XMLManager::loadFromFile(L"a.xml", {})), StartsWith("InvalidState"));
    EXPECT_THAT(FAILURE_OF(XMLManager::xsltTransform(nullptr, 0, nullptr, 0)), StartsWith("InvalidState"));
    if (document) {
        EXPECT_THAT(FAILURE_OF(XMLManager::saveToBuffer(*document, true)), StartsWith("InvalidState"));
        EXPECT_THAT(FAILURE_OF(XMLManager::validate(*document, LIST)), StartsWith("InvalidState"));
    }
}

TEST(XMLLifecycle, ADocumentOutlivesTheLibrary)
{
    expectNotInitialized(nullptr);
    for (int round = 0; round < 2; ++round) {
        Korvel::initialize();
        // Starting is not counted: one uninitialize() undoes both calls, and the extra one at the
        // end of the round does no harm.
        Korvel::initialize();
        const auto document = parse(list("<n>1</n>"), LIST);
        ASSERT_TRUE(document);
        Korvel::uninitialize();
        expectNotInitialized(document.get());

        Korvel::initialize();
        // The document was made before the restart and must still be usable after it.
        EXPECT_EQ(FAILURE_OF(XMLManager::validate(*document, LIST)), "");
        Korvel::uninitialize();
        Korvel::uninitialize();
    }
    // Xerces sets this pointer to null when it shuts down. The check stands after the loop because
    // the document of each round lives until the round ends.
    EXPECT_EQ(xercesc::XMLPlatformUtils::fgMemoryManager, nullptr);
}

TEST(XMLLifecycle, AnApplicationMayInitializeXercesItself)
{
    xercesc::XMLPlatformUtils::Initialize();
    // Xerces being initialized is enough for loading, even before Korvel is.
    EXPECT_TRUE(parse(list("<n>1</n>"), LIST));
    Korvel::initialize();
    auto document = XMLManager::createDocument();
    // Takes back Korvel's own initialization and leaves that of the application in force.
    Korvel::uninitialize();
    EXPECT_TRUE(parse(list("<n>1</n>"), LIST));
    xercesc::XMLPlatformUtils::Terminate();
    // The document is released after the application has given up Xerces, which must not crash.
    document.reset();
    expectNotInitialized(nullptr);
}

TEST(XMLLifecycle, AStaticDocumentGoesAtExit)
{
    const auto run = [] {
        // Constructed before the library starts, so it is destroyed at exit after statics that the
        // start may create.
        static DOMDocument_ptr document;
        Korvel::initialize();
        document = parse(list("<n>1</n>"), LIST);
        Korvel::uninitialize();
        // A normal exit runs the destructors of static objects, and destroying the document there
        // is the point of the test.
        std::exit(0);
    };
    // The threadsafe style runs the test binary again for the child, so the library starts there
    // without state from earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(run(), ExitedWithCode(0), "");
}

} // namespace
} // namespace Quarn::XML
