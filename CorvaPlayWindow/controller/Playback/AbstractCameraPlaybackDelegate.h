#pragma once

#include <QObject>

namespace CorvaPlayWindow {

class CPlaybackRemoteEvent;

// A host's own reaction to the playback notices of a camera playback
// controller, after the controller's. GUI thread.
class CAbstractCameraPlaybackDelegate : public QObject
{
    Q_OBJECT

public:
    explicit CAbstractCameraPlaybackDelegate(QObject* parent) : QObject(parent) {}

    virtual void UpdatePlaybackEvent(const CPlaybackRemoteEvent& event) = 0;
};

}  // namespace CorvaPlayWindow
