// The playback menu's requests carried out on the display window's camera
// playback controller. Requests that need a draw delegate or a dialog of
// their own (digital zoom, custom and edited tags, printing and mailing
// snapshots, the panoramic view) are not handled by this window yet and are
// dropped like the host-handled ones.
#include <QDateTime>

#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WindowUtil.h"
#include "CorvaPlayWindow/controller/Playback/BaseCameraWithSearchController.h"
#include "CorvaPlayWindow/controller/Playback/SearchFileController.h"
#include "CorvaPlayWindow/ui/Playback/BasePlaybackDisplayWnd.h"
#include "CorvaPlayWindow/ui/Playback/PlaybackMenuManager.h"
#include "Dataloom/InformationMgr.h"

namespace CorvaPlayWindow {

namespace {

// Reverse play from the stopped state starts at the latest time there is.
constexpr std::time_t kLatestReverseStart = 4294967295;

void ToggleReversePlay(CBaseCameraPlaybackController& controller)
{
    if (controller.IsSequencePlayback())
        controller.StartReversePlayback(controller.GetOSDTime(), false);
    else if (controller.IsPause())
        controller.Pause(false);
    else if (controller.IsReversePlayback())
        controller.Normal();
    else
        controller.StartReversePlayback(kLatestReverseStart, false);
}

void ToggleSequencePlay(CBaseCameraPlaybackController& controller)
{
    if (controller.IsReversePlayback() || controller.IsConvertPlaybacking())
        controller.StartSequencePlayback(controller.GetOSDTime());
    else if (controller.IsPause())
        controller.Pause(false);
    else if (controller.IsSequencePlayback())
        controller.Normal();
    else
        controller.StartSequencePlayback(-1);
}

void QuickAddTag(CBaseCameraPlaybackController& controller)
{
    auto* withSearch = qobject_cast<CBaseCameraWithSearchController*>(&controller);
    CSearchLabelFileController* labels = withSearch ? withSearch->GetSearchLabelFile() : nullptr;
    if (labels != nullptr)
        labels->InsertLabelFile(controller.GetOSDTime(), controller.GetStreamHandle(), std::string());
}

}  // namespace

void CBasePlaybackDisplayWnd::OnBasePlaybackDisplayMenu(const PlaybackMenuParam& struPlaybackMenuParam)
{
    CBaseCameraPlaybackController* controller = GetCameraPlaybackController();
    if (controller == nullptr)
        return;
    switch (struPlaybackMenuParam.actionType) {
        case PlaybackMenuParam::ReversePlay:
            ToggleReversePlay(*controller);
            break;
        case PlaybackMenuParam::SequencePlay:
            ToggleSequencePlay(*controller);
            break;
        case PlaybackMenuParam::Pause:
            controller->Pause(!controller->IsPause());
            break;
        case PlaybackMenuParam::Stop:
            controller->StopPlayback();
            break;
        case PlaybackMenuParam::Fast:
            controller->Fast();
            break;
        case PlaybackMenuParam::Slow:
            controller->Slow();
            break;
        case PlaybackMenuParam::ReverseSingleFrame:
        case PlaybackMenuParam::PlaySingleFrame:
            controller->Frame();
            break;
        case PlaybackMenuParam::QuickAddTag:
            QuickAddTag(*controller);
            break;
        case PlaybackMenuParam::ConvertPlay:
            controller->StartConvertPlayback(struPlaybackMenuParam.resolution, struPlaybackMenuParam.bitRate,
                                             struPlaybackMenuParam.frameRate, controller->GetOSDTime());
            break;
        case PlaybackMenuParam::TemperatureDisplay: {
            const bool bShow = !controller->IsEnableUploadData();
            controller->SetEnableShowTherData(bShow);
            if (CPlaybackMenuManager* menu = GetPlaybackMenu())
                menu->SetTemperatureState(bShow);
            break;
        }
        case PlaybackMenuParam::PrecisePosition:
            controller->SetPlaybackTime(static_cast<std::time_t>(struPlaybackMenuParam.precisePosition.toTime_t()));
            break;
        case PlaybackMenuParam::Snapshot:
            if (controller->Snapshot())
                CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowSnapshotAtScreenRightBottom(
                    CorvaGUIToolkit::ConvertToUnicode(controller->GetLastSnapshotPath()),
                    CorvaGUIToolkit::GetParentWindow(this));
            break;
        case PlaybackMenuParam::CustomSnapshot:
            controller->CustomSnapshot();
            break;
        case PlaybackMenuParam::Record:
            if (controller->IsClips())
                controller->StopClips();
            else
                controller->StartClips();
            break;
        case PlaybackMenuParam::Sound:
            if (controller->IsOpenSound())
                controller->CloseSound();
            else
                controller->OpenSound();
            break;
        default:
            break;
    }
}

}  // namespace CorvaPlayWindow
