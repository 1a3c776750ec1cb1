// What the examples share: starting and stopping the library, and getting texts in and out.

#pragma once

#include <Korvel/Korvel.h>

#include <log4cplus/consoleappender.h>

#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

using Arguments = std::vector<std::wstring>;

inline std::string utf8(const wchar_t* text) { return Quarn::Utilities::StringHelper::wcstringToUTF8(text); }

/// Calls the example with the program's arguments, and returns the exit status.
inline int run(void (*example)(const Arguments&), int argc, char** argv)
{
    const log4cplus::SharedAppenderPtr console(new log4cplus::ConsoleAppender(true));
    console->setThreshold(log4cplus::WARN_LOG_LEVEL);
    Korvel::initializeWithLogger(console);

    int status = 1;
    try {
        Arguments arguments;
        for (int i = 1; i < argc; ++i)
            arguments.push_back(Quarn::Utilities::StringHelper::utf8ToWString(argv[i]));
        example(arguments);
        status = 0;
    } catch (const Korvel::Exceptions::KorvelException& error) { // not a std::exception
        std::cerr << "Error: " << utf8(error.message()) << '\n';
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
    }

    Korvel::uninitialize();
    return status;
}
