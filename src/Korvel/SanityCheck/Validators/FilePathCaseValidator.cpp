/*
 * Finds files whose names differ from the Asset Map's entries in letter case alone, and renames
 * them to match. The constructor stores the folder and the document; check parses the document and
 * fills the list of mismatches, which the texts, offendingPath and fix then read. Before check
 * that list is empty, so fix renames nothing.
 */
#include <Korvel/SanityCheck/Validators/FilePathCaseValidator.h>

#include "CaseMismatches.h"
#include "ChangeLetterCase.h"
#include "ParseLeniently.h"

#include <Korvel/Log.h>
#include <Korvel/Metadata/Visitors/XMLLoadingVisitor.h>
#include <Korvel/Throw.h>
#include <Quarn/DataIO/Paths.h>

#include <exception>

namespace Korvel::SanityCheck::Validators {

using Quarn::DataIO::BufferHolder;
using Quarn::DataIO::toPath;

namespace {

constexpr const wchar_t* NOT_CHECKED = L"FilePathCase failure detection hasn't occurred yet.";

/// False if the bytes are no Asset Map.
bool read(const BufferHolder& bytes, Metadata::AM::AssetMap& assetMap)
{
    // Null covers both broken XML and a different root element, so a document of another kind ends
    // here quietly.
    const auto document = parseLeniently(bytes, L"AssetMap", L"FilePathCaseValidator");
    if (!document)
        return false;
    try {
        Metadata::Visitors::XMLLoadingVisitor visitor(*document->getDocumentElement());
        assetMap.accept(visitor);
        return true;
    } catch (const std::bad_alloc&) {
        throw; // or a repair would be missed
    } catch (const std::exception&) {
        // A root named AssetMap with contents that cannot be loaded counts as no Asset Map, so the
        // failure does not reach the caller of check.
        KORVEL_LOG(WARN,
                   L"Failed to load AssetMap contents for validation in FilePathCaseValidator. Skipping validation.");
        return false;
    }
}

} // namespace

struct FilePathCaseValidator::Impl {
    boost::filesystem::path m_folder;
    BufferHolder m_document;
    bool m_checked = false;
    CaseMismatches m_mismatches;
    // Owns the text that failureMessage returns a pointer to, which therefore holds only until the
    // next call composes it anew.
    std::wstring m_message;
};

FilePathCaseValidator::FilePathCaseValidator(const wchar_t* folder, const BufferHolder& document)
    : m_impl(new Impl{toPath(requireText(folder)), document})
{}

FilePathCaseValidator::~FilePathCaseValidator() = default;

// The base passes itself on as a FilePathCaseValidationFailure, so visitors need no overload for
// the validator.
void FilePathCaseValidator::accept(Visitors::ValidationFailureConstVisitor& visitor) const
{
    FilePathCaseValidationFailure::accept(visitor);
}

void FilePathCaseValidator::accept(Visitors::ValidationFailureVisitor& visitor)
{
    FilePathCaseValidationFailure::accept(visitor);
}

const wchar_t* FilePathCaseValidator::failureMessage() const
{
    // The list is empty both before check and after a check that found nothing; m_checked tells
    // the two apart.
    if (m_impl->m_mismatches.empty())
        return m_impl->m_checked ? L"No FilePathCase failure detected." : NOT_CHECKED;
    m_impl->m_message = Quarn::compose(L"Detected case ", offendingPathCount(),
                                       L" case mismatches while parsing AssetMap entries. For more details, use "
                                       L"FilePathCaseValidationFailure::offendingPath.");
    return m_impl->m_message.c_str();
}

const wchar_t* FilePathCaseValidator::fixDescription() const
{
    if (m_impl->m_mismatches.empty())
        return m_impl->m_checked ? L"No FilePathCase fix will be performed." : NOT_CHECKED;
    return L"In order to properly fix the delivery and maintain unicity of the affected AssetMap assets, the Korvel "
           L"will attempt to rename the existent files to the expected name as listed in the AssetMap.";
}

std::size_t FilePathCaseValidator::offendingPathCount() const { return m_impl->m_mismatches.size(); }

const FilePathCaseValidator::PathMismatch& FilePathCaseValidator::offendingPath(std::size_t index) const
{
    KORVEL_ENFORCE(IndexOutOfBounds, index < offendingPathCount(), "index < m_impl -> m_mismataches.size ()",
                   L"Requested offendingPath index out of bounds.");
    return m_impl->m_mismatches[index];
}

// Changes names on disk and returns the document as it was, since the files follow the Asset Map.
// A failed rename does not stop the others: if VIDEO.mxf and Video.mxf both stand for a missing
// video.mxf, the first takes the name and the second keeps its own, with a warning. The list stays
// as it is until check runs again.
BufferHolder FilePathCaseValidator::fix()
{
    for (const auto& [existent, expected] : m_impl->m_mismatches) {
        if (!changeLetterCase(m_impl->m_folder / toPath(existent.c_str()), m_impl->m_folder / toPath(expected.c_str())))
            KORVEL_LOG(WARN, L"Failed to rename '", existent.c_str(), L"' to '", expected.c_str(),
                       L"' as defined in the AssetMap. Cannot perform automatic fix.");
    }
    return m_impl->m_document;
}

bool FilePathCaseValidator::check()
{
    // Set even if the document turns out to be no Asset Map; the texts then say that no failure
    // was detected.
    m_impl->m_checked = true;
    if (Metadata::AM::AssetMap assetMap; read(m_impl->m_document, assetMap))
        m_impl->m_mismatches = findCaseMismatches(m_impl->m_folder, assetMap);
    return !m_impl->m_mismatches.empty();
}

std::shared_ptr<Validator> FilePathCaseValidatorFactory::createValidator(const wchar_t* folder,
                                                                         const BufferHolder& document) const
{
    return std::make_shared<FilePathCaseValidator>(folder, document);
}

} // namespace Korvel::SanityCheck::Validators
