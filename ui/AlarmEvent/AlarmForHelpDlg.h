#pragma once

// The help-call parts' one way to a help-call station (device type 149):
// its volumes, outputs, call control and times, each one synchronous device
// command with the station's login ID, and whether it is in the client's
// voice broadcast. No state of its own: any thread.
#include <QModelIndex>
#include <QObject>
#include <QWidget>
#include <string>

#include "libFoundry/Singleton.h"

class CStreamPlayWindow;
class CPTZControlWnd;
class CPlayWindowsPtzMgr;
class QFrame;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace corvane {
class IAbstractDevice;
class IAbstractMarbDevice;
}  // namespace corvane

namespace CorvaGUIToolkit {
class CPushButton;
class CStandardItem;
class CVolumeButton;
}  // namespace CorvaGUIToolkit

namespace Corvane {

// The Contact-ID codes by which a station begins and ends a help call.
extern const std::string kHelpCallCID1129;
extern const std::string kHelpCallCID1976;
extern const std::string kHelpCallEndCID3129;
extern const std::string kHelpCallEndCID3976;

class AlarmForHelpMgr : public QObject, public Foundry::CSingleton<AlarmForHelpMgr>
{
    Q_OBJECT

public:
    enum EnumAssistantControl
    {
        AssistantElectricLock = 1,
        AssistantSiren = 4,
        AssistantAlarmLamp = 5,
    };
    enum EnumOtherStatus
    {
        StatusAlarmLamp = 0,
        StatusElectricLock = 1,
        StatusSiren = 2,
    };
    enum EnumAlarmControl
    {
        ControlCallWait = 0,
        ControlRefuse = 1,
    };
    enum EnumEmergenceType
    {
        Emergence1129 = 0,
        Emergence1976 = 1,
    };

    explicit AlarmForHelpMgr(QObject* parent = nullptr);
    ~AlarmForHelpMgr() override;

    bool GetVolumnIn(int loginID, unsigned short& volume) const;
    bool GetVolumnOut(int loginID, unsigned short& volume) const;
    // Every byte of the station's record but the volume goes back as it came.
    bool SetVolumnIn(int loginID, unsigned short volume);
    bool SetVolumnOut(int loginID, unsigned short volume);
    bool AssistantControl(int loginID, EnumAssistantControl control, bool open);
    // False, the answer untouched, for an output byte other than 0 or 1.
    bool GetOtherStatus(int loginID, EnumOtherStatus status, bool& open) const;
    bool GetMaxRingTime(int loginID, unsigned int& ringTime);
    bool GetCallWaitTime(int loginID, unsigned short& waitTime);
    bool AlarmControl(int loginID, EnumAlarmControl control, EnumEmergenceType type);

    bool DeviceIsBroadcast(corvane::IAbstractDevice* device, int channel);
    bool StopDeviceBroadcast(corvane::IAbstractDevice* device, int channel);
    // The camera is the station's own (its one channel).
    bool CompareCameraID(std::string deviceGUID, unsigned int cameraID) const;
};

class CAlarmModel;
class CAlarmLiveViewBasePlugin;
class CAlarmLiveViewPlaybackBasePlugin;
class SplitWidget;

struct Ui_AlarmForHelpDlg
{
    QVBoxLayout* verticalLayout = nullptr;
    QFrame* m_pFrameTitle = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* m_pLabelState = nullptr;
    QLabel* m_pLabelArea = nullptr;
    QHBoxLayout* m_pHorizontalLayout = nullptr;
    QFrame* m_pFrameTool = nullptr;
    QHBoxLayout* m_pHorizontalLayoutFrameTool = nullptr;
    CorvaGUIToolkit::CPushButton* m_pAnswerBtn = nullptr;
    CorvaGUIToolkit::CPushButton* m_pBtnRefuse = nullptr;
    CorvaGUIToolkit::CPushButton* m_pWaitBtn = nullptr;
    CorvaGUIToolkit::CPushButton* m_pElecLockerBtn = nullptr;
    CorvaGUIToolkit::CPushButton* m_pSirenBtn = nullptr;
    CorvaGUIToolkit::CPushButton* m_pAlarmLampBtn = nullptr;
    CorvaGUIToolkit::CVolumeButton* m_pVolumnIn = nullptr;
    CorvaGUIToolkit::CVolumeButton* m_pVolumnOut = nullptr;
    void setupUi(QWidget* AlarmForHelpDlg);
};

// One help-call pane in a slot of the help-call window: the station's name
// and state, live video of its camera, and the call and output controls.
// Every command goes to the station with the login ID of the previewed
// camera's device. GUI thread.
class AlarmForHelpDlg : public QWidget
{
    Q_OBJECT

public:
    AlarmForHelpDlg(CorvaGUIToolkit::CStandardItem* item, CAlarmModel* alarmModel, QWidget* parent);
    ~AlarmForHelpDlg() override;

    void ReInit(CorvaGUIToolkit::CStandardItem* item);
    void SetTimeout();
    void SetAlarmId(unsigned int uAlarmIndex);
    void UpdateState();
    void SetStream(unsigned int uCameraID);
    void StopPreview();
    bool IsManualRecord() const;
    QString GetAlarmSource() const;
    bool GetDeviceState() { return true; }

    void SetOtherStatus(AlarmForHelpMgr::EnumOtherStatus status, bool bOpen);
    bool StartVoiceTalk();
    bool StopVoiceTalk();
    unsigned short GetVolumnIn();
    unsigned short GetVolumnOut();
    bool SetVolumnIn(unsigned short volume);
    bool SetVolumnOut(unsigned short volume);
    bool DeviceIsBroadcast() const;
    bool StopDeviceBroadcast() const;

    int CallState() const { return m_iCallState; }

    std::string m_strDeviceGUID;
    CorvaGUIToolkit::CStandardItem* m_pStandardItem = nullptr;
    int m_lUserID = -1;

signals:
    void SignalAnwserHelpAlarm();
    void SignalAlarmCameraTreeSelection(unsigned int idCamera);

public slots:
    void OnUpdateState();
    void OnDestroy();
    void OnAnswer();
    void OnReject();
    void OnRefuse();
    void OnWaitBtnClicked();
    void OnCloseBtnClicked();
    void OnAnswerOrReject();
    void OnElecLockerBtnClicked();
    void OnLampBtnClicked();
    void OnSirenBtnClicked();
    void OnVolumnInSliderValueChanged(int value);
    void OnVolumnOutSliderValueChanged(int value);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void OnGroupRowsAboutToBeRemoved(QModelIndex miParent, int iFirst, int iLast);

private:
    void InitForm();
    void InitVideo();
    void ConnectControls();
    // Finds the alarm and starts its camera; bLog adds the two log lines.
    void FindAlarmAndStart(bool bLog);
    void BindStation();
    // The station's capability block and intercom status choose the tool bar's controls.
    void ShowOfferedControls(const corvane::IAbstractMarbDevice& device);
    void HideToolControl(QWidget* control);
    bool IsPreviewing() const;
    int PreviewLoginID() const;
    void SetRowStatus(int iStatus, const char* icon);
    void ShowEndedTitle();
    // The station has a login and the operator may control it; else nothing goes out.
    bool MayCommandStation() const;
    void SwitchOutput(CorvaGUIToolkit::CPushButton* button, AlarmForHelpMgr::EnumAssistantControl control,
                      bool& bFlag);
    void ShowFailure(const QString& qstrText, bool bWithError);

    Ui_AlarmForHelpDlg ui;
    CAlarmLiveViewBasePlugin* m_pLiveViewPlugin = nullptr;
    CAlarmLiveViewPlaybackBasePlugin* m_pPlaybackPlugin = nullptr;
    CStreamPlayWindow* m_pStreamPlayWindow = nullptr;
    unsigned int m_uAlarmIndex = 0xFFFFFFFF;
    unsigned int m_uCameraID = 0xFFFFFFFF;
    CAlarmModel* m_pAlarmModel = nullptr;
    AlarmForHelpMgr::EnumEmergenceType m_enumEmergenceType = AlarmForHelpMgr::Emergence1129;
    int m_iCallState = 0;
    CPTZControlWnd* m_pPTZControlWnd = nullptr;
    CPlayWindowsPtzMgr* m_pPlayWindowsPtzMgr = nullptr;
    SplitWidget* m_pSplitWidget = nullptr;
    CorvaGUIToolkit::CPushButton* m_pCloseBtn = nullptr;
    bool m_bVoiceTalk = false;
    bool m_bAlarmLampOpen = false;
    bool m_bSirenOpen = false;
    bool m_bElecLockerOpen = false;
    bool m_bWaitDestroy = false;
};

}  // namespace Corvane
