#pragma once

// The PTZ command layer of a PTZ panel: the one camera the panel controls,
// the live-view library's PTZ streams that carry its commands, the repeat
// test of direction starts, the PTZ operation log and the failure boxes. It
// remembers the camera's ID when bound, so that whether the bound camera is
// usable is answered without touching a camera that may be gone. GUI thread.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QString>

class QWidget;
struct NVX_CRUISEPOINT_V50;
struct NVX_POINT_FRAME;
struct tagKB3DPTZCONTROL;
struct tagNVX_PRESET_NAME;

namespace corvane {
class IAbstractPTZ;
class ICamera;
}  // namespace corvane

namespace Livecore {
class CFishEyePTZCtrlStream;
class CPTZCtrlStream;
struct FishEyeCruisePathInfo;
}  // namespace Livecore

class CPTZControl
{
public:
    static constexpr std::uint32_t kNoCamera = 0xFFFFFFFF;

    // mode is the panel's host-driven flag, kept for the panel.
    CPTZControl(QWidget* parent, bool mode);
    ~CPTZControl();
    CPTZControl(const CPTZControl&) = delete;
    CPTZControl& operator=(const CPTZControl&) = delete;

    // Hosts compare their cameras with this one; null when none is bound.
    corvane::ICamera* m_pCamera = nullptr;

    // A zero channel is taken as none. Always true.
    bool SetControlHandle(corvane::ICamera* camera);
    std::uint32_t GetCameraID() const { return m_uCameraID; }
    bool GetMode() const { return m_bMode; }
    // A camera is bound and its ID is not -1.
    bool HasUsableCamera() const { return m_pCamera && m_uCameraID != kNoCamera; }
    // The channel state object of the bound camera; null without one.
    corvane::IAbstractPTZ* AbstractPTZ() const;

    // True while the client still knows a camera of that camera's ID.
    bool IsCameraValid(corvane::ICamera* camera) const;
    static bool IsZeroChannel(corvane::ICamera* camera);

    bool IsAutoTurn() const;
    bool SetAutoTurn(bool on, int ignored = 0);
    bool IsLight() const;
    void SetLight(bool on);
    bool IsWiper() const;
    void SetWiper(bool on);
    bool IsRecordPattern() const;
    void SetRecordPattern(bool on);
    bool IsRunPattern() const;
    void SetRunPattern(bool on);
    bool IsRunPatrol() const;
    void SetRunPatrol(bool on);
    QString GetPresetName(unsigned int index) const;
    bool SetPresetName(const QString& name, unsigned int index);

    bool IsDeicing();
    // 0 done; -1 without a camera; else the device's refusal.
    int SetDeicing(bool on);
    int GetLinkageStatus();
    bool SetLinkageStatus(bool on);
    bool IsManualFaceSnap();
    bool GetManualFaceSnap(bool& on);
    bool GetFishEyePTZCruise(std::vector<Livecore::FishEyeCruisePathInfo>& paths);

    bool PTZControl(unsigned int command, unsigned int stop, int speed, const std::string& session);
    bool PTZControl(tagKB3DPTZCONTROL* record, bool stop);
    bool PTZPreset(unsigned int command, unsigned int preset);
    bool PTZSkyletPreset(unsigned int command, unsigned int& preset);
    bool PTZTrack(unsigned int command);
    bool PTZTrackEx(unsigned int command, int pattern);
    bool PTZPatrol(unsigned int command, unsigned char patrol, unsigned char point, unsigned short value);
    bool PTZSelZoomIn(NVX_POINT_FRAME* frame);
    bool PTZMenu();
    bool OneTouchCurise(bool on);
    bool OneTouchLightHouse(bool on);
    bool ManualTrack(float x1, float y1, float x2, float y2, int type);
    bool PTZOneKeyFocus();
    bool PTZResetPosition();
    bool SetManualFaceSnap(bool on);
    bool SetPresetName(tagNVX_PRESET_NAME* records, int count);
    bool GetPresetName(tagNVX_PRESET_NAME* records, int count);
    bool GetPTZPatrol(long patrol, NVX_CRUISEPOINT_V50& record, int count);

    // The repeat test of direction starts on its own; updates the memory as
    // PTZControl does.
    bool IsSamePtzDirectionControl(unsigned int command, bool stop, int speed);

    Livecore::CPTZCtrlStream* Stream() const { return m_pStream.get(); }
    Livecore::CFishEyePTZCtrlStream* FishEyeStream() const { return m_pFishEyeStream.get(); }

private:
    // Log 300 on success, the failure notice otherwise (none without a text);
    // the result passes through.
    bool Report(bool done, bool log, const char* failure);
    void ClearDirection();

    QWidget* m_pParent = nullptr;
    std::unique_ptr<Livecore::CPTZCtrlStream> m_pStream;
    std::unique_ptr<Livecore::CFishEyePTZCtrlStream> m_pFishEyeStream;
    bool m_bMode = false;
    unsigned int m_uLastDirection = 0;
    int m_iLastSpeed = -1;
    // The continuous command whose start the device refused last, if any.
    static constexpr unsigned int kNoCommand = 0;
    unsigned int m_uRefusedStart = kNoCommand;
    std::uint32_t m_uCameraID = kNoCamera;
};
