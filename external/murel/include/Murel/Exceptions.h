#pragma once

#include <Murel/Export.h>

#include <string>

namespace Murel::Exceptions {

/// The root of Murel's exceptions. It is not a std::exception: catch it by its own name.
class MUREL_API BaseException {
public:
    /// The file's name is not copied: pass __FILE__.
    BaseException(std::wstring message, const char* file, unsigned long long line);
    BaseException(const BaseException& other) = default;
    BaseException& operator=(const BaseException& other) = default;
    virtual ~BaseException();

    /// What went wrong.
    const wchar_t* message() const;

    /// The place in the source that raised it.
    const char* file() const;
    unsigned long long line() const;

private:
    std::wstring m_message;
    const char* m_file;
    unsigned long long m_line;
};

/// Memory is exhausted.
class MUREL_API BadAlloc : public BaseException {
public:
    using BaseException::BaseException;
};

/// A file or a dictionary is malformed, or holds something that Murel cannot represent.
class MUREL_API InvalidFormat : public BaseException {
public:
    using BaseException::BaseException;
};

/// An argument is out of range.
class MUREL_API InvalidValue : public BaseException {
public:
    using BaseException::BaseException;
};

/// The operating system refused a request.
class MUREL_API SystemError : public BaseException {
public:
    using BaseException::BaseException;
};

} // namespace Murel::Exceptions
