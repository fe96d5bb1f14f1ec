#pragma once

// The alarm preview pop-up: one previewable alarm of the alarm model with its
// information, the video of its cameras in up to four video windows and its
// pictures. The operator steps through the alarms, or lets the display-latest
// center hand the newest alarms to the windows ("New alarm show with
// priority"). Alarms are named by their alarm index; 0 and 0xFFFFFFFF name
// none. GUI thread, but for the center's callback UpdateState(const Param&).
#include <array>
#include <cstdint>
#include <ctime>
#include <functional>

#include <QMap>
#include <QModelIndex>
#include <QString>
#include <QVector>

#include "CorvaGUIToolkit/BaseDialog.h"
#include "CorvaPlayWindow/controller/LiveView/LiveViewEvent.h"
#include "logical/Alarm/PrioritizeDisplayLatestAlarmCenter.h"
#include "logical/PublicInterface/AlarmPictureUrlType.h"
#include "logical/PublicInterface/AlarmType.h"
#include "logical/PublicInterface/DeviceCategory.h"
#include "logical/System/AlarmWindowStruct.h"

class CPTZControlWnd;
class CPlayWindowsPtzMgr;
class CStreamPlayWindow;
class Ui_CAlarmPreviewDlgClass;
class QCloseEvent;
class QMoveEvent;
class QResizeEvent;
class QShowEvent;

namespace corvane {
class ICamera;
}

namespace CorvaGUIToolkit {
class CSelectCutNum;
class CToolButton;
class CWidgetLayoutMgr;
}  // namespace CorvaGUIToolkit

namespace Corvane {

class CAlarmLiveViewBasePlugin;
class CAlarmLiveViewPlaybackBasePlugin;
class CAlarmMWController;
class CAlarmModel;

class CAlarmPreviewDlg : public CorvaGUIToolkit::CBaseDialog, public corvane::CPrioritizeDisplayLatestAlarmObserver
{
    Q_OBJECT

public:
    // The first alarm index to show (the panel passes 0), the alarm model
    // (not owned; may be null) and the parent.
    CAlarmPreviewDlg(unsigned int uAlarmIndex, Corvane::CAlarmModel* pAlarmModel, QWidget* parent = nullptr);
    ~CAlarmPreviewDlg() override;

    // The alarm becomes the current one and is shown.
    void SetAlarmId(unsigned int uAlarmIndex);
    // "New alarm show with priority": checked, the center chooses the alarms of four windows.
    void SetAlarmShowCur(bool bShowCur);
    bool GetAlarmShowCur() const;
    void SetWndNormal();
    void SetWndFullScreen();
    // The picture URL of an alarm (alarm ID, pulse number) arrived after its row.
    void UpdateAlarmUrl(unsigned int uAlarmID, unsigned int uPulseNo);
    // Forgets the center's queue and what was looked at; the panel cleared its list.
    void ClearAlarmHash();
    // As the close button: what closing does, the placement reported.
    void SaveInfo();

    // Records the camera of window uWnd and stops the window unless it
    // previews that camera already.
    void SetStream(unsigned int uCameraID, unsigned int uWnd);
    // A page of previewable alarms; true asks for the last page.
    void ShowPlayWnd(bool bLastPage);

    // Pictures: the URL text (joined with "##") to its URLs; the pictures of
    // the camera handed to the picture area; the first two URLs of a text.
    void ParsePicUrl(QString strUrl, QVector<QString>& vecUrl);
    void UpdateAlarmPic(unsigned int uCameraID, const QVector<QString>& vecUrl,
                        corvane::Device::DeviceCategory enumCategory,
                        const corvane::AlarmPictureUrlType::enumAlarmPictureUrlType& enumUrlType);
    bool IsUrlSupport2Pic(QString strUrl, QString& strFirst, QString& strSecond);

    // Source, linked camera name, alarm-type text, time text, detail.
    void SetPreviewInfo(const QString& strSource, const QString& strLinkCamera, const QString& strType,
                        const QString& strTime, const QString& strDetail);
    // "Deal Fire" is offered for a fire-detection alarm that waits for the scan restart.
    void UpdateFireAlarmBtn(corvane::Alarm::AlarmType enumAlarmType, unsigned int uFireScanWaitMode);

    // The clock of the playback window of an alarm that has not stopped
    // (seconds since 1970); null restores the wall clock.
    using Clock = std::function<std::time_t()>;
    void SetClock(Clock clock);

    // Called by the center on its notify thread: only re-emitted to the GUI thread.
    void UpdateState(const corvane::CPrioritizeDisplayLatestAlarmObserver::Param& param) override;

public slots:
    void OnUpdateState(uint uAlarmIndex);
    void OnHandleBtnClicked();
    void OnPreBtnClicked();
    void OnNextBtnClicked();
    void OnConfigBtnClicked();
    void OnAlarmPictureDoubleClicked();
    void OnPlayWndDoubleClicked(int iClickX, int iClickY, bool bZeroChannel);
    void OnCutMoreBtnClicked();
    void OnCutBtnNumClicked(int iSplitType);
    // Chooses the window of the current alarm (the argument plays no part);
    // true when the alarm was newly placed.
    bool UpdateAlarmLocation(int iPreviewLocation);
    // The windows in use: 4 with the four-window split, else 1.
    int GetSplitNum();
    void OnAlarmReadUpdate(uint idAlarm);

signals:
    void SignalAlarmCameraTreeSelection(ID idCamera);
    void SignalUpdateCurAlarmFocus(QModelIndex miIndex);
    void SignalSetWindowLocation(corvane::AlarmWindowStruct struAlarmWindow);
    void SignalUpdateAlarmIndex(uint uAlarmID);

protected:
    void moveEvent(QMoveEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

private slots:
    void OnGroupRowsAboutToBeRemoved(QModelIndex miParent, int iFirst, int iLast);
    void OnMaxNormalSwitch();
    void OnClose();
    void OnUpdateAlarmInfo();
    void OnShowCurStateChanged(int iState);
    void OnUpdateAlarmIndex(uint uAlarmID);

private:
    static constexpr int kWndNum = 4;

    // Construction and destruction steps.
    void InitDialog();
    void InitStyle();
    void InitTitleBar();
    void InitConnections();
    void InitControllerConnections();
    void InitInfoForm();
    void InitVideoPart();
    void InitSplit();
    void InitReadMap();
    void DestroyVideoPart();

    // The alarm on show, its information and the read map.
    void UpdateState();
    void UpdateAlarmTip();
    void SetPreBtnNextBtn(bool bPreEnabled, bool bNextEnabled);
    // Previous and Next of the page that starts at m_iPageStart and is
    // followed by the alarm at iNextPageStart.
    void UpdatePageButtons(int iNextPageStart, int iListSize);
    bool IsShowCurChecked() const;
    bool IsShowCurUnchecked() const;
    QModelIndexList ValidPreviewIndexs() const;
    // The position of the alarm in the list, -1 when absent.
    static int FindAlarmPosition(const QModelIndexList& listIndexs, unsigned int uAlarmIndex);
    // Finds the page start again in the list as it is now; returns the
    // position of the first alarm after the ones on show.
    int FollowPageStart();
    int PreviewableCount() const;
    void ShowAlarmWithoutVideo();
    void FillPreviewInfo(const QModelIndex& miAlarm);
    void ClearPreviewInfo();
    void UpdateFireAlarmBtnOf(const QModelIndex& miAlarm);
    void ShowAlarmPictures(const QModelIndex& miAlarm, unsigned int uCameraID);
    void EnterShowCurMode();
    void LeaveShowCurMode();
    void SetVideoAndInfoVisible(bool bVisible);
    void UpdateMaxNormalBtnStyle(bool bRestore);
    void DealFire();
    corvane::AlarmWindowStruct WindowLocation();

    // The video windows.
    std::uint64_t NextUseStamp();
    int WndPosition(const CStreamPlayWindow* pWnd) const;
    bool IsPreviewingCamera(const CStreamPlayWindow* pWnd, unsigned int uCameraID) const;
    void ClearWnd(int iWnd);
    void ClearAllWnd();
    QVector<unsigned int> AlarmCameras(const QModelIndex& miAlarm);
    // The end of the alarm's instant playback in seconds since 1970; -1 for
    // an alarm without alarm ID.
    std::int64_t PlaybackEndTime(const QModelIndex& miAlarm) const;
    void FollowCameraCount(int iCameraCount);
    void SetPlaybackTimes(const QModelIndex& miAlarm, std::int64_t tEnd);
    void ResetPtzIfCameraGone();
    void HandleMissingCamera(unsigned int uCameraID, int iWnd, int iDeviceCategory);
    void StartCamera(corvane::ICamera* pCamera, unsigned int uCameraID, int iWnd, unsigned int uAlarmIndex);
    void ShowCurrentAlarmVideo(const QModelIndex& miAlarm, bool bNewlyPlaced);
    void ShowPageAlarm(const QModelIndex& miAlarm, int iPageWnd, int iFirstCategory);

    Ui_CAlarmPreviewDlgClass* m_pUi = nullptr;
    Corvane::CAlarmLiveViewBasePlugin* m_pLiveViewPlugin = nullptr;
    Corvane::CAlarmLiveViewPlaybackBasePlugin* m_pPlaybackPlugin = nullptr;
    CStreamPlayWindow* m_pActivePlayWnd = nullptr;
    QVector<CStreamPlayWindow*> m_vecPlayWnd;
    // Per window: when it was last given an alarm or cleared, as a running
    // use stamp; seconds would tie for alarms that come together.
    std::array<std::uint64_t, kWndNum> m_arrWndTime{};
    std::array<unsigned int, kWndNum> m_arrWndAlarm{};
    std::array<unsigned int, kWndNum> m_arrWndCamera{};
    std::uint64_t m_uUseStamp = 0;
    unsigned int m_uCurAlarmIndex = 0;
    unsigned int m_uActiveWndCamera = 0xFFFFFFFF;
    Corvane::CAlarmModel* m_pAlarmModel = nullptr;
    CPTZControlWnd* m_pPTZControlWnd = nullptr;
    CPlayWindowsPtzMgr* m_pPlayWindowsPtzMgr = nullptr;
    CorvaGUIToolkit::CToolButton* m_pMaxNormalBtn = nullptr;
    QMap<unsigned int, bool> m_mapAlarmRead;
    CorvaGUIToolkit::CWidgetLayoutMgr* m_pWidgetLayoutMgr = nullptr;
    CorvaGUIToolkit::CSelectCutNum* m_pSelectCutNum = nullptr;
    Corvane::CAlarmMWController* m_pMWController = nullptr;
    int m_iPageStart = 0;
    int m_iWndCount = 1;
    int m_iSelWnd = 0;
    Clock m_clock;
};

}  // namespace Corvane
