#pragma once

#include "CorvaPlayWindow/controller/Playback/AbstractCameraPlaybackDelegate.h"

namespace CorvaPlayWindow {

// A delegate that reacts to nothing, for hosts that tell the operator
// themselves (event playback).
class CEventPlaybackDelegate : public CAbstractCameraPlaybackDelegate
{
    Q_OBJECT

public:
    explicit CEventPlaybackDelegate(QObject* parent);

    void UpdatePlaybackEvent(const CPlaybackRemoteEvent& event) override;
};

}  // namespace CorvaPlayWindow
