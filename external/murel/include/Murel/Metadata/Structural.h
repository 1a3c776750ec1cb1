#pragma once

#include <Murel/Metadata/PartitionMetadata.h>
#include <Murel/Types/Numbers.h>

#include <cstddef>
#include <optional>
#include <vector>

/// Views on the sets that lead from the preface to the essence descriptor.
///
/// An absent property, and a reference whose target is missing or of another class, is null or empty. A value that is
/// too short for its type throws InvalidFormat.
namespace Murel::Metadata::Structural {

class MUREL_API SourceClip : public MetadataSet {
public:
    using MetadataSet::MetadataSet;

    std::optional<Types::UMID> sourcePackageID() const;
};

class MUREL_API Sequence : public MetadataSet {
public:
    using MetadataSet::MetadataSet;

    std::size_t structuralComponentsCount() const;
    const MetadataSet* structuralComponent(std::size_t index) const;
};

class MUREL_API Track : public MetadataSet {
public:
    using MetadataSet::MetadataSet;

    const Sequence* sequence() const;
    std::optional<Types::Rational> editRate() const;
    std::optional<Types::UInt32> trackID() const;
};

class MUREL_API MultipleDescriptor : public MetadataSet {
public:
    using MetadataSet::MetadataSet;
};

class MUREL_API GenericPackage : public MetadataSet {
public:
    using MetadataSet::MetadataSet;

    std::optional<Types::UMID> packageUID() const;
};

class MUREL_API MaterialPackage : public GenericPackage {
public:
    using GenericPackage::GenericPackage;
};

class MUREL_API SourcePackage : public GenericPackage {
public:
    using GenericPackage::GenericPackage;

    const MetadataSet* descriptor() const;
};

class MUREL_API ContentStorage : public MetadataSet {
public:
    using MetadataSet::MetadataSet;

    std::size_t packagesCount() const;
    const GenericPackage* package(std::size_t index) const;
};

class MUREL_API Preface : public MetadataSet {
public:
    using MetadataSet::MetadataSet;

    const GenericPackage* primaryPackage() const;
    const ContentStorage* contentStorage() const;
};

struct MUREL_API StructuralMetadataULs {
    static constexpr Types::UL packageUID() { return {0x060e2b34'01010101, 0x01011510'00000000}; }
};

MUREL_API const Preface* findPreface(const PartitionMetadata& metadata);

/// Appends the package's picture, sound and data tracks; timecode and descriptive tracks do not count.
MUREL_API void getAllEssenceTracks(const GenericPackage& package, std::vector<const Track*>& tracks);

/// The length of the first essence track over its edit rate; a timecode track would give a rounded one.
///
/// Throws InvalidFormat for a missing or negative length, a rate that is not positive, and a result beyond 64 bits.
MUREL_API Templates::Rational<long long> packageDurationInSeconds(const GenericPackage& package);

} // namespace Murel::Metadata::Structural
