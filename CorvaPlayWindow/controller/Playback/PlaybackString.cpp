#include "CorvaPlayWindow/controller/Playback/PlaybackString.h"

#include <QCoreApplication>

namespace CorvaPlayWindow {

QString CPlaybackString::GetNoDownloadPermission() const
{
    return QCoreApplication::translate("CPlaybackString", "No permission on remote download.");
}

QString CPlaybackString::GetDiskEnough() const
{
    return QCoreApplication::translate("CPlaybackString", "Insufficient HDD space.");
}

QString CPlaybackString::GetGreaterThan() const
{
    return QCoreApplication::translate("CPlaybackString", "The start time can't be later than or equal to end time.");
}

}  // namespace CorvaPlayWindow
