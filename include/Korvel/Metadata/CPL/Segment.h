#pragma once

#include <Korvel/Core/KorvelPtr.h>
#include <Korvel/Metadata/CPL/Sequence.h>
#include <Korvel/Metadata/IdentifiableIMFObject.h>
#include <Korvel/Types/UserText.h>

#include <cstddef>
#include <memory>

namespace Korvel::Metadata::CPL {

/// The sequences that play at the same time: `Id`, the optional `Annotation`, and `SequenceList`.
class KORVEL_API Segment : public IdentifiableIMFObject {
public:
    Segment();
    ~Segment() override;

    void accept(Visitors::IMFObjectConstVisitor& visitor) const override;
    void accept(Visitors::IMFObjectVisitor& visitor) override;

    const Types::UserText* annotation() const;
    Types::UserText* annotation();
    void setAnnotation(const Types::UserText& annotation);
    void clearAnnotation();

    /// A marker sequence can only come first; appending one later is InvalidValue.
    std::size_t sequenceCount() const;
    const Sequence& sequence(std::size_t index) const;
    Sequence& sequence(std::size_t index);
    void appendSequence(Core::KorvelPtr<Sequence> sequence);
    void clearSequences();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Korvel::Metadata::CPL
