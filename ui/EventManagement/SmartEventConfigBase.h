#pragma once

// What the smart rule pages (line crossing and the region rules) share on top
// of the camera page cycle: the camera's live video in the page's preview
// host with the rule shapes drawn over it, the rule selector and the four
// drawing buttons, and the PTZ lock that keeps the view still while the
// operator draws. A page gives its widgets and constants at construction and
// its rule records through the hooks below.
//
// The PTZ lock is taken only when the camera offers it for the page's event
// and the operator holds the event-configuration right; a lock another client
// (or another page) holds is shown but never cleared. The page releases what
// it took when it is hidden, loads another camera or is destroyed.

#include <atomic>
#include <cstdint>
#include <memory>

#include <QPointer>
#include <QVector>

#include "CorvaPlayWindow/controller/RuleArea/RuleAreaRecords.h"
#include "ui/EventManagement/CameraEventConfigBase.h"

class QAbstractButton;
class QComboBox;
class CEventLiveViewControllerPlugin;
class CEventPlayWindow;
class CPTZControlDialog;
struct NVX_POINT_F;

class CSmartEventConfigBase : public CCameraEventConfigBase
{
    Q_OBJECT

public:
    // The page's drawing and PTZ widgets of the shared form; any may be null.
    struct SmartWidgets
    {
        QComboBox* pRuleSelector = nullptr;  // items "1".."N", data 0..N-1
        QWidget* pPreviewHost = nullptr;     // gets the play window
        QAbstractButton* pDraw = nullptr;
        QAbstractButton* pSelect = nullptr;
        QAbstractButton* pDeleteOne = nullptr;
        QAbstractButton* pDeleteAll = nullptr;  // hidden for good
        QAbstractButton* pLock = nullptr;
        QAbstractButton* pPTZ = nullptr;
    };

    struct SmartTraits
    {
        // The word of the PTZ capability's lockable-event list, e.g. "loitering".
        const char* pLockKeyword = "";
        // Lines (crossing lines) instead of region polygons.
        bool bLines = false;
        // The selection handler points the window at the new rule before the
        // per-rule device read, not only after it.
        bool bOperateIdBeforeRead = false;
        // A failed per-rule read ends the selection handler.
        bool bStopOnFailedRuleRead = true;
    };

    // The window draws at most this many shapes; region records 0..3 are drawn.
    static constexpr int kDrawnShapes = 4;
    static constexpr int kPalHeight = 288;
    static constexpr int kNtscHeight = 240;
    static constexpr std::uint32_t kLockTimeCommand = 3290;

    CSmartEventConfigBase(Ui::CEventManagement& form, QWidget* parent, const Widgets& widgets, const Traits& traits,
                          const SmartWidgets& smartWidgets, const SmartTraits& smartTraits);
    // Stops the lock-time subscription first (it carries this page) and
    // releases a lock the page took.
    ~CSmartEventConfigBase() override;

    using CCameraEventConfigBase::Load;
    // Releases the previous camera's lock before loading.
    bool Load(unsigned int id) override;
    void Clear() override;
    void SetConfigable(bool configable) override;
    // Stops the video and releases the page's lock.
    void StopPreview() override;
    // Restarts the video, reloads the shapes from the records, and takes the
    // lock again where offered.
    void RestorePreview() override;

    // The remote-configuration callback of the lock-time subscription (SDK
    // thread); user is the page. Reports shorter than their time field are
    // dropped.
    static void LockTimeCallBack(std::uint32_t type, void* data, std::uint32_t length, void* user);
    void EmitLockTimeChangedSignal(int iTime);

    // Where a device region keeps its polygon: the point count and ten points.
    struct RegionShape
    {
        std::uint32_t* pPointCount = nullptr;
        NVX_POINT_F* pPoints = nullptr;
    };
    template <class Region>
    static RegionShape ShapeOf(Region& region)
    {
        return {&region.dwPointNum, region.struPos};
    }
    // Conversions between a device region and the window's polygon: the
    // point count unchanged, the first four points; points 5-10 stay. A
    // polygon that comes back as shown leaves the region as read.
    static tagCORVA_POLYGON_EX ToPolygon(const RegionShape& region);
    static void FromPolygon(const tagCORVA_POLYGON_EX& polygon, const RegionShape& region);

    CEventPlayWindow* PlayWindow() const;
    CPTZControlDialog* PTZDialog() const { return m_pPTZDialog; }
    // The page took the camera's PTZ lock and has not released it.
    bool HoldsPtzLock() const { return m_bPtzLocked; }
    // The device reports a lock the page did not take.
    bool SeesForeignLock() const { return m_bForeignLock; }
    bool HasLockSubscription() const { return m_iLockHandle != -1; }
    int CurrentRule() const { return m_iCurrentRule; }

signals:
    // A lock-time report; queued from the SDK thread to the page.
    void SignalLockTimeChanged(int iTime);

public slots:
    void OnRuleIDChanged(int iIndex);
    void OnSelectRuleID(int iID);
    void OnBtnDrawClicked();
    void OnBtnSelectClicked();
    void OnBtnDeletOneClicked();
    void OnBtnDeletAllClicked();
    void OnLockPtz();
    void OnLockTimeChanged(int iTime);
    void OnShowPTZWnd();

protected:
    // --- Hooks of the pages ---
    // Rules the camera offers (the selector's item count).
    virtual int RuleCount() const = 0;
    // The camera keeps its rules one by one: the selection re-reads the rule
    // and the PTZ button shows.
    virtual bool IsPerRule() const { return false; }
    // Worker: reads the rule's record from the device (per-rule cameras).
    virtual bool ReadRuleRecord(int /*rule*/) { return true; }
    // The selector leaves a rule: keep its per-rule widgets in the records.
    virtual void StoreRuleFields(int /*rule*/) {}
    // The selector shows a rule: its per-rule widgets from the records.
    virtual void ShowRuleFields(int /*rule*/) {}
    // The page's own widgets besides the drawing (show, read, clear).
    virtual void ShowSmartFields() {}
    virtual void ReadSmartFields() {}
    virtual void ClearSmartFields() {}
    // Region pages: the shape of region record index (0..3) of the current
    // record; empty when the page keeps none there.
    virtual RegionShape DrawnRegion(int /*index*/) { return {}; }
    // Line page: the lines handed to the window, and the window's lines taken
    // back (shape k to line slot k), and the drawing mode (1 vector, 2 slope).
    virtual QVector<tagCORVA_LINE_EX> LinesFromRecords() const { return {}; }
    virtual void LinesToRecords(const QVector<tagCORVA_LINE_EX>& /*lines*/) {}
    virtual int LineDrawMode() const { return 2; }
    // Worker, on every load: the page's own capabilities (the PTZ one is
    // queried here before it).
    virtual void QueryRuleCapabilities() = 0;

    // The cycle's hooks, taken here; pages use the ones above.
    void ShowPageFields() final;
    void ReadPageFields() final;
    void ClearPageFields() final;
    void ReadDeviceExtras() final;  // the video standard
    void QueryCapabilities() final;

    // Starts the live video and loads the records' shapes into the window.
    void SetArmRegion();
    // Offers the lock and takes it where the camera allows.
    void SupportPtzLock();
    // Lists the rules "1".."count" without running the selection handler.
    void FillRuleSelector(int count);
    bool IsPal() const;

    // Runs a derived page's worker step behind the wait dialog.
    template <class Page>
    void RunStep(void (Page::*step)())
    {
        RunWorker(static_cast<void (CCameraEventConfigBase::*)()>(step));
    }

    const SmartWidgets m_smartWidgets;
    const SmartTraits m_smartTraits;

private:
    struct Lock;

    bool LockOffered() const;
    void TakeLockStep();
    void UnlockStep();
    void ReleaseStep();
    void ReadRuleStep();
    void StartSubscription();
    void StopSubscription();
    void ReleaseLock();
    void SetLockText(int iTime);
    void UpdateLockEnabled();
    void RedrawShapes();
    void ReadDrawnShapes();

    CEventLiveViewControllerPlugin* m_pPlugin = nullptr;
    // A child of the form's preview host: gone with the form if that goes first.
    QPointer<CEventPlayWindow> m_pPlayWindow;
    CPTZControlDialog* m_pPTZDialog = nullptr;
    std::unique_ptr<Lock> m_pLock;
    int m_iCurrentRule = 0;
    // The lock step opens the subscription on a worker thread while the page
    // already takes its reports on the GUI thread: whether reports count is
    // set before the device can send the first one.
    std::atomic<int> m_iLockHandle{-1};
    std::atomic<bool> m_bLockReports{false};
    bool m_bPtzLocked = false;
    bool m_bForeignLock = false;
    bool m_bSmartConfigable = false;
    // The per-rule read's rule and result (worker step in, GUI thread out).
    int m_iPendingRule = 0;
    bool m_bRuleReadOk = false;
};
