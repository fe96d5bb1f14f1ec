#pragma once

// The face-comparison alarm page: a camera tree, up to 64 video windows with
// their tool bar, and three strips of picture cards that show face
// comparisons, strangers and frequently appeared persons as they arrive.
// Alarms wait in two bounded queues; one timer moves at most one alarm of
// each queue onto the cards per tick, so a burst never holds up the GUI
// thread. Built in three files: this page's life (AlameForFaceContrastDlg.cpp),
// the live view (AlameForFaceContrastDlgPreview.cpp), the strips
// (AlameForFaceContrastDlgStrips.cpp) and what a click on a card does
// (AlameForFaceContrastDlgDetails.cpp). GUI thread only, but for the
// frequent-person details fetch, which runs on the global thread pool while
// a modal wait dialog holds the GUI thread.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QFrame>
#include <QModelIndex>
#include <QModelIndexList>
#include <QVector>

#include "CorvaGUIToolkit/CustomLayoutEdit.h"
#include "CorvaGUIToolkit/SplitTypeData.h"
#include "CorvaPlayWindow/controller/LiveView/LiveViewEvent.h"
#include "logical/PublicInterface/StreamTypes.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/BoundedAlarmQueue.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FaceContrastAlarmInfo.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/HighFrequencyAlarmInfo.h"
#include "Rewindcore/HFPDRecords.h"

class CCameraStateWindow;
class CHFPDSubPicture;
class CPTZControlWnd;
class CPlayWindowsPtzMgr;
class CStreamPlayWindow;
class QScrollBar;
class QTimer;
class Ui_AlarmForFaceContrast;

namespace CorvaGUIToolkit {
class CSecondarySortFilterModel;
class CSelectCutNum;
class CWidgetLayoutMgr;
}  // namespace CorvaGUIToolkit

namespace Dataloom {
class CLogicModel;
}

namespace corvane {
class ICamera;
}

namespace Corvane {

class CAddToFaceLibDlg;
class CAlarmCardStrip;
class CAlarmFilterDlg;
class CAlarmLiveViewBasePlugin;
class CAlarmLiveViewPlaybackBasePlugin;
class CAlarmMWController;
class CFaceContrastAlarmModel;
class CFaceContrastMoreDlg;
class CHighFrequencyAlarmModel;

class CAlameForFaceContrastDlg : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kPlayWindowCount = 64;
    static constexpr int kAlarmIntervalMs = 100;
    // Enough for half a minute of alarms at the fastest display pace; a
    // longer burst drops its oldest alarms rather than grow without bound.
    static constexpr int kQueueCapacity = 300;

    explicit CAlameForFaceContrastDlg(QWidget* parent = nullptr);
    ~CAlameForFaceContrastDlg() override;

    // The first call lets the camera filter take every camera; then alarms
    // are queued and shown (true) or dropped, the queued ones waiting (false).
    void EnableFunction(bool bEnable);
    // At least one video window shows live video.
    bool IsWorking() const;
    void ClosePreview();

    // For tests and benchmarks: the pace of the alarm timer and the bound of
    // each queue (a smaller bound drops the oldest alarms at once).
    void SetAlarmInterval(int ms);
    void SetQueueCapacity(int capacity);
    int ContrastQueueSize() const { return m_contrastQueue.Size(); }
    int HFPDQueueSize() const { return m_hfpdQueue.Size(); }
    std::uint64_t ContrastQueueDrops() const { return m_contrastQueue.Dropped(); }
    const CAlarmCardStrip& SnapStrip() const { return *m_pSnapStrip; }
    const CAlarmCardStrip& ContrastStrip() const { return *m_pContrastStrip; }
    const CAlarmCardStrip& HFPDStrip() const { return *m_pHFPDStrip; }
    // For tests: how the details fetch keeps its wait dialog up at least
    // kDetailMinimumMs (CorvaGUIToolkit::qWait by default).
    static constexpr int kDetailMinimumMs = 500;
    void SetDetailPause(std::function<void(int ms)> pause) { m_detailPause = std::move(pause); }

private slots:
    void OnNewAlarmCome(Corvane::FaceContrastAlarmInfo& info);
    void OnGroupRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void OnCameraItemDClicked(const QModelIndex& index);
    void OnBtnShrink();
    void OnBtnShrinkBottom();
    void OnTimerAlarm();
    void OnWidgetResize();
    void OnRightAnimationFinished();
    void OnBottomAnimationFinished();
    void OnBtnContrastHistory();
    void OnBtnSnapHistory();
    void OnContrastTabChange(int index);
    void OnSnapTabChange(int index);
    void OnTimerScrollBar();
    void OnGroupMenuShowState(ID idCamera);
    void OnBtnAlarmFilter();
    void OnStopPreviewBtnClicked();
    void OnPlayWindowSelected();
    void OnHFPDAnimationFinished();
    void OnFullScreenBtnClicked();
    void OnCutMoreBtnClicked();
    void OnCutBtnNumClicked(int iSplitType);
    void OnEditCustomBtnClicked();
    void OnCustomLayoutConfigChanged(CorvaGUIToolkit::CCustomLayoutEdit::ConfigChangedType enumType,
                                     CorvaGUIToolkit::struSplitTypeData::SplitType enumSplitType);
    bool OnSetStreamType(const QModelIndexList& indexes, corvane::Stream::StreamType streamType);
    bool OnGetStreamType(const QModelIndexList& indexes);
    void OnNewHighFrequencyAlarmCome(Corvane::HighFrequencyAlarmInfo& info);
    void OnBtnHFPDHistory();
    void OnCurrentTabChanged(int index);
    void OnHFPDTimerAlarm();
    void OnBottomPicClick();
    void OnShowMoreInfo();
    void OnHFPDPicAddToFaceLib();
    void OnHFPDShowMoreInfo();

private:
    // Construction steps (AlameForFaceContrastDlg.cpp, ...Preview.cpp, ...Strips.cpp).
    void InitStyle();
    void InitCameraTree();
    void InitPlayWindows();
    void InitSplit();
    void InitPtz();
    void InitStrips();
    void InitStripConnections();

    // Card actions (AlameForFaceContrastDlgDetails.cpp).
    QFrame* MakeSnapCard(QWidget* parent);
    QFrame* MakeContrastCard(QWidget* parent);
    QFrame* MakeHFPDCard(QWidget* parent);
    void AddFaceToLibrary(char* bytes, unsigned int length);
    // On a pool thread: the rest of the page is untouched until it returns.
    void WaitForGetDetailed();
    // Live view.
    CStreamPlayWindow* LiveWindowOf(unsigned int cameraID) const;
    void StopCameraEverywhere(unsigned int cameraID);
    void CollectRemovedCameras(const QModelIndex& parent, int first, int last, QVector<unsigned int>& cameras) const;
    // The camera of the row, or every camera of a group row, when all may be set.
    bool SetGroupStreamType(const QModelIndex& index, corvane::Stream::StreamType streamType);
    void ReportGroupStreamType(const QModelIndex& group);

    // Strips.
    bool IsComparisonResult(const FaceContrastAlarmInfo& info) const;
    void ShowOnSnapStrip(const FaceContrastAlarmInfo& info);
    void ShowOnContrastStrip(const FaceContrastAlarmInfo& info);
    void ShowOnHFPDStrip(const HighFrequencyAlarmInfo& info);
    void DropCameraAlarms(unsigned int cameraID);
    void SetTabNotice(int tab);

    std::unique_ptr<Ui_AlarmForFaceContrast> m_pUi;
    QVector<CStreamPlayWindow*> m_vecPlayWindows;
    CAlarmLiveViewBasePlugin* m_pLiveViewPlugin = nullptr;
    CCameraStateWindow* m_pCameraStateWindow = nullptr;
    CAlarmLiveViewPlaybackBasePlugin* m_pPlaybackPlugin = nullptr;
    CorvaGUIToolkit::CWidgetLayoutMgr* m_pWidgetLayoutMgr = nullptr;
    CorvaGUIToolkit::CSelectCutNum* m_pSelectCutNum = nullptr;
    CAlarmMWController* m_pMWController = nullptr;
    CPTZControlWnd* m_pPTZControlWnd = nullptr;
    CPlayWindowsPtzMgr* m_pPlayWindowsPtzMgr = nullptr;
    Dataloom::CLogicModel* m_pGroupModel = nullptr;
    CorvaGUIToolkit::CSecondarySortFilterModel* m_pTreeFilter = nullptr;
    // The filter answers which cameras' alarms the page shows; it follows
    // the cameras that come into the tree and leave it.
    CAlarmFilterDlg* m_pAlarmFilterDlg = nullptr;
    unsigned int m_uLiveCamera = 0xFFFFFFFF;
    bool m_bFullScreen = false;
    bool m_bEnabled = false;
    bool m_bFirstEnable = false;

    CFaceContrastAlarmModel* m_pContrastModel = nullptr;
    CHighFrequencyAlarmModel* m_pHFPDModel = nullptr;
    CBoundedAlarmQueue<FaceContrastAlarmInfo> m_contrastQueue;
    CBoundedAlarmQueue<HighFrequencyAlarmInfo> m_hfpdQueue;
    QTimer* m_pAlarmTimer = nullptr;
    QTimer* m_pScrollTimer = nullptr;
    QScrollBar* m_pScrollBarToMove = nullptr;
    std::unique_ptr<CAlarmCardStrip> m_pSnapStrip;
    std::unique_ptr<CAlarmCardStrip> m_pContrastStrip;
    std::unique_ptr<CAlarmCardStrip> m_pHFPDStrip;
    bool m_bSnapHistoryShown = false;
    bool m_bContrastHistoryShown = false;
    bool m_bHFPDHistoryShown = false;

    CAddToFaceLibDlg* m_pAddToFaceLibDlg = nullptr;
    CFaceContrastMoreDlg* m_pFaceContrastMoreDlg = nullptr;
    CHFPDSubPicture* m_pHFPDSubPicture = nullptr;
    bool m_bDetailFailed = false;
    std::string m_strRecordID;
    std::vector<Rewindcore::SearchTaskHFPDDeatilData> m_vecDetails;
    corvane::ICamera* m_pDetailCamera = nullptr;
    std::vector<corvane::ICamera*> m_vecCameras;
    unsigned int m_uErrorCode = 0;
    std::function<void(int ms)> m_detailPause;
};

}  // namespace Corvane
