#pragma once

#include <Korvel/Core/MallocAlloc.h>

#include <memory>

namespace Korvel::Exceptions {

/// The root of the library's exceptions. It is not a std::exception: catch it by its own name.
class KORVEL_API KorvelException {
public:
    KORVEL_DECLARE_DYNAMIC_ALLOCATION;

    explicit KorvelException(const wchar_t* message);
    explicit KorvelException(const char* message);
    KorvelException(const wchar_t* message, const char* file, unsigned long long line);
    KorvelException(const char* message, const char* file, unsigned long long line);
    KorvelException(const wchar_t* message, const char* condition, const char* file, unsigned long long line);
    KorvelException(const char* message, const char* condition, const char* file, unsigned long long line);
    KorvelException(const KorvelException& other);
    KorvelException& operator=(const KorvelException& other);
    virtual ~KorvelException();

    /// What went wrong.
    const wchar_t* message() const;

    /// The message, with the source file and line that raised it.
    const wchar_t* what() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

/// An internal step that cannot fail did fail.
class KORVEL_API Assertion : public KorvelException {
public:
    using KorvelException::KorvelException;
    Assertion(const KorvelException& other) : KorvelException(other) {}
};

/// The MXF library failed; the message carries its text.
class KORVEL_API MurelException : public KorvelException {
public:
    using KorvelException::KorvelException;
    MurelException(const KorvelException& other) : KorvelException(other) {}
};

/// Memory is exhausted.
class KORVEL_API BadAlloc : public KorvelException {
public:
    using KorvelException::KorvelException;
    BadAlloc(const KorvelException& other) : KorvelException(other) {}
};

/// An index is at or past the end of a collection.
class KORVEL_API IndexOutOfBounds : public KorvelException {
public:
    using KorvelException::KorvelException;
    IndexOutOfBounds(const KorvelException& other) : KorvelException(other) {}
};

/// An XML element, attribute or document breaks the rules of the model or of the schemas.
class KORVEL_API InvalidElement : public KorvelException {
public:
    using KorvelException::KorvelException;
    InvalidElement(const KorvelException& other) : KorvelException(other) {}
};

/// A text or a file cannot be parsed.
class KORVEL_API InvalidFormat : public KorvelException {
public:
    using KorvelException::KorvelException;
    InvalidFormat(const KorvelException& other) : KorvelException(other) {}
};

/// A call came in the wrong state or order.
class KORVEL_API InvalidState : public KorvelException {
public:
    using KorvelException::KorvelException;
    InvalidState(const KorvelException& other) : KorvelException(other) {}
};

/// An argument or a value is out of range, or null where one is required.
class KORVEL_API InvalidValue : public KorvelException {
public:
    using KorvelException::KorvelException;
    InvalidValue(const KorvelException& other) : KorvelException(other) {}
};

/// A file, directory, zlib or SHA-1 operation failed.
class KORVEL_API IOError : public KorvelException {
public:
    using KorvelException::KorvelException;
    IOError(const KorvelException& other) : KorvelException(other) {}
};

/// A named file, type or entry does not exist.
class KORVEL_API NotFound : public KorvelException {
public:
    using KorvelException::KorvelException;
    NotFound(const KorvelException& other) : KorvelException(other) {}
};

/// The library does not support the request.
class KORVEL_API NotImplemented : public KorvelException {
public:
    using KorvelException::KorvelException;
    NotImplemented(const KorvelException& other) : KorvelException(other) {}
};

/// XML does not parse, or lacks a required element or attribute.
class KORVEL_API ParseError : public KorvelException {
public:
    using KorvelException::KorvelException;
    ParseError(const KorvelException& other) : KorvelException(other) {}
};

/// A visitor or serializer does not handle this kind of object.
class KORVEL_API TypeNotSupported : public KorvelException {
public:
    using KorvelException::KorvelException;
    TypeNotSupported(const KorvelException& other) : KorvelException(other) {}
};

} // namespace Korvel::Exceptions
