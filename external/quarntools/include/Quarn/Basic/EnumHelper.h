#pragma once

#include <Korvel/Exceptions.h>
#include <Quarn/Utilities/StringHelper.h>

#include <cwchar>
#include <map>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace Quarn::Basic {

/// The texts of an enumeration's values. The enumeration's header declares its table.
template <typename E>
struct KORVEL_API EnumToStringMap {
    static const std::map<E, const wchar_t*> s_instance;
};

/// The two ways in which a lookup fails, both InvalidValue.
template <typename E>
class EnumToStringInvalidValue {
public:
    [[noreturn]] static void invalid_value(const wchar_t* text)
    {
        fail(L"string '" + std::wstring(text ? text : L""), L"enumeration entry.");
    }

    [[noreturn]] static void invalid_wstring(E value)
    {
        fail(L"entry '" + std::to_wstring(static_cast<std::underlying_type_t<E>>(value)), L"string.");
    }

private:
    [[noreturn]] static void fail(const std::wstring& given, const wchar_t* wanted)
    {
        const std::wstring type = Utilities::StringHelper::utf8ToWString(typeid(E).name());
        const std::wstring message =
            L"Unknown enumeration " + given + L"' received for enum '" + type + L"', cannot convert to " + wanted;
        throw Korvel::Exceptions::InvalidValue(message.c_str(), __FILE__, __LINE__);
    }
};

/// Throws InvalidValue for a value that has no text.
template <typename E>
const wchar_t* enumToString(E value)
{
    const auto& table = EnumToStringMap<E>::s_instance;
    const auto entry = table.find(value);
    if (entry == table.end())
        EnumToStringInvalidValue<E>::invalid_wstring(value);
    return entry->second;
}

/// Throws InvalidValue unless the table has exactly this text.
template <typename E>
E stringToEnum(const wchar_t* text)
{
    for (const auto& [value, name] : EnumToStringMap<E>::s_instance) {
        if (text && std::wcscmp(name, text) == 0)
            return value;
    }
    EnumToStringInvalidValue<E>::invalid_value(text);
}

} // namespace Quarn::Basic
