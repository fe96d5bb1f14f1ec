#pragma once

#include <string>

#include <QString>

namespace Corvane {

// The upgrade server's configuration "ServerConfg.xml" in the data
// directory: the client writes the WebSocket port into the root's first
// WebSocketPort child and reads the cloud address from its SkyletAddr
// children (the last one counts). A file that cannot be read is logged and
// left as it was; a save replaces the file only once it is whole. Any thread.
class CUpgradeServerConfigHelper
{
public:
    static QString ConfigPath();

    static void ChangePort(unsigned short port);
    // The last port written, 0 before any.
    static unsigned short GetPort();
    // UTF-8; read from the file until it gives a non-empty address, which is then kept.
    static std::string GetSkyletAddr();
};

}  // namespace Corvane
