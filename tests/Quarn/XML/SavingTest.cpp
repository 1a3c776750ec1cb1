/*
 * Saves DOM documents as text, to streams and to files, and checks the exact result. The fixture
 * gives each test a freshly parsed small document and an empty temporary folder, and saveTo writes
 * that document without pretty printing. Layout tests go through parse and print instead, so they
 * compare strings without the declaration. File tests read the bytes back and several also list
 * the folder, which would show a leftover helper file. A refused save is expected to return false,
 * print as "(not saved)" or log an ERROR line.
 */
#include "XMLText.h"

#include <support/Files.h>
#include <support/LibraryTest.h>
#include <support/LogCapture.h>

#include <gmock/gmock.h>
#include <xercesc/dom/DOM.hpp>

#include <csignal>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Quarn::XML {
namespace {

namespace fs = std::filesystem;
using namespace std::literals;
using namespace testing;
using namespace Testing;

// Has to stay in step with the text that m_document is parsed from, since the file and stream
// tests compare whole outputs with it.
const std::string SAVED = R"(<?xml version="1.0" encoding="UTF-8" standalone="no" ?><a>é</a>)";

class XMLSaving : public LibraryTest {
protected:
    bool saveTo(const fs::path& path) const { return XMLManager::saveToFile(*m_document, wide(path).c_str(), false); }

    DOMDocument_ptr m_document = parse("<a>é</a>");
    TemporaryFolder m_folder;
};

TEST_F(XMLSaving, IndentsElementsAfresh)
{
    for (const char* text :
         {"<a><b><!--c--><d>x</d><e/></b><f/></a>", "<a>\n\t<b> <!--c-->\n<d>x</d><e/>\n</b><f/> </a>"})
        EXPECT_EQ(print(parse(text), true),
                  "\n<a>\n\n  <b>\n    <!--c-->\n    <d>x</d>\n    <e/>\n  </b>\n\n  <f/>\n\n</a>\n");
}

TEST_F(XMLSaving, PrettyPrintingChangesNoDataAndSettlesAtOnce)
{
    // In these elements whitespace, character references or mixed content are data, so the printer
    // has to leave them exactly as written here.
    for (const std::string element : {
             "<t> </t>",
             "<t>\n  </t>",
             "<t x=\"&#x9;&#xA;&#xD;🎬&quot;\">&#xD;\n\t🎬]]&gt;</t>",
             "<t>one <b><c/></b> <i>two</i>\n<!--c--><u/></t>",
             "<t>x<?p q?></t>",
             "<t>\n<!--c-->\n</t>",
             "<t> <![CDATA[<🎬]]>\n</t>",
             "<t xml:space=\"preserve\"><b/> <c><d/></c></t>",
         }) {
        const std::string once = print(parse("<!--c--><a>" + element + "<b>" + element + "</b><!--c--></a>"), true);
        // The element sits once under the root and once deeper inside b. Both searches give the
        // same position if it survived only once or not at all, so differing positions prove two
        // unchanged copies.
        EXPECT_NE(once.find(element), once.rfind(element)) << once;
        EXPECT_EQ(print(parse(once), true), once);
    }
}

TEST_F(XMLSaving, AnImportedElementKeepsItsNamespaces)
{
    // The prefix q is declared only on the parent that stays behind, p means something else in the
    // target, and n has no namespace, so the save has to add declarations for all three.
    const auto source = parse("<r xmlns:p='P' xmlns:q='Q'><p:a q:x='1'><n/></p:a></r>");
    const auto target = parse("<t xmlns='D' xmlns:p='other'/>");
    target->getDocumentElement()->appendChild(target->importNode(source->getDocumentElement()->getFirstChild(), true));
    EXPECT_THAT(print(target), HasSubstr(R"(<p:a xmlns:p="P" xmlns:q="Q" q:x="1"><n xmlns=""/></p:a>)"));
}

TEST_F(XMLSaving, WritesUTF8WhateverWasRead)
{
    // The second text is UTF-16 with a byte order mark. The s suffix keeps its zero bytes, where a
    // plain literal would end at the first one.
    for (const auto& text :
         {"<?xml version='1.0' encoding='ISO-8859-1'?><a>\xE9</a>"s, "\xFF\xFE<\0a\0>\0\xE9\0<\0/\0a\0>\0"s}) {
        std::ostringstream stream;
        EXPECT_TRUE(XMLManager::saveToStream(*parse(text), stream, false));
        EXPECT_EQ(stream.str(), SAVED);
    }
}

TEST_F(XMLSaving, RefusesWhatXMLCannotExpress)
{
    auto& root = *m_document->getDocumentElement();
    const auto expectRefused = [&](xercesc::DOMNode* child) {
        const LogCapture log;
        // Replacing the first child removes the node refused before, so only one bad node is in
        // the document at a time.
        root.replaceChild(child, root.getFirstChild());
        EXPECT_EQ(print(m_document, true), "(not saved)");
        EXPECT_THAT(
            log.lines("ERROR"),
            AnyOf(ElementsAre(StartsWith("ERROR XMLException happened while serializing xml: ")),
                  ElementsAre("ERROR Unexpected exception happened while serializing xml", HasSubstr("cannot hold"))));
    };
    // A control character, a noncharacter and two unpaired surrogates.
    for (const char16_t* text : {u"\x01", u"\xFFFE", u"a\xD800", u"\xDC00z"}) {
        auto* element = m_document->createElement(u"e");
        element->setAttribute(u"x", text);
        expectRefused(element);
        expectRefused(m_document->createTextNode(text));
        expectRefused(m_document->createCDATASection(text));
    }
    expectRefused(m_document->createCDATASection(u"]]>"));
    expectRefused(m_document->createComment(u"a--b"));
    expectRefused(m_document->createProcessingInstruction(u"p", u"?>"));
}

TEST_F(XMLSaving, ReplacesTheFileBehindALinkAndKeepsItsPermissions)
{
    const fs::path file = m_folder / "sub" / "é🎬.xml";
    fs::create_directory(m_folder / "sub");
    // The link's relative target counts from the link's own folder, and the file does not exist
    // before the first save.
    fs::create_symlink("sub/é🎬.xml", m_folder / "link");
    EXPECT_TRUE(saveTo(m_folder / "link"));
    EXPECT_EQ(readFile(file), SAVED);

    // The old content is longer than SAVED, so a save that overwrote without truncating would
    // leave a tail of x.
    writeFile(file, std::string(1000, 'x'));
    fs::permissions(file, fs::perms(0660));
    EXPECT_TRUE(saveTo(m_folder / "link"));
    EXPECT_EQ(readFile(file), SAVED);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0660));
    EXPECT_TRUE(fs::is_symlink(m_folder / "link"));
    EXPECT_THAT(namesIn(m_folder / "sub"), SizeIs(1));
}

TEST_F(XMLSaving, ALongDocumentIsSavedWholeOrNotAtAll)
{
    const std::string text(1'000'000, 'x');
    m_document = parse("<a>" + text + "é</a>");
    const std::string expected = std::string(SAVED).insert(SAVED.find("é"), text);
    EXPECT_TRUE(saveTo(m_folder / "a.xml"));
    // Comparing inside EXPECT_TRUE keeps a million characters out of a failure message.
    EXPECT_TRUE(readFile(m_folder / "a.xml") == expected);

    // The bad comment follows the long text, so the save fails late, when much of the output may
    // already have been produced.
    m_document->getDocumentElement()->appendChild(m_document->createComment(u"--"));
    EXPECT_FALSE(saveTo(m_folder / "a.xml"));
    EXPECT_TRUE(readFile(m_folder / "a.xml") == expected);
    EXPECT_THAT(namesIn(m_folder.path()), ElementsAre("a.xml"));
}

TEST_F(XMLSaving, WritesAPipeInPlace)
{
    const fs::path pipe = m_folder / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Opening a pipe for writing waits for a reader. O_NONBLOCK lets this end open first without
    // waiting for a writer.
    const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    EXPECT_TRUE(saveTo(pipe));
    char bytes[200] = {};
    EXPECT_GT(read(reader, bytes, sizeof bytes - 1), 0);
    close(reader);
    EXPECT_EQ(bytes, SAVED);
}

TEST_F(XMLSaving, WritesAnOpenFileWithoutANameInPlace)
{
    writeFile(m_folder / "gone", std::string(1000, 'x'));
    // The open descriptor keeps the file alive after its name is removed, so only a write through
    // the path can reach it.
    const int file = open((m_folder / "gone").c_str(), O_RDONLY);
    fs::remove(m_folder / "gone");
    const fs::path path = "/dev/fd/" + std::to_string(file);

    EXPECT_TRUE(saveTo(path));
    EXPECT_EQ(readFile(path), SAVED);
    EXPECT_THAT(namesIn(m_folder.path()), IsEmpty());
    close(file);
}

TEST_F(XMLSaving, AFailedWriteLeavesTheOldFileAndNothingElse)
{
    writeFile(m_folder / "a.xml", "old");
    const LogCapture log;

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tiny{10, usual.rlim_max};
    // By default SIGXFSZ ends the process; when it is ignored, a write beyond the 10 bytes fails
    // with an error instead.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool saved = saveTo(m_folder / "a.xml");
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);
    // Checked only after the limit is lifted, because the limit holds for every file that the
    // process writes.
    EXPECT_FALSE(saved);

    m_document->getDocumentElement()->setTextContent(u"\x01");
    EXPECT_FALSE(saveTo(m_folder / "a.xml"));
    EXPECT_EQ(readFile(m_folder / "a.xml"), "old");
    EXPECT_THAT(namesIn(m_folder.path()), ElementsAre("a.xml"));
    EXPECT_THAT(log.lines("ERROR"), SizeIs(2));
}

TEST_F(XMLSaving, LogsATargetThatCannotBeWritten)
{
    fs::create_symlink("circle", m_folder / "circle");
    const LogCapture log;
    for (const fs::path& path : {m_folder / "no" / "a.xml", m_folder / "circle", m_folder.path()})
        EXPECT_FALSE(saveTo(path)) << path;
    for (const wchar_t* path : {L"\xD800", L"", static_cast<const wchar_t*>(nullptr)})
        EXPECT_FALSE(XMLManager::saveToFile(*m_document, path, false));
    // Three paths and three raw strings, with one line logged for each.
    EXPECT_THAT(log.lines("ERROR"), SizeIs(6));
}

TEST_F(XMLSaving, NoticesAFullDevice)
{
    if (!fs::is_character_file("/dev/full"))
        GTEST_SKIP() << "There is no /dev/full";
    EXPECT_FALSE(saveTo("/dev/full"));
    // The short text may wait in the stream's buffer, so the error can appear as late as the
    // flush. With badbit the stream throws, and the result must still be false.
    for (const auto throwOn : {std::ios::goodbit, std::ios::badbit}) {
        std::ofstream stream("/dev/full");
        stream.exceptions(throwOn);
        EXPECT_FALSE(XMLManager::saveToStream(*m_document, stream, false));
    }
}

} // namespace
} // namespace Quarn::XML
