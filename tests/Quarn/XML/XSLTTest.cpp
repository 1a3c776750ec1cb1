/*
 * Runs small stylesheets through XMLManager::xsltTransform and checks the printed result, the log
 * and the failure text. The transform helper places a body in a template for b elements, so
 * elements around b pass through XSLT's built-in rules.
 */
#include "XMLText.h"

#include <support/Failure.h>
#include <support/Files.h>
#include <support/LibraryTest.h>
#include <support/LogCapture.h>

#include <gmock/gmock.h>
#include <xalanc/XalanTransformer/XalanTransformer.hpp>

namespace Quarn::XML {
namespace {

using namespace testing;
using namespace Testing;

const std::string FAILED = "IOError: transformationResult == 0 && problemListener.errorsCount () == 0: XSLT transform "
                           "failed. Check log for details.";

class XSLT : public LibraryTest {
protected:
    // The base class is constructed before this and destroyed after it, so Xalan's setup and
    // cleanup lie within the lifetime of LibraryTest.
    XSLT() { xalanc::XalanTransformer::initialize(); }
    ~XSLT() override { xalanc::XalanTransformer::terminate(); }

    static std::string transform(const std::string& xml, const std::string& body)
    {
        const std::string xsl = "<x:stylesheet version='1.0' xmlns:x='http://www.w3.org/1999/XSL/Transform'>"
                                "<x:template match='b'>" +
                                body + "</x:template></x:stylesheet>";
        return print(XMLManager::xsltTransform(bytesOf(xml), xml.size(), bytesOf(xsl), xsl.size()));
    }
};

TEST_F(XSLT, BuildsTheResultAndLogsMessages)
{
    const LogCapture log;
    EXPECT_EQ(transform("<a><b>é</b></a>", "<x:message>hi</x:message><r xmlns='urn:r'><x:value-of select='.'/></r>"),
              R"(<r xmlns="urn:r">é</r>)");
    EXPECT_THAT(log.lines(), ElementsAre(MatchesRegex("INFO XSLT problem occurred from XSLTProcessor: hi at line: 1, "
                                                      "col: [0-9]+ at node: a::b\\.")));
}

TEST_F(XSLT, LogsAnErrorAndThrows)
{
    // Some bodies fail when the stylesheet is read, such as the unclosed element, and others only
    // when it runs, such as the terminating message.
    for (const char* body : {"<x:value-of select='('/>", "<x:value-of select='$none'/>", "<x:none/>", "<open>",
                             "<x:message terminate='yes'/>", "<two/><roots/>"}) {
        const LogCapture log;
        EXPECT_EQ(FAILURE_OF(transform("<b/>", body)), FAILED) << body;
        EXPECT_THAT(log.lines("ERROR"), Not(IsEmpty())) << body;
    }
}

TEST_F(XSLT, OpensNothingThatTheInputNames)
{
    const TemporaryFolder folder;
    writeFile(folder / "secret.xml", "<secret/>");
    writeFile(folder / "secret.dtd", "<!ATTLIST b leak CDATA 'secret'>");
    const std::string secret = "'file://" + (folder / "secret.xml").string() + "'";
    const std::string copy = "<x:copy-of select='.'/>";

    // The external entity makes the whole transform fail, while document() yields nothing and the
    // external DTD is passed over, so its default attribute leak does not appear in the copy.
    EXPECT_EQ(FAILURE_OF(transform("<!DOCTYPE b [<!ENTITY e SYSTEM " + secret + ">]><b>&e;</b>", copy)), FAILED);
    EXPECT_EQ(transform("<b at=" + secret + "/>", "<r><x:copy-of select='document(@at)'/></r>"), "<r/>");
    EXPECT_EQ(transform("<!DOCTYPE b SYSTEM '" + (folder / "secret.dtd").string() + "'><b/>", copy), "<b/>");
}

} // namespace
} // namespace Quarn::XML
