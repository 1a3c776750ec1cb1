/*
 * Gives typed access to the packages, tracks and clips that metadata sets describe. Accessors look
 * a property up by its dictionary symbol and, where it is a reference, follow it through the set's
 * store and check the target's view class. A missing property or an unsuitable target comes out as
 * null, an empty optional or a count of 0. packageDurationInSeconds() builds on these, but throws
 * when what it needs is absent.
 */
#include <Murel/Metadata/Structural.h>

#include <Murel/Metadata/SetStore.h>
#include <Murel/Throw.h>

namespace Murel::Metadata::Structural {

namespace {

// Null covers three cases: no such property, no set with that InstanceID, or a target of another
// view class. dynamic_cast passes a null from follow() on.
template <typename View = MetadataSet>
const View* targetOf(const MetadataSet& set, std::string_view property)
{
    auto reference = set.content().find(property);
    return reference ? dynamic_cast<const View*>(set.content().m_store.follow(*reference)) : nullptr;
}

std::size_t countOf(const MetadataSet& set, std::string_view property)
{
    auto references = set.content().find(property);
    return references ? DataIO::Batch(*references).count() : 0;
}

// The index counts the references in the batch, including those that do not resolve, so it must
// stay below what countOf() gives for the same property.
template <typename View = MetadataSet>
const View* targetOf(const MetadataSet& set, std::string_view property, std::size_t index)
{
    auto references = set.content().find(property);
    if (!references)
        return nullptr;
    auto reference = DataIO::Batch(*references).item(index);
    return dynamic_cast<const View*>(set.content().m_store.follow(reference));
}

// The UMID copies its bytes, so the result does not depend on the store.
std::optional<Types::UMID> umidOf(const MetadataSet& set, std::string_view property)
{
    if (auto value = set.content().find(property))
        return Types::UMID(value->bytes(Types::UMID::SIZE).data());
    return std::nullopt;
}

// Compares only the first four bytes of the label's second half, so labels that differ after them
// count alike. The segment may be of any class, as long as it has the property.
bool holdsEssence(const Track& track)
{
    constexpr std::uint64_t ESSENCE_KINDS = 0x01030202;
    const MetadataSet* segment = targetOf(track, "TrackSegment");
    auto definition = segment ? segment->content().find("ComponentDataDefinition") : std::nullopt;
    return definition && definition->label().low() >> 32 == ESSENCE_KINDS;
}

} // namespace

std::optional<Types::UMID> SourceClip::sourcePackageID() const { return umidOf(*this, "SourcePackageID"); }

std::size_t Sequence::structuralComponentsCount() const { return countOf(*this, "ComponentObjects"); }

const MetadataSet* Sequence::structuralComponent(std::size_t index) const
{
    return targetOf(*this, "ComponentObjects", index);
}

const Sequence* Track::sequence() const { return targetOf<Sequence>(*this, "TrackSegment"); }

std::optional<Types::Rational> Track::editRate() const
{
    // Braces fix the order of the reads: numerator first, then denominator.
    if (auto value = content().find("EditRate"))
        return Types::Rational{value->integer<std::int32_t>(), value->integer<std::int32_t>()};
    return std::nullopt;
}

std::optional<Types::UInt32> Track::trackID() const
{
    if (auto value = content().find("TrackID"))
        return Types::UInt32(value->integer<std::uint32_t>());
    return std::nullopt;
}

std::optional<Types::UMID> GenericPackage::packageUID() const { return umidOf(*this, "PackageID"); }

const MetadataSet* SourcePackage::descriptor() const
{
    // A set of an unknown class may well be a descriptor; whoever writes it out reports the class.
    const MetadataSet* set = targetOf(*this, "EssenceDescription");
    return set && (!set->content().m_class || set->content().isA("EssenceDescriptor")) ? set : nullptr;
}

std::size_t ContentStorage::packagesCount() const { return countOf(*this, "Packages"); }

const GenericPackage* ContentStorage::package(std::size_t index) const
{
    return targetOf<GenericPackage>(*this, "Packages", index);
}

const GenericPackage* Preface::primaryPackage() const { return targetOf<GenericPackage>(*this, "PrimaryPackage"); }
const ContentStorage* Preface::contentStorage() const
{
    return targetOf<ContentStorage>(*this, "ContentStorageObject");
}

const Preface* findPreface(const PartitionMetadata& metadata)
{
    // Sets are searched in the order they were added, so the first Preface wins.
    for (const auto& set : metadata.store().sets()) {
        if (const auto* preface = dynamic_cast<const Preface*>(set.get()))
            return preface;
    }
    return nullptr;
}

// Appends to the vector without clearing it, in the order of the package's references. Those that
// lead to no track are passed over.
void getAllEssenceTracks(const GenericPackage& package, std::vector<const Track*>& tracks)
{
    const std::size_t count = countOf(package, "PackageTracks");
    for (std::size_t index = 0; index < count; ++index) {
        if (const auto* track = targetOf<Track>(package, "PackageTracks", index); track && holdsEssence(*track))
            tracks.push_back(track);
    }
}

// Divides the first essence track's length by its edit rate. A length of 300 at 30000/1001 is
// first reduced to 1/100, then multiplied by 1001, which gives 1001/100 seconds.
Templates::Rational<long long> packageDurationInSeconds(const GenericPackage& package)
{
    std::vector<const Track*> tracks;
    getAllEssenceTracks(package, tracks);
    if (tracks.empty())
        MUREL_THROW(InvalidFormat, "The package at offset ", package.content().m_offset, " has no essence track.");
    const Track& track = *tracks.front();
    const std::uint64_t offset = track.content().m_offset;

    const auto editRate = track.editRate();
    // Positive terms also rule out a division by zero below.
    if (!editRate || !editRate->hasPositiveTerms())
        MUREL_THROW(InvalidFormat, "The track at offset ", offset, " has no positive edit rate.");
    // The target cannot be null here, because holdsEssence() accepted this track only after
    // reading its segment.
    auto lengthValue = targetOf(track, "TrackSegment")->content().find("ComponentLength");
    // A missing length becomes -1, so that one test catches both cases.
    const std::int64_t length = lengthValue ? lengthValue->integer<std::int64_t>() : -1;
    if (length < 0)
        MUREL_THROW(InvalidFormat, "The track at offset ", offset, " has a missing or negative length.");

    const Templates::Rational<int> rate = editRate->value();
    // Reducing before multiplying keeps the product small, so that the overflow check refuses
    // fewer lengths.
    const Templates::Rational<long long> reduced(length, rate.numerator());
    long long numerator = 0;
    if (__builtin_mul_overflow(reduced.numerator(), rate.denominator(), &numerator))
        MUREL_THROW(InvalidFormat, "The duration of the track at offset ", offset, " does not fit into 64 bits.");
    return {numerator, reduced.denominator()};
}

} // namespace Murel::Metadata::Structural
