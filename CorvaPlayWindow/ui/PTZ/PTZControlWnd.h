#pragma once

#include <string>

#include <QFrame>
#include <QMetaType>

class CPTZControl;
struct tagKB3DPTZCONTROL;

namespace corvane {
class ICamera;
}

// The PTZ panel of the video-window module. This form is the panel's face
// towards the video windows: the command kinds, the commands a window passes
// on, the camera it is bound to and the panel's mode flags and signals. It
// sends no command to a camera yet, so every command is refused (false,
// logged) and the linkage status is that of a panel without camera.
class CPTZControlWnd : public QFrame
{
    Q_OBJECT

public:
    enum PtzControlType
    {
        PTZ_NONE = 0,
        PTZ_FOCUS_NEAR = 1,
        PTZ_FOCUS_FAR = 2,
        PTZ_ZOOM_IN = 3,
        PTZ_ZOOM_OUT = 4,
        PTZ_IRIS_OPEN = 5,
        PTZ_IRIS_CLOSE = 6,
        PTZ_LIGHT = 7,
        PTZ_WIPER = 8,
        PTZ_AUTO_PAN = 9,
        PTZ_UP = 10,
        PTZ_UP_RIGHT = 11,
        PTZ_RIGHT = 12,
        PTZ_DOWN_RIGHT = 13,
        PTZ_DOWN = 14,
        PTZ_DOWN_LEFT = 15,
        PTZ_LEFT = 16,
        PTZ_UP_LEFT = 17,
    };

    // The flags are carried for the hosts; every host here passes false.
    CPTZControlWnd(QWidget* parent, bool bReducedPanel = false, bool bHostDrivenPtz = false,
                   bool bUseAbilityCache = false);
    ~CPTZControlWnd() override;

    // Binds the panel to the camera reached through the cloud session (empty
    // for a camera reached directly); a null camera unbinds it.
    void SetCamera(corvane::ICamera* pCamera, const std::string& strSession);
    // Ends the panel's PTZ connection: the camera is let go.
    void ClosePtzWnd();
    // Enables or disables the panel's controls.
    void SetEnableControl(bool bEnable);

    bool PtzControl(CPTZControlWnd::PtzControlType enumCommand, bool bStop, int iSpeed, int iValue, bool bJudge3D,
                    const std::string& strSession);
    bool PtzControl(tagKB3DPTZCONTROL* pControl, bool bFlag);
    void PTZ3DPositionControl(int iXStart, int iYStart, int iXEnd, int iYEnd);
    void ManualTrackControl(float fX0, float fY0, float fX1, float fY1, int iMode);
    // 0 off, 1 on; -1 without a camera.
    int GetLinkageStatus();
    void SetLinkageStatus(bool bOn);
    void Set3DPosition(bool bOn);
    void SetManualTrack(bool bOn);
    void SetBallLinkage(bool bOn);
    bool Is3DPosition() const { return m_b3DPosition; }
    bool IsManualTrack() const { return m_bManualTrack; }

    // The panel's command object, owned; its camera is the bound one.
    CPTZControl* m_pPTZControl = nullptr;
    // The two modes in which the wheel of a video window steps the zoom.
    bool m_b3DPosition = false;
    bool m_bManualTrack = false;

signals:
    void SignalPTZWndClosed();
    void SignalOpen3DPos(bool bOpen);
    void SignalOpenManualTrack(bool bOpen);
    void SignalVantixControl(int iCommand, int iSpeed);
    void SignalVantixControlStop();
    void SignalVantixAutoScanClicked(int iSpeed);

private:
    bool m_bBallLinkage = false;
};

Q_DECLARE_METATYPE(CPTZControlWnd::PtzControlType)
