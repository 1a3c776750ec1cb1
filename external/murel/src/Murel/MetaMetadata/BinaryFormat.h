#pragma once

#include <cstdint>
#include <string_view>

// A compiled dictionary is the signature and then rows, each a Row byte and the fields listed beside it.
//
// A number is 2 bytes, big-endian. A text is its length as a number, then its bytes. A label is 16 bytes. A name is a
// namespace and a symbol's text. A row refers to an earlier namespace, type or class by a number that counts the rows
// of that kind from 1, so definitions cannot form a cycle; 0 stands for none.

namespace Murel::MetaMetadata {

constexpr std::string_view SIGNATURE = "Murel dictionary 1\n";

enum class Row : std::uint8_t {
    NAMESPACE, // URI
    TYPE,      // name, Form as a number, size, item type
    VALUE,     // number, symbol; belongs to the last type
    MEMBER,    // symbol, type; belongs to the last type
    CLASS,     // label, name, parent class
    PROPERTY,  // label, name, type
    END,
};

/// How a value is laid out in a file and written as RegXML. The dictionary's table describes each.
enum class Form : std::uint16_t {
    UNSIGNED,
    SIGNED,
    BOOLEAN,
    ENUMERATION,
    RATIONAL,
    UUID,
    AUID,
    UMID,
    BYTES,
    DATE,
    TIME,
    TIMESTAMP,
    ASCII,
    UTF8,
    UTF16,
    RECORD,
    ARRAY,
    BATCH,
    REFERENCE,
    UNSUPPORTED,
};

/// Whether a type of this form can be read with such a size, and with or without an item type.
constexpr bool isComplete(Form form, unsigned size, bool hasItem)
{
    if (form == Form::UNSIGNED || form == Form::SIGNED || form == Form::ENUMERATION)
        return size >= 1 && size <= 8 && !hasItem;
    if (form == Form::ARRAY)
        return size >= 1 && hasItem;
    return form <= Form::UNSUPPORTED && size == 0 && hasItem == (form == Form::BATCH);
}

} // namespace Murel::MetaMetadata
