/*
 * Reads a document through Xerces in three ways: against schemas, into a DOM tree, or just as far
 * as the root's start tag. The three parsers share a base that owns a ParseGuard, and each run()
 * hands its parse to that guard as a lambda. Callbacks from the scanner pass the guard and then
 * reach the SAX or DOM base class, except that RootParser keeps start and end tags to itself.
 * Problems in the text go to the caller's handler.
 */
#include "Parsers.h"

#include "ParseGuard.h"
#include "SchemaSet.h"

#include <Korvel/Throw.h>
#include <Quarn/Utilities/StringHelper.h>
#include <Quarn/XML/RootElement.h>
#include <Quarn/XML/XMLUtils.h>
#include <Quarn/XML/XercesShare.h>

#include <xercesc/framework/XMLPScanToken.hpp>
#include <xercesc/parsers/SAXParser.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/HandlerBase.hpp>
#include <xercesc/validators/schema/SchemaSymbols.hpp>
#include <xercesc/validators/schema/SchemaValidator.hpp>

#include <system_error>
#include <type_traits>

namespace Quarn::XML {

using namespace xercesc;

namespace {

/// Reads a member that the scanner shows only to derived classes.
struct ScannerState : XMLScanner {
    /// Whether a wildcard exempts the current element from validation.
    static bool isSkipping(const XMLScanner& scanner) { return !(scanner.*&ScannerState::fValidate); }
};

/// A parser that tells its guard of everything before it acts on it.
template <typename Parser>
class Guarded : public Parser {
protected:
    // The Parser base is built before the member m_guard, so the scanner exists when the guard
    // takes it. A schema set must outlive the parser, which works on its grammar pool.
    Guarded(const InputSource& source, ErrorHandler& handler, SchemaSet* schemas = nullptr)
        : Parser(nullptr, XMLPlatformUtils::fgMemoryManager, schemas ? &schemas->grammars() : nullptr),
          m_guard(scanner(), source, schemas)
    {
        this->setErrorHandler(&handler);
        this->setXMLEntityResolver(&m_guard);
        this->setDoNamespaces(true);
    }

    XMLScanner& scanner()
    {
        if constexpr (std::is_same_v<Parser, SAXParser>)
            return const_cast<XMLScanner&>(this->getScanner());
        else
            return *this->getScanner();
    }

    void startElement(const XMLElementDecl& element, unsigned uriId, const XMLCh* prefix,
                      const RefVectorOf<XMLAttr>& attributes, XMLSize_t attributeCount, bool isEmpty,
                      bool isRoot) override
    {
        m_guard.enterElement(element.getFullName(), uriId, attributes, attributeCount);
        Parser::startElement(element, uriId, prefix, attributes, attributeCount, isEmpty, isRoot);
    }

    void endElement(const XMLElementDecl& element, unsigned uriId, bool isRoot, const XMLCh* prefix) override
    {
        m_guard.leaveElement();
        Parser::endElement(element, uriId, isRoot, prefix);
    }

    void docCharacters(const XMLCh* text, XMLSize_t length, bool isCDATA) override
    {
        if (isCDATA)
            m_guard.meetComment();
        Parser::docCharacters(text, length, isCDATA);
    }

    void docComment(const XMLCh* text) override
    {
        m_guard.meetComment();
        Parser::docComment(text);
    }

    void docPI(const XMLCh* target, const XMLCh* data) override
    {
        m_guard.meetComment();
        Parser::docPI(target, data);
    }

    void startEntityReference(const XMLEntityDecl& entity) override { m_guard.enterEntity(entity); }

    ParseGuard m_guard;
};

class ValidatingParser : public Guarded<SAXParser> {
public:
    ValidatingParser(const InputSource& source, SchemaSet& schemas, ErrorHandler& handler)
        : Guarded(source, handler, &schemas)
    {
        // Making validity errors fatal ends the parse at the first one, as long as error() below
        // leaves the exit on fatal errors switched on.
        setDoSchema(true);
        setValidationConstraintFatal(true);
        setSkipDTDValidation(true);
        setIgnoreCachedDTD(true);
        useCachedGrammarInParse(true);
        // SAXParser makes itself the scanner's handler only when a document handler is set, and
        // none is here. Without this line the guard would hear of no element.
        scanner().setDocHandler(this);
    }

    void run()
    {
        m_guard.run([this] { validate(); }, *getErrorHandler());
    }

private:
    // Validation begins after the prolog, or Xerces would load the external DTD and check the internal one.
    void validate()
    {
        XMLPScanToken position;
        bool more = parseFirst(m_guard.source(), position);
        // parseFirst returns with the prolog read, so the root element is the first thing
        // validated. If the prolog is broken, more is false and the loop does not run.
        setValidationScheme(Val_Always);
        while (more)
            more = parseNext(position);
    }

    void startElement(const XMLElementDecl& element, unsigned uriId, const XMLCh* prefix,
                      const RefVectorOf<XMLAttr>& attributes, XMLSize_t attributeCount, bool isEmpty,
                      bool isRoot) override
    {
        Guarded::startElement(element, uriId, prefix, attributes, attributeCount, isEmpty, isRoot);
        // Done at every skipped start tag, so that no type is left for the next validated element.
        // After a skipped element a with the xsi:type T, a validated b would otherwise be checked
        // as T.
        if (ScannerState::isSkipping(scanner()))
            useUpPendingType();
    }

    /// Xerces notes the xsi:type of an element that it skips, and forgets it only by applying it to the next one that
    /// it validates. Turning schema processing off meanwhile is no remedy: Xerces would then free the declaration of an
    /// element that it still refers to whenever another has the same name.
    void useUpPendingType()
    {
        auto* validator = dynamic_cast<SchemaValidator*>(scanner().getValidator());
        if (!validator)
            return;
        validator->resetNillable();
        if (!validator->getIsXsiTypeSet())
            return;

        // The built-in string type replaces the pending one and is applied to a throwaway element.
        // Empty content is valid for a string, so no error arises. validateElement and
        // checkContent go as a pair, like the start and end of a real element.
        SchemaElementDecl standIn(u"", u"standIn", 0);
        XMLSize_t failingChild = 0;
        validator->setXsiType(u"", SchemaSymbols::fgDT_STRING,
                              scanner().getURIStringPool()->addOrFind(SchemaSymbols::fgURI_SCHEMAFORSCHEMA));
        validator->validateElement(&standIn);
        validator->checkContent(&standIn, nullptr, 0, &failingChild);
    }

    void error(unsigned code, const XMLCh* domain, ErrTypes type, const XMLCh* text, const XMLCh* systemId,
               const XMLCh* publicId, XMLFileLoc line, XMLFileLoc column) override
    {
        // Each domain numbers its codes separately, so the code alone could match another error. A
        // schemaLocation of three words is such a hint, as it cannot be split into pairs.
        const bool isMalformedHint =
            code == XMLErrs::BadSchemaLocation && XMLString::equals(domain, XMLUni::fgXMLErrDomain);

        // To Xerces such a hint is fatal: it would stop there, and the rest of the document would pass unchecked.
        setExitOnFirstFatalError(!isMalformedHint);
        // Xerces looks at the exit setting after this callback returns, so it governs the very
        // error being reported, and the next error sets it anew.
        if (!isMalformedHint)
            SAXParser::error(code, domain, type, text, systemId, publicId, line, column);
    }

    // What the handler has counted so far is its owner's business.
    void resetErrors() override {}
};

class TreeParser : public Guarded<XercesDOMParser> {
public:
    TreeParser(const InputSource& source, ErrorHandler& handler) : Guarded(source, handler)
    {
        setCreateEntityReferenceNodes(false);
    }

    void run()
    {
        m_guard.run([this] { parse(m_guard.source()); }, *getErrorHandler());
    }

private:
    void startElement(const XMLElementDecl& element, unsigned uriId, const XMLCh* prefix,
                      const RefVectorOf<XMLAttr>& attributes, XMLSize_t attributeCount, bool isEmpty,
                      bool isRoot) override
    {
        // An attribute that only the DTD supplies would be left out when the element is saved or imported.
        for (XMLSize_t index = 0; index < attributeCount; ++index)
            const_cast<XMLAttr*>(attributes.elementAt(index))->setSpecified(true);
        // The base class copies the flag into the tree, so the loop has to come first.
        Guarded::startElement(element, uriId, prefix, attributes, attributeCount, isEmpty, isRoot);
    }
};

class RootParser : public Guarded<SAXParser> {
public:
    RootParser(const InputSource& source, ErrorHandler& handler) : Guarded(source, handler)
    {
        scanner().setDocHandler(this);
    }

    // One step after the prolog takes in the root's start tag, and the scan stops there. If it
    // fails earlier, m_root is still empty and is returned so.
    RootElement run()
    {
        const auto scanToRoot = [this] {
            XMLPScanToken position;
            if (parseFirst(m_guard.source(), position))
                parseNext(position);
        };
        m_guard.run(scanToRoot, *getErrorHandler());
        return m_root;
    }

private:
    // The guard is not told of this element. For a:r with the prefix a bound to urn:x, the result
    // is urn:x and r.
    void startElement(const XMLElementDecl& element, unsigned uriId, const XMLCh*, const RefVectorOf<XMLAttr>&,
                      XMLSize_t, bool, bool) override
    {
        m_root = {XMLUtils::fromXMLString(scanner().getURIText(uriId)), XMLUtils::fromXMLString(element.getBaseName())};
    }

    // An empty root brings its end in the same step. Left to Guarded, that would tell the guard to
    // leave an element it never entered.
    void endElement(const XMLElementDecl&, unsigned, bool, const XMLCh*) override {}

    RootElement m_root;
};

} // namespace

void checkValidity(const InputSource& source, const std::vector<XMLSchemaDescriptor>& schemas, ErrorHandler& handler)
{
    // The loan outlives the parser, which is a temporary, so the set goes back only when no parser
    // uses its grammars. Warnings about the schemas do not prevent validation; an error does.
    const SchemaSet::Loan set = SchemaSet::borrow(schemas);
    set->reportProblems(handler);
    if (set->isSound())
        ValidatingParser(source, *set, handler).run();
}

std::unique_ptr<DOMDocument> buildTree(const InputSource& source, ErrorHandler& handler)
{
    TreeParser parser(source, handler);
    parser.run();
    return std::unique_ptr<DOMDocument>(parser.adoptDocument());
}

RootElement peekRootElement(const std::string& path)
try {
    const XercesShare share;
    // HandlerBase throws on a fatal error. This one swallows it, so a malformed file gives
    // whatever root was found, perhaps an empty one.
    struct : HandlerBase {
        void fatalError(const SAXParseException&) override {}
    } silence;
    return RootParser(FileSource(path, u"file"), silence).run();
} catch (const std::system_error& error) {
    // A missing file gives an empty root, as does a path that runs through a plain file, such as
    // a.xml/b.
    if (error.code() == std::errc::no_such_file_or_directory || error.code() == std::errc::not_a_directory)
        return {};
    KORVEL_THROW(IOError, L"Couldn't read '", Utilities::StringHelper::utf8ToWString(path.c_str()), L"': ",
                 Utilities::StringHelper::stringToWstring(error.what()), L".");
}

} // namespace Quarn::XML
