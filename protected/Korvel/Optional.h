#pragma once

#include <optional>

namespace Korvel {

/// An optional member as the interface hands it out: a pointer that is null when the member is absent.
template <typename T>
T* pointerTo(std::optional<T>& member)
{
    return member ? &*member : nullptr;
}

template <typename T>
const T* pointerTo(const std::optional<T>& member)
{
    return member ? &*member : nullptr;
}

} // namespace Korvel
