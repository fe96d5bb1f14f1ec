#pragma once

#include <QString>

namespace CorvaPlayWindow {

// Texts the playback code shares, translated in the context "CPlaybackString".
class CPlaybackString
{
public:
    QString GetNoDownloadPermission() const;
    QString GetDiskEnough() const;
    QString GetGreaterThan() const;
};

}  // namespace CorvaPlayWindow
