#include "CorvaPlayWindow/controller/Playback/EventPlaybackDelegate.h"

namespace CorvaPlayWindow {

CEventPlaybackDelegate::CEventPlaybackDelegate(QObject* parent) : CAbstractCameraPlaybackDelegate(parent) {}

// Event playback hosts tell the operator themselves.
void CEventPlaybackDelegate::UpdatePlaybackEvent(const CPlaybackRemoteEvent& /*event*/) {}

}  // namespace CorvaPlayWindow
