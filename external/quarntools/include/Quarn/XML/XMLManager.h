#pragma once

#include <Quarn/DataIO/BufferHolder.h>
#include <Quarn/XML/XMLSchemaDescriptor.h>

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/framework/XMLFormatter.hpp>
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/InputSource.hpp>

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <vector>

namespace Quarn {
class ISerializable;
}

namespace Quarn::XML {

/// Empty when a load failed. A document that XMLManager made may outlive Korvel::uninitialize().
using DOMDocument_ptr = std::shared_ptr<xercesc::DOMDocument>;

/// Loads, validates, saves and transforms XML. Different documents may be handled on different threads at once.
///
/// Every operation is InvalidState unless Korvel::initialize(), or the application itself, has initialised Xerces.
/// Loads and saves log the cause of a failure and report it by their result; only a lack of memory is thrown.
///
/// Nothing that a document or a schema names is ever opened: schemas come from the given set alone. A reference to an
/// external or a parameter entity is a parse error. So is passing one of the limits that keep a small document from
/// costing much, such as 256 levels or 1024 attributes; the log says which. Documents are saved in UTF-8.
class KORVEL_API XMLManager {
public:
    /// A document without a root element.
    static DOMDocument_ptr createDocument();

    /// Reports to the handler. Without one, logs the problems and throws ParseError if there was an error.
    static void validate(const xercesc::InputSource& source, const std::vector<XMLSchemaDescriptor>& schemas,
                         xercesc::ErrorHandler* errorHandler = nullptr);

    /// Throws ParseError for an invalid document, and Assertion for one that cannot be written.
    static void validate(const xercesc::DOMDocument& document, const std::vector<XMLSchemaDescriptor>& schemas);

    // Without schemas, a load only checks that the text is well-formed.

    static DOMDocument_ptr load(const xercesc::InputSource& source, const std::vector<XMLSchemaDescriptor>& schemas,
                                bool validate);
    static DOMDocument_ptr loadFromMemory(const unsigned char* data, std::size_t size,
                                          const std::vector<XMLSchemaDescriptor>& schemas);
    static DOMDocument_ptr loadFromFile(const wchar_t* path, const std::vector<XMLSchemaDescriptor>& schemas);

    static bool saveImpl(const xercesc::DOMDocument& document, xercesc::XMLFormatTarget* target, bool prettyPrint);

    /// Replaces the file in one step, keeping its permissions, and flushes it and its folder; a failure never leaves
    /// half a file. A symbolic link is followed. A device, a pipe, and an open file without a name are written in
    /// place.
    static bool saveToFile(const xercesc::DOMDocument& document, const wchar_t* path, bool prettyPrint);
    static bool saveToStream(const xercesc::DOMDocument& document, std::ostream& stream, bool prettyPrint);

    /// Empty after a failure.
    static DataIO::BufferHolder saveToBuffer(const xercesc::DOMDocument& document, bool prettyPrint);

    /// Writes the object, pretty-printed, as the content of a root element without a namespace.
    static bool serialize(const ISerializable& serializable, const wchar_t* rootName, std::ostream& stream);

    /// The same with the namespaces and prefixes that the schemas give the elements.
    static bool serialize(const ISerializable& serializable, const std::vector<XMLSchemaDescriptor>& schemas,
                          const wchar_t* rootName, std::ostream& stream);

    /// Applies the stylesheet to the document. The application must have initialised Xalan. Throws IOError.
    static DOMDocument_ptr xsltTransform(const unsigned char* xml, std::size_t xmlSize, const unsigned char* xsl,
                                         std::size_t xslSize);
};

} // namespace Quarn::XML
