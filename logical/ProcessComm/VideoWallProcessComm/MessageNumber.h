#pragma once

// Numbers of the video-wall messages, read as a string stream reads them: a
// text that is no number gives 0, one out of range the nearest limit.

#include <sstream>
#include <string>

namespace Corvane {

template <class T>
T ReadMessageNumber(const std::string& text)
{
    std::istringstream stream(text);
    T value = 0;
    stream >> value;
    return value;
}

}  // namespace Corvane
