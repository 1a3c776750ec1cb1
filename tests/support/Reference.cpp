/*
 * Gives tests their reference data and a schema verdict. The environment variable picks the
 * folder, from which both the table reader and the schema check build their paths. The check runs
 * xmllint as a child process and turns its exit code into a bool or an exception.
 */
#include "Reference.h"

#include "Files.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace Testing {

namespace {

/// Runs a program from the PATH. Returns its exit code, or -1 if it has none.
int run(std::vector<std::string> words)
{
    std::vector<char*> arguments;
    // The pointers refer into the strings of words, so that vector must stay unchanged until the
    // spawn.
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    int status = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0)
        return -1;
    // A child ended by a signal has no exit code and also gives -1.
    return waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

std::filesystem::path referenceFolder()
{
    const char* setting = std::getenv("KORVEL_REFERENCE_DIR");
    return setting ? setting : "";
}

std::vector<Row> expectedRows(const std::string& subfolder)
{
    std::istringstream table(readFile(referenceFolder() / subfolder / "expected.tsv"));
    std::string header;
    std::getline(table, header);

    std::vector<Row> rows;
    for (std::string line; std::getline(table, line);) {
        std::istringstream names(header);
        std::istringstream cells(line);
        Row& row = rows.emplace_back();
        // The header drives the loop: with columns a, b, c, the line "1, 2" in tabs still gets c,
        // as an empty string, and surplus cells are dropped.
        for (std::string name; std::getline(names, name, '\t');)
            std::getline(cells, row[name], '\t');
    }
    if (rows.empty())
        throw std::runtime_error("No rows in " + subfolder + "/expected.tsv");
    return rows;
}

bool passesPublishedSchemas(const std::filesystem::path& file)
{
    constexpr int LAST_VERDICT = 4; // higher codes are xmllint's own failures, such as a schema it cannot compile
    const int code = run({"xmllint", "--noout", "--nonet", "--schema", referenceFolder() / "schemas/all.xsd", file});
    // A missing file must throw here, since xmllint's code for it falls within the verdict range
    // and would read as invalid.
    if (code < 0 || code > LAST_VERDICT || !exists(file))
        throw std::runtime_error("xmllint gave no verdict on " + file.string());
    return code == 0;
}

} // namespace Testing
