#include <Quarn/DataIO/Paths.h>

#include <Korvel/Throw.h>
#include <Quarn/Utilities/StringHelper.h>
#include <Quarn/Utilities/Unicode.h>

#include <algorithm>

namespace Quarn::DataIO {

boost::filesystem::path toPath(const std::wstring& text)
{
    if (!std::all_of(text.begin(), text.end(), isScalarValue))
        KORVEL_THROW(InvalidValue, L"A path holds a value that is no Unicode character.");
    return Utilities::StringHelper::wcstringToUTF8(text.c_str());
}

std::wstring toWide(const boost::filesystem::path& path)
{
    return Utilities::StringHelper::utf8ToWString(path.c_str());
}

} // namespace Quarn::DataIO
