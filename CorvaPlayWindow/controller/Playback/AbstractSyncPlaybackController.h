#pragma once

#include <ctime>

#include <QObject>

namespace CorvaPlayWindow {

// Keeps several playback windows of a host page at one time. Supplied by the
// host; the playback windows only ask and position through it.
class CAbstractSyncPlaybackController : public QObject
{
    Q_OBJECT

public:
    explicit CAbstractSyncPlaybackController(QObject* parent = nullptr) : QObject(parent) {}

    virtual bool IsSyncPlayback() = 0;
    virtual void StopSyncPlayback() = 0;
    // Every synchronised window to the time, in seconds since 1970.
    virtual void SetSyncPlaybackTime(std::time_t tmTime) = 0;
};

}  // namespace CorvaPlayWindow
