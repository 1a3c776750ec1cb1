#pragma once

#include <Korvel/Core/KorvelPtr.h>
#include <Korvel/Metadata/Visitors/XMLLoadingVisitor.h>

namespace Korvel::Metadata {

/// While one lives, its thread makes objects without drawing random Ids, which costs a system call each.
class WithoutFreshIds {
public:
    WithoutFreshIds() { ++s_count; }
    ~WithoutFreshIds() { --s_count; }

    static bool isActive() { return s_count > 0; }

private:
    static inline thread_local unsigned s_count = 0;
};

/// A new object, made from the arguments and then read from the element.
template <typename Object, typename... Arguments>
Core::KorvelPtr<Object> readObject(const xercesc::DOMElement& element, const Arguments&... arguments)
{
    const Core::KorvelPtr<Object> object = [&] {
        const WithoutFreshIds becauseTheIdIsRead;
        return new Object(arguments...);
    }();
    Visitors::XMLLoadingVisitor visitor(element);
    object->accept(visitor);
    return object;
}

} // namespace Korvel::Metadata
