#include "CorvaPlayWindow/ui/PTZ/PTZControl.h"
#include "CorvaPlayWindow/ui/PTZ/PTZShared.h"

#include <cstdio>

#include <QObject>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "Livecore/PTZCtrlStream.h"
#include "libFoundry/Log.h"
#include "logical/PublicInterface/IAbstractPTZ.h"
#include "logical/PublicInterface/ICamera.h"

namespace {

using ptz_panel::Client;
using ptz_panel::LastErrorText;

constexpr std::int32_t kPTZControlLog = 300;
constexpr unsigned int kFirstDirection = 21;
constexpr unsigned int kLastDirection = 28;
constexpr unsigned int kMenuCommand = 56;
constexpr unsigned int kGotoPreset = 39;
constexpr unsigned int kMenuPreset = 95;
const char kPatrolLogger[] = "Dorn";


bool IsDirection(unsigned int command)
{
    return command >= kFirstDirection && command <= kLastDirection;
}

}  // namespace

CPTZControl::CPTZControl(QWidget* parent, bool mode)
    : m_pParent(parent),
      m_pStream(std::make_unique<Livecore::CPTZCtrlStream>()),
      m_pFishEyeStream(std::make_unique<Livecore::CFishEyePTZCtrlStream>()),
      m_bMode(mode)
{
}

CPTZControl::~CPTZControl() = default;

bool CPTZControl::SetControlHandle(corvane::ICamera* camera)
{
    if (camera == m_pCamera)
        return true;
    if (camera && camera->GetCameraID() != kNoCamera && IsZeroChannel(camera))
        camera = nullptr;
    m_pCamera = camera;
    m_uCameraID = camera ? camera->GetCameraID() : kNoCamera;
    m_pStream->SetStream(camera);
    m_pFishEyeStream->SetStream(camera);
    ClearDirection();
    return true;
}

corvane::IAbstractPTZ* CPTZControl::AbstractPTZ() const
{
    return HasUsableCamera() ? m_pCamera->GetAbstractPTZ() : nullptr;
}

bool CPTZControl::IsCameraValid(corvane::ICamera* camera) const
{
    if (!camera)
        return false;
    // The bound camera may be gone already: only its remembered ID is read.
    const std::uint32_t cameraID = camera == m_pCamera ? m_uCameraID : camera->GetCameraID();
    CPublicClientController* controller =
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    return cameraID != kNoCamera && controller && controller->GetICameraByID(cameraID);
}

bool CPTZControl::IsZeroChannel(corvane::ICamera* camera)
{
    CPublicClientController* client = Client();
    return camera && camera->GetCameraID() != kNoCamera && client && client->IsZeroChannel(camera);
}

bool CPTZControl::IsAutoTurn() const
{
    corvane::IAbstractPTZ* ptz = AbstractPTZ();
    return ptz && ptz->IsAutoTurn();
}

bool CPTZControl::SetAutoTurn(bool on, int /*ignored*/)
{
    corvane::IAbstractPTZ* ptz = AbstractPTZ();
    if (ptz)
        ptz->SetAutoTurn(on);
    return ptz != nullptr;
}

bool CPTZControl::IsLight() const
{
    corvane::IAbstractPTZ* ptz = AbstractPTZ();
    return ptz && ptz->IsLight();
}

void CPTZControl::SetLight(bool on)
{
    if (corvane::IAbstractPTZ* ptz = AbstractPTZ())
        ptz->SetLight(on);
}

bool CPTZControl::IsWiper() const
{
    corvane::IAbstractPTZ* ptz = AbstractPTZ();
    return ptz && ptz->IsWiper();
}

void CPTZControl::SetWiper(bool on)
{
    if (corvane::IAbstractPTZ* ptz = AbstractPTZ())
        ptz->SetWiper(on);
}

bool CPTZControl::IsRecordPattern() const
{
    corvane::IAbstractPTZ* ptz = AbstractPTZ();
    return ptz && ptz->IsRecordPattern();
}

void CPTZControl::SetRecordPattern(bool on)
{
    if (corvane::IAbstractPTZ* ptz = AbstractPTZ())
        ptz->SetRecordPattern(on);
}

bool CPTZControl::IsRunPattern() const
{
    corvane::IAbstractPTZ* ptz = AbstractPTZ();
    return ptz && ptz->IsRunPattern();
}

void CPTZControl::SetRunPattern(bool on)
{
    if (corvane::IAbstractPTZ* ptz = AbstractPTZ())
        ptz->SetRunPattern(on);
}

bool CPTZControl::IsRunPatrol() const
{
    corvane::IAbstractPTZ* ptz = AbstractPTZ();
    return ptz && ptz->IsRunPatrol();
}

void CPTZControl::SetRunPatrol(bool on)
{
    if (corvane::IAbstractPTZ* ptz = AbstractPTZ())
        ptz->SetRunPatrol(on);
}

QString CPTZControl::GetPresetName(unsigned int index) const
{
    corvane::IAbstractPTZ* ptz = AbstractPTZ();
    return ptz ? CorvaGUIToolkit::ConvertToUnicode(ptz->GetPresetName(int(index))) : QString();
}

bool CPTZControl::SetPresetName(const QString& name, unsigned int index)
{
    corvane::IAbstractPTZ* ptz = AbstractPTZ();
    return ptz && ptz->SetPresetName(CorvaGUIToolkit::ConvertFromUnicode(name), int(index));
}

bool CPTZControl::IsDeicing()
{
    return HasUsableCamera() && m_pStream->GetManualDeicingStatus() == 1;
}

int CPTZControl::SetDeicing(bool on)
{
    return HasUsableCamera() ? m_pStream->SetManualDeicingStatus(on) : -1;
}

int CPTZControl::GetLinkageStatus()
{
    return HasUsableCamera() ? m_pStream->GetLinkageStatus() : -1;
}

bool CPTZControl::SetLinkageStatus(bool on)
{
    return HasUsableCamera() && m_pStream->SetLinkageStatus(on);
}

bool CPTZControl::GetManualFaceSnap(bool& on)
{
    on = false;
    return HasUsableCamera() && m_pStream->GetManualFaceSnap(on);
}

bool CPTZControl::IsManualFaceSnap()
{
    bool on = false;
    return GetManualFaceSnap(on) && on;
}

bool CPTZControl::GetFishEyePTZCruise(std::vector<Livecore::FishEyeCruisePathInfo>& paths)
{
    return m_pFishEyeStream->GetAllCruisePaths(paths);
}

void CPTZControl::ClearDirection()
{
    m_uLastDirection = 0;
    m_iLastSpeed = -1;
}

bool CPTZControl::IsSamePtzDirectionControl(unsigned int command, bool stop, int speed)
{
    if (!IsDirection(command) || stop) {
        ClearDirection();
        return false;
    }
    const bool same = command == m_uLastDirection && speed == m_iLastSpeed;
    m_uLastDirection = command;
    m_iLastSpeed = speed;
    return same;
}

bool CPTZControl::Report(bool done, bool log, const char* failure)
{
    if (done) {
        CPublicClientController* client = Client();
        if (log && client)
            client->WriteLiveViewLog(kPTZControlLog, m_pCamera->ToStruct());
        return true;
    }
    // A refused start leaves nothing to repeat: a retry must reach the device.
    ClearDirection();
    // A refused command is a passing notice, listed among the events: the
    // operator sees the refusal again at the next press.
    if (failure) {
        const QString notice = Dataloom::CInformationMgr::ErrorNotice(
            LastErrorText(), CorvaGUIToolkit::ConvertToUnicode(m_pCamera->GetCameraName()), QObject::tr(failure));
        CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
            notice, m_pParent, true, false, true);
    }
    return false;
}

bool CPTZControl::PTZControl(unsigned int command, unsigned int stop, int speed, const std::string& session)
{
    if (!HasUsableCamera())
        return false;
    if (IsSamePtzDirectionControl(command, stop == 1, speed))
        return true;
    const bool done = session.empty() ? m_pStream->Control(command, stop == 1, speed)
                                      : m_pStream->Control(session, command, stop == 1, speed);
    // The stop of a start the device refused still goes out, but the operator
    // was told once, by the start.
    const bool told = stop == 1 && m_uRefusedStart == command;
    m_uRefusedStart = stop != 1 && !done ? command : kNoCommand;
    return Report(done, stop != 1, told ? nullptr : "controls PTZ failed.");
}

bool CPTZControl::PTZControl(tagKB3DPTZCONTROL* record, bool stop)
{
    if (!HasUsableCamera())
        return false;
    return Report(m_pStream->Control(record, stop), !stop, "controls PTZ failed.");
}

bool CPTZControl::PTZPreset(unsigned int command, unsigned int preset)
{
    if (!HasUsableCamera())
        return false;
    return Report(m_pStream->Preset(command, preset), true, "controls PTZ failed.");
}

bool CPTZControl::PTZSkyletPreset(unsigned int command, unsigned int& preset)
{
    if (!HasUsableCamera())
        return false;
    return Report(m_pStream->PresetSkylet(command, preset), false, "controls PTZ failed.");
}

bool CPTZControl::PTZTrack(unsigned int command)
{
    if (!HasUsableCamera())
        return false;
    return Report(m_pStream->Track(command), command == 34 || command == 36, "controls PTZ failed.");
}

bool CPTZControl::PTZTrackEx(unsigned int command, int pattern)
{
    if (!HasUsableCamera())
        return false;
    return Report(m_pStream->TrackEx(command, pattern), command == 34 || command == 36, "controls PTZ failed.");
}

bool CPTZControl::PTZPatrol(unsigned int command, unsigned char patrol, unsigned char point, unsigned short value)
{
    if (!HasUsableCamera())
        return false;
    return Report(m_pStream->Cruise(command, patrol, point, value), command == 30 || command == 37,
                  "controls PTZ failed.");
}

bool CPTZControl::PTZSelZoomIn(NVX_POINT_FRAME* frame)
{
    if (!HasUsableCamera())
        return false;
    return Report(m_pStream->SelZoomIn(frame), true, "controls PTZ failed.");
}

bool CPTZControl::PTZMenu()
{
    if (!HasUsableCamera())
        return false;
    // Domes without a menu command open it through preset 95.
    const bool done = m_pStream->Control(kMenuCommand, false, -1) || m_pStream->Preset(kGotoPreset, kMenuPreset);
    return Report(done, true, "controls PTZ failed.");
}

bool CPTZControl::OneTouchCurise(bool on)
{
    if (!HasUsableCamera())
        return false;
    return Report(m_pStream->OneTouchCurise(on), true, "controls PTZ failed.");
}

bool CPTZControl::OneTouchLightHouse(bool on)
{
    if (!HasUsableCamera())
        return false;
    return Report(m_pStream->OneTouchLightHouse(on), true, "controls PTZ failed.");
}

bool CPTZControl::ManualTrack(float x1, float y1, float x2, float y2, int type)
{
    if (!HasUsableCamera())
        return false;
    return Report(m_pStream->ManualTrack(x1, y1, x2, y2, type), true, "manual track failed.");
}

bool CPTZControl::PTZOneKeyFocus()
{
    if (!HasUsableCamera())
        return false;
    return Report(m_pStream->FocusOnePush(), true, "Onekey focus failed.");
}

bool CPTZControl::PTZResetPosition()
{
    if (!HasUsableCamera())
        return false;
    return Report(m_pStream->ResetLens(), true, "Reset length failed.");
}

bool CPTZControl::SetManualFaceSnap(bool on)
{
    if (!HasUsableCamera())
        return false;
    return Report(m_pStream->SetManualFaceSnap(on), true, "controls PTZ failed.");
}

bool CPTZControl::SetPresetName(tagNVX_PRESET_NAME* records, int count)
{
    if (!HasUsableCamera())
        return false;
    return Report(m_pStream->SetPresetName(records, count), true, "set preset failed.");
}

bool CPTZControl::GetPresetName(tagNVX_PRESET_NAME* records, int count)
{
    if (!HasUsableCamera())
        return false;
    return Report(m_pStream->GetPresetName(records, count), true, nullptr);
}

bool CPTZControl::GetPTZPatrol(long patrol, NVX_CRUISEPOINT_V50& record, int count)
{
    if (!HasUsableCamera())
        return false;
    const int category = int(m_pCamera->GetDeviceCategoty());
    if (category == corvane::Device::EncodeSubSystem || category == corvane::Device::CloudDevice)
        return false;
    if (m_pStream->GetCruise(record, patrol, count))
        return true;
    FOUNDRY_LOG_ERROR(kPatrolLogger, "Failed to get patrol information.Camera Name is %s. Error Info is %s",
                      m_pCamera->GetCameraName().c_str(),
                      CorvaGUIToolkit::ConvertFromUnicode(LastErrorText()).c_str());
    return false;
}
