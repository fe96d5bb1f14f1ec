#pragma once

#include "CorvaPlayWindow/controller/Playback/AbstractCameraPlaybackDelegate.h"

namespace CorvaPlayWindow {

// The delegate every controller starts with: tells the operator when a
// playback has played all its files.
class CCameraPlaybackDelegate : public CAbstractCameraPlaybackDelegate
{
    Q_OBJECT

public:
    explicit CCameraPlaybackDelegate(QObject* parent);

    void UpdatePlaybackEvent(const CPlaybackRemoteEvent& event) override;
};

}  // namespace CorvaPlayWindow
