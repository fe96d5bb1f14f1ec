#pragma once

#include <string>

namespace Corvane {

// Rewrites the port of the nginx configuration: every whole line
// "<blanks>listen<blanks><digits>;" becomes the fixed listen line with the
// new port, every other line is copied as it is. Lines that carry an
// address, a parameter or anything after the semicolon (a carriage return
// too) are left alone.
class CNginxConfigHelper
{
public:
    // The file is replaced only once the whole new content is written, so a
    // failed rewrite leaves it as it was; an unreadable file is logged and
    // left alone. Every line ends in a line break afterwards.
    static void ChangePort(const std::string& path, unsigned short port);
};

}  // namespace Corvane
