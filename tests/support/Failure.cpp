/*
 * Turns a thrown Korvel exception into one line of text that a test can compare.
 */
#include "Failure.h"

#include <Korvel/Exceptions.h>
#include <Quarn/Utilities/StringHelper.h>

#include <boost/core/demangle.hpp>

#include <typeinfo>

namespace Testing {

std::string failureOf(const std::function<void()>& action)
{
    try {
        action();
        return {};
    } catch (const Korvel::Exceptions::KorvelException& error) {
        const std::string type = boost::core::demangle(typeid(error).name());
        // Without a colon, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
        return type.substr(type.rfind(':') + 1) + ": " +
               Quarn::Utilities::StringHelper::wcstringToUTF8(error.message());
    }
}

} // namespace Testing
