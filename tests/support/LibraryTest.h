#pragma once

#include <Korvel/Lifecycle.h>

#include <gtest/gtest.h>

namespace Testing {

/// A fixture that has the library started, from before the members of a derived fixture until after them.
class LibraryTest : public testing::Test {
protected:
    LibraryTest() { Korvel::initialize(); }
    ~LibraryTest() override { Korvel::uninitialize(); }
};

} // namespace Testing
