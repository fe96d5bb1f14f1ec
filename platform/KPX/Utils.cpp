#include "KPX/Utils.h"

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <thread>

void KPX_Sleep(unsigned int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void KPX_OutputDebug(const char* format, ...)
{
    if (!format)
        return;
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(stderr, format, arguments);
    va_end(arguments);
}
