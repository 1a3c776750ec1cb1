/*
 * Pairs a content version's identifier with a human-readable label, both held directly as members
 * without a separate Impl.
 */
#include <Korvel/Metadata/CPL/ContentVersion.h>

#include <Korvel/Metadata/Visitors/IMFObjectVisitor.h>

namespace Korvel::Metadata::CPL {

// The second empty literal converts to a temporary UserText, which lasts until the delegated
// constructor has initialised m_labelText from it.
ContentVersion::ContentVersion() : ContentVersion(L"", L"") {}

ContentVersion::ContentVersion(const wchar_t* id, const Types::UserText& labelText) : m_id(id), m_labelText(labelText)
{}

void ContentVersion::accept(Visitors::IMFObjectConstVisitor& visitor) const { visitor.visit(*this); }
void ContentVersion::accept(Visitors::IMFObjectVisitor& visitor) { visitor.visit(*this); }

const wchar_t* ContentVersion::id() const { return m_id.c_str(); }
void ContentVersion::setId(const wchar_t* id) { m_id = id; }

const Types::UserText& ContentVersion::labelText() const { return m_labelText; }
// Edits made through this reference change the stored label directly, with no call to setLabelText
// needed.
Types::UserText& ContentVersion::labelText() { return m_labelText; }
void ContentVersion::setLabelText(const Types::UserText& labelText) { m_labelText = labelText; }

} // namespace Korvel::Metadata::CPL
