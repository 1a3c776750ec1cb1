// Touches each layer, and each dependency that the interface shows.

#include <Korvel/Korvel.h>

#include <log4cplus/nullappender.h>
#include <xercesc/util/XMLString.hpp>

#include <iostream>

namespace {

using namespace Korvel;

bool refusesAMissingDelivery()
{
    // Success means that the constructor throws NotFound. An exception of another type is not
    // caught here or in main, so it ends the program.
    try {
        const Delivery::BasicMapProfileLoader loader(L"no such delivery");
        return false;
    } catch (const Exceptions::NotFound&) {
        return true;
    }
}

bool writesADocument()
{
    Metadata::Visitors::XMLSerializationVisitor writer(L"AssetMap", Utilities::SchemaHelper::assetMap_writeSchemas());
    Metadata::AM::AssetMap().accept(writer);
    // The local name leaves out any namespace prefix, and compareString gives 0 for equal strings.
    return xercesc::XMLString::compareString(writer.document()->getDocumentElement()->getLocalName(), u"AssetMap") == 0;
}

bool editsAMarker()
{
    Metadata::CPL::Marker marker;
    marker.setAnnotation(L"old");
    *marker.annotation() = L"new";
    // Asks the marker again, so this holds only if the assignment above reached the marker's own
    // text and not a copy.
    return *marker.annotation() == Types::UserText(L"new");
}

// Must compile with nothing but Korvel's own header.
[[maybe_unused]] constexpr auto PATH_OF_A_XALAN_NODE = &Quarn::XML::XMLUtils::nodePathString<xalanc::XalanNode>;

bool reachesTheToolkit()
{
    using namespace Quarn::Utilities::StringHelper;
    // 48/2 must equal 24/1, and 6/-4 must become -3/2 with the sign on the numerator. The 45
    // characters fit "urn:uuid:" (9) and a hyphenated UUID (36).
    return fromString<Types::Rational, wchar_t>(L"48/2") == Types::Rational(24, 1) &&
           Quarn::Basic::stringToEnum<Metadata::CPL::MarkerLabel>(L"FFOC") == Metadata::CPL::MarkerLabel::FFOC &&
           Murel::Templates::Rational<int>(6, -4).numerator() == -3 && fromString<bool, char16_t>(u"true") &&
           toString<wchar_t>(Types::UUID()).size() == 45 && resource_IDR_MXF_REGXML_BIN_len > 0;
}

} // namespace

int main()
{
    initializeWithLogger(log4cplus::SharedAppenderPtr(new log4cplus::NullAppender));
    // The first check that gives false skips the rest, but uninitialize still runs.
    const bool works = refusesAMissingDelivery() && writesADocument() && editsAMarker() && reachesTheToolkit();
    uninitialize();
    std::cout << (works ? "The installed library works.\n" : "The installed library does not work.\n");
    return works ? 0 : 1;
}
