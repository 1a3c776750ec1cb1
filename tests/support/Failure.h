#pragma once

#include <functional>
#include <string>

/// What a statement throws, as "InvalidValue: its message" in UTF-8; empty when it throws nothing.
#define FAILURE_OF(...) ::Testing::failureOf([&] { static_cast<void>(__VA_ARGS__); })

namespace Testing {

/// Catches only Korvel's exceptions, so that any other fails the test.
std::string failureOf(const std::function<void()>& action);

} // namespace Testing
