#pragma once

#include <Murel/Exceptions.h>
#include <Murel/Platform.h>
#include <Murel/Text.h>

/// Throws the named exception class with the pieces, texts and integers, joined as its message.
#define MUREL_THROW(Class, ...)                                                                                        \
    throw ::Murel::Exceptions::Class(::Murel::Platform::stringToWstring(::Murel::Text::compose(__VA_ARGS__)),          \
                                     __FILE__, __LINE__)
