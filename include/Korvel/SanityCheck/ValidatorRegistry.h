#pragma once

#include <Korvel/SanityCheck/ValidatorFactory.h>

#include <cstddef>
#include <memory>

namespace Korvel::SanityCheck {

/// The checks that a delivery's documents go through, in the order in which they run.
///
/// Korvel::initialize() registers the built-in ones and Korvel::uninitialize() removes all. There is no lock: change
/// the registry only while no delivery is being loaded.
class KORVEL_API ValidatorRegistry {
public:
    /// Appends the factory, even if it is there already. Throws InvalidValue for a null pointer.
    static void registerValidatorFactory(std::shared_ptr<ValidatorFactory> factory);

    /// The number of factories.
    static std::size_t validatorFactories();

    /// The registry keeps the factory. Throws IndexOutOfBounds.
    static ValidatorFactory* validatorFactoryAt(std::size_t index);

    static void clearValidatorFactories();
};

} // namespace Korvel::SanityCheck
