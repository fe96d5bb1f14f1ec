#pragma once

// The target-capture alarm page: two video windows with the camera tree,
// the capture strip below the video and the match strip beside it, each
// with a history of its last 100 cards. Only alarms of the cameras the two
// windows were told to show are taken; each of their pictures goes to one
// strip by its picture flag (set: match, clear: capture). Pictures wait in a
// bounded queue holding their own copies of the bytes, and a timer moves at
// most one onto the cards per tick. Built in two files: the page and its
// live view (AlarmHumanSnapDlg.cpp) and the strips
// (AlarmHumanSnapDlgStrips.cpp). GUI thread only.
#include <memory>

#include <QByteArray>
#include <QFrame>
#include <QModelIndex>
#include <QVector>

#include "CorvaPlayWindow/controller/LiveView/LiveViewEvent.h"
#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/ObjectSnapAlarmInfo.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/BoundedAlarmQueue.h"

class CCameraStateWindow;
class CPTZControlWnd;
class CPlayWindowsPtzMgr;
class CStreamPlayWindow;
class QLabel;
class QScrollBar;
class QTimer;
class Ui_AlarmHumanSnapDlg;

namespace CorvaGUIToolkit {
class CSecondarySortFilterModel;
}

namespace Dataloom {
class CLogicModel;
}

namespace Corvane {

class CAlarmCardStrip;
class CAlarmLiveViewBasePlugin;
class CAlarmLiveViewPlaybackBasePlugin;
class CHumanSnapAlarmModel;

class CAlarmHumanSnapDlg : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kPlayWindowCount = 2;
    static constexpr int kAlarmIntervalMs = 50;
    // Half a minute of pictures at the fastest display pace; a longer burst
    // drops its oldest pictures rather than grow without bound.
    static constexpr int kQueueCapacity = 600;

    // A queued picture owns its bytes: the alarm's go with its event.
    struct QueuedPicture
    {
        // The alarm's camera, whose card it becomes.
        unsigned int uCameraID = 0;
        QString strTime;
        QString strDateTime;
        corvane::AlarmPictureBufferInfo picture;
        QByteArray bytes;
        // The record with its byte pointer on the queued copy.
        corvane::AlarmPictureBufferInfo Picture() const;
    };

    explicit CAlarmHumanSnapDlg(QWidget* parent = nullptr);
    ~CAlarmHumanSnapDlg() override;

    void EnableFunction(bool bEnable);
    bool IsWorking() const;
    void ClosePreview();
    void SetPreviewCameraTitle();

    // For tests and benchmarks.
    void SetAlarmInterval(int ms);
    void SetQueueCapacity(int capacity);
    int QueueSize() const { return m_queue.Size(); }
    std::uint64_t QueueDrops() const { return m_queue.Dropped(); }
    const CAlarmCardStrip& SnapStrip() const { return *m_pSnapStrip; }
    const CAlarmCardStrip& MatchStrip() const { return *m_pMatchStrip; }
    int WindowCamera(int window) const { return m_nWindowCameras[window]; }

private slots:
    void OnNewAlarmCome(Corvane::ObjectSnapAlarmInfo& alarmInfo);
    void OnGroupRowsAboutToBeRemoved(QModelIndex miParent, int iFirst, int iLast);
    void OnCameraItemDClicked(QModelIndex miIndex);
    void OnPlayWindowSelected();
    void OnBtnShrink();
    void OnBtnShrinkBottom();
    void OnTimerAlarm();
    void OnWidgetResize();
    void OnRightAnimationFinished();
    void OnBottomAnimationFinished();
    void OnContrastTabChange(int iIdx);
    void OnSnapTabChange(int iIdx);
    void OnContrastTabClicked(int iIdx);
    void OnSnapTabClicked(int iIdx);
    void OnTimerScrollBar();
    void OnPreviewClosedByBtn();
    void OnGroupMenuShowState(ID idCamera);
    void OnWindowDoubleClicked();

private:
    void InitStyle();
    void InitCameraTree();
    void InitPlayWindows();
    void InitNoCameraHint();
    void InitPtz();
    void InitStrips();
    void ShowPicture(const QueuedPicture& queued);
    int IndexOfWindow(const QObject* window) const;
    void StopCameraEverywhere(unsigned int cameraID);

    std::unique_ptr<Ui_AlarmHumanSnapDlg> m_pUi;
    QVector<CStreamPlayWindow*> m_vecPlayWindows;
    // Under the title while no window shows a camera: how to start one.
    QLabel* m_pNoCameraHint = nullptr;
    CAlarmLiveViewBasePlugin* m_pLiveViewPlugin = nullptr;
    CAlarmLiveViewPlaybackBasePlugin* m_pPlaybackPlugin = nullptr;
    CStreamPlayWindow* m_pSelectedWindow = nullptr;
    int m_nWindowCameras[kPlayWindowCount] = {-1, -1};
    bool m_bSingleWindow = false;
    CPTZControlWnd* m_pPTZControlWnd = nullptr;
    CPlayWindowsPtzMgr* m_pPlayWindowsPtzMgr = nullptr;
    CCameraStateWindow* m_pCameraStateWindow = nullptr;
    Dataloom::CLogicModel* m_pGroupModel = nullptr;
    CorvaGUIToolkit::CSecondarySortFilterModel* m_pTreeFilter = nullptr;
    bool m_bEnabled = false;
    CHumanSnapAlarmModel* m_pAlarmModel = nullptr;

    CBoundedAlarmQueue<QueuedPicture> m_queue;
    QTimer* m_pAlarmTimer = nullptr;
    QTimer* m_pScrollTimer = nullptr;
    QScrollBar* m_pScrollBarToMove = nullptr;
    std::unique_ptr<CAlarmCardStrip> m_pSnapStrip;
    std::unique_ptr<CAlarmCardStrip> m_pMatchStrip;
};

}  // namespace Corvane
