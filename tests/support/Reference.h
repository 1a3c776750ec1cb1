#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

/// Opens a test that needs the reference data, and skips it when there is none.
#define SKIP_WITHOUT_REFERENCE_DATA()                                                                                  \
    if (::Testing::referenceFolder().empty())                                                                          \
    GTEST_SKIP() << "KORVEL_REFERENCE_DIR is not set"

namespace Testing {

/// The folder of real IMF material that KORVEL_REFERENCE_DIR names; empty when it is not set.
std::filesystem::path referenceFolder();

/// One line of a table, by column name.
using Row = std::map<std::string, std::string>;

/// The rows of the expected.tsv in a subfolder of the reference data. A table without rows is an error.
std::vector<Row> expectedRows(const std::string& subfolder);

/// Whether xmllint finds the file valid against the published schemas; its reasons go to the standard error.
/// It is an error if xmllint gives no verdict.
bool passesPublishedSchemas(const std::filesystem::path& file);

} // namespace Testing
