/*
 * Carries a wide message and the place of the throw. The file name is kept as a bare pointer, so
 * it must outlive the exception, as a string literal does.
 */
#include <Murel/Exceptions.h>

#include <utility>

namespace Murel::Exceptions {

BaseException::BaseException(std::wstring message, const char* file, unsigned long long line)
    : m_message(std::move(message)), m_file(file), m_line(line)
{}

BaseException::~BaseException() = default;

const wchar_t* BaseException::message() const { return m_message.c_str(); }
const char* BaseException::file() const { return m_file; }
unsigned long long BaseException::line() const { return m_line; }

} // namespace Murel::Exceptions
