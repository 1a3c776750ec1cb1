#pragma once

#include <Korvel/Core/KorvelPtr.h>
#include <Korvel/Metadata/IdentifiableIMFObject.h>
#include <Korvel/Metadata/OPL/Macro.h>
#include <Korvel/Types/DateTime.h>
#include <Korvel/Types/UserText.h>

#include <cstddef>
#include <memory>

namespace Korvel::Metadata::OPL {

/// The Output Profile List of SMPTE ST 2067-100, which says how to turn a composition into a deliverable.
///
/// Its elements are `Id`, `IssueDate`, `CompositionPlaylistId` and `MacroList`, and the optional `Annotation`, `Issuer`
/// and `Creator`. Aliases are not kept.
class KORVEL_API OutputProfileList : public IdentifiableIMFObject {
public:
    OutputProfileList();
    OutputProfileList(const Types::DateTime& issueDate, const Types::UUID& compositionPlaylistId);

    /// Loads and validates a file. Throws IOError if that fails, and what XMLLoadingVisitor throws for its content.
    explicit OutputProfileList(const wchar_t* path);

    ~OutputProfileList() override;

    void accept(Visitors::IMFObjectConstVisitor& visitor) const override;
    void accept(Visitors::IMFObjectVisitor& visitor) override;

    const Types::UserText* annotation() const;
    Types::UserText* annotation();
    void setAnnotation(const Types::UserText& annotation);
    void clearAnnotation();

    const Types::DateTime& issueDate() const;
    Types::DateTime& issueDate();
    void setIssueDate(const Types::DateTime& issueDate);

    const Types::UserText* issuer() const;
    Types::UserText* issuer();
    void setIssuer(const Types::UserText& issuer);
    void clearIssuer();

    const Types::UserText* creator() const;
    Types::UserText* creator();
    void setCreator(const Types::UserText& creator);
    void clearCreator();

    const Types::UUID& compositionPlaylistId() const;
    void setCompositionPlaylistId(const Types::UUID& compositionPlaylistId);

    /// A list without a macro cannot be written.
    std::size_t macrosCount() const;
    const Macro& macro(std::size_t index) const;
    Macro& macro(std::size_t index);
    void appendMacro(Core::KorvelPtr<Macro> macro);
    void removeMacro(std::size_t index);
    void clearMacros();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Korvel::Metadata::OPL
