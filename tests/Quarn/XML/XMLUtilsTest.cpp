/*
 * Checks the conversion between wide and UTF-16 strings, and the reading and appending of node and
 * attribute values. The fixture's readAndAppend wraps a text in a v element, reads it as the
 * requested type and appends the value to a Recorder, whose string then shows which serializer
 * calls were made and in what order. The root method keeps the parsed document in the fixture
 * because it returns a reference into it; the next call replaces that document, so an older
 * reference must not be used afterwards.
 */
#include <Quarn/XML/XMLUtils.h>

#include "XMLText.h"

#include <Korvel/Types/Rational.h>
#include <Korvel/Types/TotalRunningTime.h>
#include <Korvel/Types/UUID.h>

#include <support/Failure.h>
#include <support/LibraryTest.h>

#include <gmock/gmock.h>

namespace Quarn::XML::XMLUtils {
namespace {

using namespace std::literals;
using namespace Korvel::Types;
using Testing::parse;
using testing::StartsWith;

/// Notes the calls as a text that looks like XML.
struct Recorder : ISerializer {
    void startNode(const wchar_t* name) override { m_calls += L"<"s + name + L">"; }
    void endNode() override { m_calls += L"</>"; }
    void appendNode(const wchar_t* name, const wchar_t* value) override { m_calls += name + L"="s + value; }
    void appendAttribute(const wchar_t* name, const wchar_t* value) override { m_calls += L"@"s + name + L"=" + value; }
    void setTextValue(const wchar_t* text) override { m_calls += text; }
    // The empty overrides leave no trace in m_calls, so a test cannot notice a call to them.
    void setListener(std::shared_ptr<ISerializerListener>) override {}
    void appendBinaryNode(const wchar_t*, DataIO::BufferHolder) override {}
    void appendBinaryNode(const wchar_t*, const unsigned char*, std::size_t) override {}
    void setNodeType(const wchar_t*) override {}

    std::wstring m_calls;
};

class XMLReading : public Testing::LibraryTest {
protected:
    const xercesc::DOMElement& root(const std::string& text)
    {
        m_document = parse(text);
        return *m_document->getDocumentElement();
    }

    template <typename T>
    std::wstring readAndAppend(const std::string& text, const std::string& attributes = "")
    {
        Recorder recorder;
        appendNode(recorder, L"v", readNodeValue<T>(&root("<v " + attributes + ">" + text + "</v>")));
        return recorder.m_calls;
    }

    DOMDocument_ptr m_document;
};

TEST(XMLStrings, ConvertBothWaysOrNotAtAll)
{
    EXPECT_EQ(toXMLString(L"aé\uFFFF\U00010000🎬\U0010FFFF").get(), u"aé\uFFFF\U00010000🎬\U0010FFFF"s);
    EXPECT_EQ(fromXMLString(u"aé\uFFFF\U00010000🎬\U0010FFFF"), L"aé\uFFFF\U00010000🎬\U0010FFFF");
    // The length counts wide characters: two of them, the emoji and b, become three UTF-16 units.
    EXPECT_EQ(toXMLString(L"🎬bc", 2).get(), u"🎬b"s);
    EXPECT_EQ(toXMLString(L""s).get(), u""s);

    // A surrogate is refused even as half of a pair, since a wide character has to be a whole code
    // point; values above 10FFFF are refused too.
    for (const wchar_t* text : {L"a\xD800", L"\xD83C\xDFAC", L"\x110000", L"\xFFFFFFFF"})
        EXPECT_EQ(toXMLString(text), nullptr);
    // In this direction a failure gives an empty string, which a caller cannot tell from empty
    // input.
    for (const char16_t* text : {u"a\xD800", u"\xD800z", u"\xDC00\xD800", static_cast<const char16_t*>(nullptr)})
        EXPECT_EQ(fromXMLString(text), L"");
}

TEST_F(XMLReading, FindsTheFirstChildByItsWholeLocalName)
{
    // Before the match come a processing instruction named Id, a shorter name, a longer name, a
    // nested Id and one in lower case. The prefix is ignored, so p:Id with 1 wins over the later
    // Id with 2.
    const auto& element = root("<r xmlns:p='P'><?Id?><I/><Ids><Id/><Deep/></Ids><id/><p:Id>1</p:Id><Id>2</Id></r>");
    EXPECT_EQ(readNodeValue<unsigned>(findFirstElement(element, L"Id")), 1u);
    // Deep exists only as a grandchild, so the search finds nothing and the null result fails in
    // readNodeValue.
    EXPECT_EQ(FAILURE_OF(readNodeValue<unsigned>(findFirstElement(element, L"Deep"))),
              "ParseError: node != nullptr: Null node is not expected.");
    EXPECT_THAT(FAILURE_OF(findFirstElement(element, L"\xD800")), StartsWith("InvalidValue"));
}

TEST_F(XMLReading, EveryValueTypeIsAppendedAsItWasRead)
{
    // Text is joined across the nested element and the CDATA section, the comment is left out and
    // the leading space stays.
    EXPECT_EQ(readAndAppend<std::wstring>(" a<!--c--><b>🎬</b><![CDATA[<]]>"), L"v= a🎬<");
    EXPECT_EQ(readAndAppend<std::wstring>("<!--c-->"), L"v=");
    EXPECT_EQ(readAndAppend<bool>("1"), L"v=true");
    EXPECT_EQ(readAndAppend<bool>(""), L"v=false");
    EXPECT_EQ(readAndAppend<unsigned>("24"), L"v=24");
    // This value does not fit in 32 bits.
    EXPECT_EQ(readAndAppend<unsigned long long>("5000000000"), L"v=5000000000");
    EXPECT_EQ(readAndAppend<UUID>("urn:uuid:00112233-4455-6677-8899-aabbccddeeff"),
              L"v=urn:uuid:00112233-4455-6677-8899-aabbccddeeff");
    EXPECT_EQ(readAndAppend<Rational>("24000 1001"), L"v=24000 1001");
    EXPECT_EQ(readAndAppend<TotalRunningTime>("01:02:03"), L"v=01:02:03");
    EXPECT_EQ(readAndAppend<DateTime>("2016-03-01T12:00:00Z"), L"v=2016-03-01T12:00:00Z");
    // A UserText is written as an open node, because its language attribute needs an element to go
    // on.
    EXPECT_EQ(readAndAppend<UserText>("Title"), L"<v>Title</>");
    EXPECT_EQ(readAndAppend<UserText>("Titel", "language='de'"), L"<v>Titel@language=de</>");
}

TEST(XMLAppending, TakesATextInAnyForm)
{
    Recorder recorder;
    wchar_t text[] = L"x";
    // The array and the pointer to writable characters have to be taken as text, just like the
    // literal.
    appendNode(recorder, L"a", text);
    appendNode(recorder, L"b", &text[0]);
    appendNode(recorder, L"c", L"x");
    EXPECT_EQ(recorder.m_calls, L"a=xb=xc=x");
}

TEST_F(XMLReading, TellsAnAbsentAttributeFromAnEmptyOne)
{
    const auto& element = root("<r xmlns:p='P' p:n='7' empty=''/>");
    // Attributes are looked up by their qualified name, so p:n is found and a bare n counts as
    // absent.
    EXPECT_EQ(readAttributeValue<unsigned>(element, L"p:n"), 7u);
    EXPECT_THAT(readOptionalAttributeValue<std::wstring>(element, L"empty"), testing::Pointee(L""s));
    EXPECT_EQ(readOptionalAttributeValue<std::wstring>(element, L"n"), nullptr);
    EXPECT_EQ(FAILURE_OF(readAttributeValue<unsigned>(element, L"n")),
              "ParseError: node.hasAttribute (XMLUtils::toXMLString (attributeName).get ()): Required attribute "
              "doesn't exist on a node.");
    EXPECT_THAT(FAILURE_OF(readOptionalAttributeValue<bool>(element, L"\xD800")), StartsWith("InvalidValue"));
}

TEST_F(XMLReading, ReadsAnAbstractTypeWithoutItsPrefix)
{
    // Here the attribute is found by its local name, and the value loses everything up to the
    // colon although cpl is not declared.
    EXPECT_EQ(readAbstractNodeType(root("<r xmlns:i='I' i:type='cpl:Marker'/>")), L"Marker");
    EXPECT_EQ(readAbstractNodeType(root("<r a='b' type='Marker'/>")), L"Marker");
    for (const char* text : {"<p:r xmlns:p='P'/>", "<p:r xmlns:p='P' type=''/>"})
        EXPECT_EQ(FAILURE_OF(readAbstractNodeType(root(text))),
                  "InvalidElement: No 'type' attribute found in the abstract 'p:r' node.");
    // A document node has no attribute list at all, which is reported apart from a missing type.
    EXPECT_EQ(FAILURE_OF(readAbstractNodeType(*m_document)),
              "InvalidElement: No attribute found in the abstract '#document' node.");
}

} // namespace
} // namespace Quarn::XML::XMLUtils
