#pragma once

// The mixed-target alarm console: a frameless window over the usable area of
// the main window's screen, with one or two live previews of cameras picked in
// a sliding camera panel and three lists of capture cards (faces; human bodies
// and non-motor vehicles; motor vehicles). Cards are made only for alarms of
// previewed cameras and only while the console is started; each list keeps
// the newest kMaxCards. A burst of alarms is coalesced: each alarm only queues
// its cards (bounded per list) and passes of the event loop build a few at a
// time, so the GUI thread never builds more cards than the lists can show and
// keeps answering while it does.
// GUI thread.
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>

#include <QDialog>
#include <QRect>
#include <QVector>

#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetScreenGeometry.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetSetupWid.h"

class CPTZControlWnd;
class CPlayWindowsPtzMgr;
class CStreamPlayWindow;
class QBoxLayout;
class QLabel;
class QResizeEvent;
class QWidget;

namespace Ui {
class MixedTargetDetectionAlarmDlg;
}

namespace Corvane {

class CAlarmLiveViewBasePlugin;
class CAlarmLiveViewPlaybackBasePlugin;
class CMixTargetCameraTreeWidget;
class CMixedTargetDetectionAlarmListener;
struct MixedTargetDetectionAlarmInfo;

class CMixedTargetDetectionAlarmDlg : public QDialog
{
    Q_OBJECT

public:
    // The most cards one list keeps; the oldest goes first.
    static constexpr int kMaxCards = 50;
    static constexpr std::uint32_t kNoCamera = 0xFFFFFFFF;

    explicit CMixedTargetDetectionAlarmDlg(QWidget* parent = nullptr);
    ~CMixedTargetDetectionAlarmDlg() override;

    // Places the window on the available rectangle; lays it out again only
    // when that rectangle changed.
    void SetGeometry(QRect screen, QRect available);
    // Alarms are shown from now on.
    void Start();
    bool IsStarted() const { return m_bStarted; }
    // A live view runs in either preview.
    bool IsWorking() const;
    // Hides the settings, stops the previews, drops every card and closes.
    void StopWorking();
    // Cards of alarms that came are still waiting to be built.
    bool HasPendingCards() const;

    // The screen class of a screen that wide.
    static E_MixTargetScreenGeometry ScreenClassOf(int screenWidth);

signals:
    void SignalResizeEvent();

public slots:
    void OnBtnShrinkCamera();
    void OnCameraDClicked(void* pCamera);
    // Stops the camera's previews and drops its cards, queued ones included.
    void OnCameraRemoved(uint idCamera);
    void OnBtnSetUp();
    void OnBtnMinWnd();
    void OnBtnCloseWnd();
    void OnThisResized();
    void OnBottomContentResized();
    void OnPlayWindowSelected();
    void OnNewAlarmComing(MixedTargetDetectionAlarmInfo& struAlarmIn);
    void OnSetupSaved(bool bBasic);
    void OnScaleTypeChanged();
    void OnPreviewClosedByBtn();
    // The target buttons of the title bar do nothing.
    void OnBtnThreeWheel() {}
    void OnBtnTwoWheel() {}
    void OnBtnCar() {}
    void OnBtnFace() {}
    void OnBtnHuman() {}

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    // The three card lists, in the order the rules tables list them.
    enum CardList
    {
        FaceList,
        HumanList,
        VehicleList,
        CardListCount
    };
    // Where a card's element lies in its alarm.
    enum ElementSource
    {
        FaceElement,
        HumanElement,
        RiderElement,
        VehicleElement
    };
    // A card waiting to be built: which element of which alarm, and the
    // card kind chosen when the alarm came.
    struct PendingCard
    {
        std::shared_ptr<const MixedTargetDetectionAlarmInfo> alarm;
        ElementSource source = FaceElement;
        std::size_t element = 0;
        corvane::INTEL_ALARM_OBJECT_TYPE type = corvane::INTEL_OBJECT_FACE;
        bool bWithProps = false;
    };
    struct CardListState
    {
        QBoxLayout* layout = nullptr;
        // Newest last; never more than kMaxCards.
        std::deque<PendingCard> pending;
        // Cards a burst pushed out before they were built, since the last pass.
        int iSkipped = 0;
    };

    // Construction.
    void InitStyle();
    void InitCardLists();
    QLabel* MakeNoDataLabel(QWidget* parent, const QString& name);
    void InitPreview();
    void InitConnections();
    // Once a run of pictures the saver could not take.
    void ShowPicturesDropped();
    void ApplyDisplayFeatures();
    void ApplyBottomArea(const MixTargetBasicSetup& basic);
    void SetTitleHeight(int h);
    void SetMainTitleFont();
    void HandScreenClassDown();

    // Previews.
    unsigned int PlayingCamera(const CStreamPlayWindow* pWnd) const;
    void SetPreviewWidStyle(bool bSecond, bool bIdle);
    void SetPreviewFrameStyle(bool bRightSelected);
    void ForgetPreview(bool bSecond);
    void ClosePreview();
    void ClearPtzIfControlling(unsigned int idCamera);

    // Cards.
    bool IsPreviewed(std::uint32_t idCamera) const;
    void AddFaceWid(const std::shared_ptr<const MixedTargetDetectionAlarmInfo>& alarm);
    void AddHumanWid(const std::shared_ptr<const MixedTargetDetectionAlarmInfo>& alarm, bool bHumanBodies);
    void AddVehicleWid(const std::shared_ptr<const MixedTargetDetectionAlarmInfo>& alarm);
    void QueueCard(CardList list, PendingCard card);
    void QueueBuildPass();
    void BuildPendingCards();
    void BuildCard(CardList list, const PendingCard& card);
    QSize CardSize(CardList list, bool bWithProps) const;
    void AddToList(CardList list, QWidget* pCard, const PendingCard& card);
    void ClearList(CardList list);
    void DropCameraCards(std::uint32_t idCamera);
    void UpdateObjNum();
    void UpdateShowNoInfo();
    void ResetAlarmShow();
    int CardCount(CardList list) const;

    std::unique_ptr<Ui::MixedTargetDetectionAlarmDlg> m_pUi;
    CMixTargetCameraTreeWidget* m_pCameraPanel = nullptr;
    CMixTargetSetupWid* m_pSetupWid = nullptr;
    QRect m_rcScreen;
    QRect m_rcAvailable;
    bool m_bCameraPanelCollapsed = true;
    QLabel* m_pFaceNoData = nullptr;
    QLabel* m_pBottomNoData = nullptr;
    std::array<CardListState, CardListCount> m_lists;
    // One pass is queued for all the cards that wait.
    bool m_bBuildQueued = false;

    CAlarmLiveViewBasePlugin* m_pLiveViewPlugin = nullptr;
    CAlarmLiveViewPlaybackBasePlugin* m_pPlaybackPlugin = nullptr;
    CStreamPlayWindow* m_pSelectedPlayWnd = nullptr;
    CStreamPlayWindow* m_pSecondPlayWnd = nullptr;
    QVector<CStreamPlayWindow*> m_vecPlayWnd;
    unsigned int m_uPreviewCamera1 = kNoCamera;
    unsigned int m_uPreviewCamera2 = kNoCamera;
    CPTZControlWnd* m_pPTZControlWnd = nullptr;
    CPlayWindowsPtzMgr* m_pPlayWindowsPtzMgr = nullptr;
    CMixedTargetDetectionAlarmListener* m_pListener = nullptr;

    bool m_bStarted = false;
    int m_nFace = 0;
    int m_nVehicle = 0;
    int m_nHuman = 0;
    int m_nTwoWheel = 0;
    int m_nThreeWheel = 0;
    bool m_bFaceProp = false;
    bool m_bHumanProp = false;
    bool m_bCarProp = false;
    bool m_bNonMotorProp = false;
    MixTargetBasicSetup m_basic;
    E_MixTargetScreenGeometry m_enumScreen = E_MIX_SCREEN_1366;
};

}  // namespace Corvane
