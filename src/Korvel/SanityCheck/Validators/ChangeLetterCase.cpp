#include "ChangeLetterCase.h"

#include <Korvel/Log.h>
#include <Korvel/Types/UUID.h>
#include <Quarn/DataIO/Paths.h>
#include <Quarn/Utilities/StringHelper.h>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>

namespace Korvel::SanityCheck::Validators {

namespace fs = boost::filesystem;

namespace {

/// Returns 0 or an error number, which is EEXIST if the new name is taken.
int renameExclusively(const fs::path& from, const fs::path& to)
{
#ifdef __APPLE__
    const int result = ::renamex_np(from.c_str(), to.c_str(), RENAME_EXCL);
#else
    const int result = ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
#endif
    if (result == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return errno;

    // NFS and some other file systems cannot do it in one step.
    if (struct stat status{}; ::lstat(to.c_str(), &status) == 0)
        return EEXIST;
    return errno == ENOENT && std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

fs::path unusedName()
{
    const auto id = Types::UUID::createUnique();
    return Quarn::DataIO::toPath(Quarn::Utilities::StringHelper::encodeHex(id.rawBuffer(), id.rawBufferSize()));
}

} // namespace

bool changeLetterCase(const fs::path& from, const fs::path& to)
{
    if (const int error = renameExclusively(from, to); error != EEXIST)
        return error == 0;

    // Where case is ignored, it is the file itself that has the new name. Then that name is free once it steps aside.
    const fs::path aside = from.parent_path() / unusedName();
    if (renameExclusively(from, aside) != 0)
        return false;
    if (renameExclusively(aside, to) == 0)
        return true;
    if (renameExclusively(aside, from) != 0)
        KORVEL_LOG(ERROR, L"Failed to give '", Quarn::DataIO::toWide(aside), L"' its name '",
                   Quarn::DataIO::toWide(from), L"' back.");
    return false;
}

} // namespace Korvel::SanityCheck::Validators
