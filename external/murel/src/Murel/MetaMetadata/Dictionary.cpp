/*
 * Starts with an empty set of definitions, so lookups work before loading; setDefinitions()
 * replaces the whole set at once.
 */
#include <Murel/MetaMetadata/Dictionary.h>

#include <Murel/MetaMetadata/Definitions.h>

namespace Murel::MetaMetadata {

Dictionary::Dictionary() : m_definitions(std::make_unique<Definitions>()) {}
Dictionary::~Dictionary() = default;

void Dictionary::setDefinitions(std::unique_ptr<const Definitions> definitions)
{
    m_definitions = std::move(definitions);
}

} // namespace Murel::MetaMetadata
