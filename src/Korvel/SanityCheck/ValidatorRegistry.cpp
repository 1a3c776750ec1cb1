/*
 * Keeps one process-wide list of validator factories. Null is refused before it is stored. The
 * list shares ownership but validatorFactoryAt hands out a bare pointer, which dangles after
 * clearValidatorFactories unless somebody else still holds the factory.
 */
#include <Korvel/SanityCheck/ValidatorRegistry.h>

#include <Korvel/ItemList.h>
#include <Korvel/Throw.h>

#include <utility>

namespace Korvel::SanityCheck {

namespace {

ItemList<std::shared_ptr<ValidatorFactory>> g_factories{L"ValidatorRegistry", L"factories"};

} // namespace

void ValidatorRegistry::registerValidatorFactory(std::shared_ptr<ValidatorFactory> factory)
{
    KORVEL_ENFORCE(InvalidValue, factory, "factory.get () != nullptr", L"Cannot register a nullptr ValidatorFactory.");
    g_factories.push_back(std::move(factory));
}

std::size_t ValidatorRegistry::validatorFactories() { return g_factories.size(); }
ValidatorFactory* ValidatorRegistry::validatorFactoryAt(std::size_t index) { return g_factories.at(index).get(); }
void ValidatorRegistry::clearValidatorFactories() { g_factories.clear(); }

} // namespace Korvel::SanityCheck
