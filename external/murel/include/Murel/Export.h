#pragma once

/// Marks what Murel exports from the shared library that holds it; everything else is hidden.
#define MUREL_API __attribute__((visibility("default")))
