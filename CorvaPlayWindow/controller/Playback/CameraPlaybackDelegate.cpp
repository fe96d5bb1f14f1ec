#include "CorvaPlayWindow/controller/Playback/CameraPlaybackDelegate.h"

#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WindowUtil.h"
#include "CorvaPlayWindow/controller/Playback/PlaybackRemoteEvent.h"
#include "Dataloom/InformationMgr.h"

namespace CorvaPlayWindow {

CCameraPlaybackDelegate::CCameraPlaybackDelegate(QObject* parent) : CAbstractCameraPlaybackDelegate(parent) {}

void CCameraPlaybackDelegate::UpdatePlaybackEvent(const CPlaybackRemoteEvent& event)
{
    if (event.GetObservableState() != CPlaybackRemoteEvent::PlaybackFinished)
        return;
    const QString text =
        CorvaGUIToolkit::ConvertToUnicode(event.GetCameraStruct().CameraName) + " " + tr("Playback complete.");
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInfoAtRightBottomANDAddEvent(
        text, CorvaGUIToolkit::GetParentWindow(this));
}

}  // namespace CorvaPlayWindow
