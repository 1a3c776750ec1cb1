#include "Reference.h"

#include "Files.h"

#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace Testing {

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
        for (std::string name; std::getline(names, name, '\t');)
            std::getline(cells, row[name], '\t');
    }
    if (rows.empty())
        throw std::runtime_error("No rows in " + subfolder + "/expected.tsv");
    return rows;
}

} // namespace Testing
