#pragma once

#include <functional>
#include <string>

namespace Testing {

using VariantVisitor = std::function<void(const std::string& change, const std::string& text)>;

/// Visits the documents that differ from this one in one small way: an element or an attribute that is dropped,
/// doubled, moved, added or given another value. Some are still valid.
void forEachVariant(const std::string& text, const VariantVisitor& visit);

} // namespace Testing
