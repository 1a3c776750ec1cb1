// CompileDictionary <table> <file to write>
//
// Checks the table and writes it in the form that BinaryFormat.h describes.

#include <Murel/MetaMetadata/BinaryFormat.h>

#include <charconv>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

using namespace Murel::MetaMetadata;

const std::map<std::string, Form> FORMS = {{"unsigned", Form::UNSIGNED},   {"signed", Form::SIGNED},
                                           {"boolean", Form::BOOLEAN},     {"enumeration", Form::ENUMERATION},
                                           {"rational", Form::RATIONAL},   {"uuid", Form::UUID},
                                           {"auid", Form::AUID},           {"umid", Form::UMID},
                                           {"bytes", Form::BYTES},         {"date", Form::DATE},
                                           {"time", Form::TIME},           {"timestamp", Form::TIMESTAMP},
                                           {"ascii", Form::ASCII},         {"utf8", Form::UTF8},
                                           {"utf16", Form::UTF16},         {"record", Form::RECORD},
                                           {"array", Form::ARRAY},         {"batch", Form::BATCH},
                                           {"reference", Form::REFERENCE}, {"unsupported", Form::UNSUPPORTED}};

// The message is built before the call whether or not the check fails, so it must be valid to
// build in both cases.
void require(bool condition, const std::string& problem)
{
    if (!condition)
        throw std::runtime_error(problem);
}

// The whole text must be one number: the end pointer rejects "12x", and from_chars itself rejects
// an empty text or 65536 for a std::uint16_t.
template <typename T>
T parse(std::string_view digits, int base)
{
    T value{};
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    require(result.ec == std::errc() && result.ptr == digits.data() + digits.size(),
            '\'' + std::string(digits) + "' is not a number in range");
    return value;
}

/// The names of one kind of row, numbered from 1.
class Names {
public:
    // Counting from 1 leaves 0 free to mean "none" where a row stores an item type or a parent
    // class.
    void add(const std::string& name) { alias(name, ++m_count); }

    // Gives a further name to an existing number without advancing the count, so the numbering of
    // later rows does not shift.
    void alias(const std::string& name, std::uint16_t number)
    {
        require(m_numbers.emplace(name, number).second, "'" + name + "' is defined twice");
    }

    // Finds only names that earlier rows added, so rows cannot refer forward. The check comes
    // before at(), whose std::out_of_range would slip past the handler in compile() and lose the
    // line number.
    std::uint16_t operator[](const std::string& name) const
    {
        require(m_numbers.contains(name), "'" + name + "' is not defined above");
        return m_numbers.at(name);
    }

private:
    std::map<std::string, std::uint16_t> m_numbers;
    std::uint16_t m_count = 0;
};

class Compiler {
public:
    void compileLine(const std::string& line)
    {
        // A fresh stream also drops the end-of-file and failure flags that the previous row left.
        m_words = std::istringstream(line);
        if (atEnd() || m_words.peek() == '#')
            return;

        static const std::map<std::string, void (Compiler::*)()> ROWS = {
            {"namespace", &Compiler::namespaceRow}, {"type", &Compiler::typeRow},     {"alias", &Compiler::aliasRow},
            {"value", &Compiler::valueRow},         {"member", &Compiler::memberRow}, {"class", &Compiler::classRow},
            {"property", &Compiler::propertyRow}};
        const std::string kind = word();
        require(ROWS.contains(kind), "'" + kind + "' is not a kind of row");
        (this->*ROWS.at(kind))();
        // Each handler takes only the words it knows, so whatever is left over is a mistake in the
        // row.
        require(atEnd(), "the row has too many words");
    }

    std::string finish()
    {
        put(Row::END);
        return m_bytes;
    }

private:
    void namespaceRow()
    {
        // The prefix itself is not written; later rows store its number, which follows from the
        // order of the namespace rows.
        m_namespaces.add(word());
        put(Row::NAMESPACE);
        putText(word());
    }

    void typeRow()
    {
        put(Row::TYPE);
        const std::string symbol = putName();
        const std::string form = word();
        require(FORMS.contains(form), "'" + form + "' is not a form");
        m_lastForm = FORMS.at(form);
        // The table gives the item before the size, but the bytes hold the size first. Other forms
        // read no item and store 0.
        const std::uint16_t item = m_lastForm == Form::ARRAY || m_lastForm == Form::BATCH ? m_types[word()] : 0;
        const std::uint16_t size = atEnd() ? 0 : parse<std::uint16_t>(word(), 10);
        require(isComplete(m_lastForm, size, item != 0), "the size does not suit the form");
        putNumber(static_cast<std::uint16_t>(m_lastForm));
        putNumber(size);
        putNumber(item);
        // Added last, so a type cannot name itself as its item.
        m_types.add(symbol);
    }

    // Writes no bytes: rows that use the alias store the number of its target, which must already
    // be defined.
    void aliasRow()
    {
        const std::string symbol = word();
        m_types.alias(symbol, m_types[word()]);
    }

    void valueRow()
    {
        // Only type rows change the last form, so blank lines and comments may stand between an
        // enumeration and its values.
        require(m_lastForm == Form::ENUMERATION, "a value must follow an enumeration");
        put(Row::VALUE);
        putNumber(parse<std::uint16_t>(word(), 10));
        putText(word());
    }

    void memberRow()
    {
        require(m_lastForm == Form::RECORD, "a member must follow a record");
        put(Row::MEMBER);
        putText(word());
        putNumber(m_types[word()]);
    }

    void classRow()
    {
        put(Row::CLASS);
        // Writes the label as well as checking it. The comparison is with the text, so the prefix
        // must be in lower case.
        require(putLabel().starts_with("060e2b34.027f"), "a class's label must start with 060e2b34.027f");
        const std::string symbol = putName();
        // The parent is looked up before the class is added, which rules out a class that is its
        // own ancestor.
        putNumber(atEnd() ? 0 : m_classes[word()]);
        m_classes.add(symbol);
    }

    void propertyRow()
    {
        put(Row::PROPERTY);
        putLabel();
        // The returned symbol is dropped because no row refers to a property by name; only its
        // label has to be unique.
        putName();
        putNumber(m_types[word()]);
    }

    bool atEnd() { return (m_words >> std::ws).eof(); }

    std::string word()
    {
        std::string word;
        require(static_cast<bool>(m_words >> word), "the row has too few words");
        return word;
    }

    std::string putLabel()
    {
        const std::string label = word();
        // Four groups of eight hex digits and three dots make 35 characters.
        require(label.size() == 35 && label[8] == '.' && label[17] == '.' && label[26] == '.',
                "'" + label + "' is not a label");
        std::string bytes;
        // The term index / 4 steps over the dots: byte 3 starts at character 6, byte 4 at 9 and
        // byte 15 at 33.
        for (std::size_t index = 0; index < 16; ++index)
            bytes += parse<std::uint8_t>(label.substr(2 * index + index / 4, 2), 16);
        m_bytes += bytes;
        // The eighth byte is removed only after the full label has been written. Classes and
        // properties share this set, so neither can reuse the other's label.
        require(m_labels.insert(bytes.erase(7, 1)).second, "the label is in use, perhaps with another version byte");
        return label;
    }

    /// Returns the symbol.
    std::string putName()
    {
        const std::string name = word();
        const std::size_t colon = name.find(':');
        require(colon != std::string::npos, "'" + name + "' has no prefix");
        const std::string symbol = name.substr(colon + 1);
        putNumber(m_namespaces[name.substr(0, colon)]);
        putText(symbol);
        return symbol;
    }

    void putText(const std::string& text)
    {
        putNumber(text.size());
        m_bytes += text;
    }

    // High byte first: 258 becomes the bytes 1 and 2.
    void putNumber(std::uint16_t number) { m_bytes += {static_cast<char>(number >> 8), static_cast<char>(number)}; }
    void put(Row row) { m_bytes += static_cast<char>(row); }

    std::istringstream m_words;
    std::string m_bytes{SIGNATURE};
    Names m_namespaces;
    Names m_types;
    Names m_classes;
    std::set<std::string> m_labels;
    // This starting form makes a value or member row fail when no type row precedes it.
    Form m_lastForm = Form::UNSUPPORTED;
};

std::string compile(const std::string& path)
{
    std::ifstream table(path);
    Compiler compiler;
    std::string line;
    // Counts blank lines and comments too, so the number in an error matches the table.
    for (int number = 1; std::getline(table, line); ++number) {
        try {
            compiler.compileLine(line);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(path + ":" + std::to_string(number) + ": error: " + error.what());
        }
    }
    // A table that could not be opened also ends up here, since the loop then stops without
    // reaching the end of the file.
    require(table.eof(), "Failed to read " + path);
    return compiler.finish();
}

} // namespace

int main(int argc, char** argv)
{
    try {
        require(argc == 3, "Usage: CompileDictionary <table> <file to write>");
        // Compiles everything before the output is opened, so an error in the table leaves an
        // existing file untouched.
        const std::string bytes = compile(argv[1]);
        // The flush brings out write errors that would otherwise surface only in the destructor,
        // which cannot report them.
        require(std::ofstream(argv[2], std::ios::binary).write(bytes.data(), bytes.size()).flush().good(),
                std::string("Failed to write ") + argv[2]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
