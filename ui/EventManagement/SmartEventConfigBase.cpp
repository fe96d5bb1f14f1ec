#include "ui/EventManagement/SmartEventConfigBase.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstring>
#include <string>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QSignalBlocker>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaPlayWindow/ui/EventPlayWindow/EventPlayWindow.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControlDialog.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControlWnd.h"
#include "Dataloom/PublicClientController.h"
#include "Featrix/SmartCapability.h"
#include "NuvexSDK/EventRecords.h"
#include "NuvexSDK/RemoteConfig.h"
#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/EventManagement/EventLiveViewControllerPlugin.h"
#include "ui/RecordSchedule/DeviceCfgBusiness.h"
#include "ui/RecordSchedule/StreamCfgBusiness.h"

namespace {

constexpr std::size_t kLockTimeEnd = offsetof(tagNVX_PTZ_LOCKTIME, dwTime) + sizeof(std::uint32_t);

tagNVX_PTZ_LOCKCFG LockRecord(std::uint8_t workMode)
{
    tagNVX_PTZ_LOCKCFG record{};
    record.byWorkMode = workMode;
    return record;
}

}  // namespace

// What the lock and the drawing keep of the loaded camera.
struct CSmartEventConfigBase::Lock
{
    Featrix::PTZAbility ability{std::string()};
    NVX_VIDEOOUT_V30 videoOut{};
    // Where the page's own lock was written (the camera may change since).
    int iLogin = -1;
    int iChannel = -1;
    // Results of the last worker step.
    bool bReadFailed = false;
    bool bWriteOk = false;
};

CSmartEventConfigBase::CSmartEventConfigBase(Ui::CEventManagement& form, QWidget* parent, const Widgets& widgets,
                                             const Traits& traits, const SmartWidgets& smartWidgets,
                                             const SmartTraits& smartTraits)
    : CCameraEventConfigBase(form, parent, widgets, traits), m_smartWidgets(smartWidgets), m_smartTraits(smartTraits),
      m_pPlugin(new CEventLiveViewControllerPlugin), m_pLock(new Lock)
{
    if (QWidget* host = m_smartWidgets.pPreviewHost) {
        m_pPlayWindow = new CEventPlayWindow(m_pPlugin, host);
        // A host that already has a layout (a page made again on the form) keeps it.
        QLayout* layout = host->layout();
        if (!layout) {
            layout = new QGridLayout(host);
            layout->setContentsMargins(0, 0, 0, 0);
        }
        layout->addWidget(m_pPlayWindow);
        connect(m_pPlayWindow, &CEventPlayWindow::SignalSelectID, this, &CSmartEventConfigBase::OnSelectRuleID);
    }
    if (m_smartWidgets.pRuleSelector) {
        connect(m_smartWidgets.pRuleSelector, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &CSmartEventConfigBase::OnRuleIDChanged);
    }
    const struct
    {
        QAbstractButton* pButton;
        void (CSmartEventConfigBase::*slot)();
        QString strTip;
    } buttons[] = {
        {m_smartWidgets.pDraw, &CSmartEventConfigBase::OnBtnDrawClicked,
         m_smartTraits.bLines ? tr("Draw Line") : tr("Draw Region")},
        {m_smartWidgets.pSelect, &CSmartEventConfigBase::OnBtnSelectClicked, tr("Click and Drag")},
        {m_smartWidgets.pDeleteOne, &CSmartEventConfigBase::OnBtnDeletOneClicked, tr("Delete")},
        {m_smartWidgets.pDeleteAll, &CSmartEventConfigBase::OnBtnDeletAllClicked, tr("Delete All")},
        {m_smartWidgets.pLock, &CSmartEventConfigBase::OnLockPtz, QString()},
        {m_smartWidgets.pPTZ, &CSmartEventConfigBase::OnShowPTZWnd, QString()},
    };
    for (const auto& button : buttons) {
        if (!button.pButton)
            continue;
        connect(button.pButton, &QAbstractButton::clicked, this, button.slot);
        if (!button.strTip.isEmpty())
            button.pButton->setToolTip(button.strTip);
    }
    // Deleting every shape at once is not offered.
    if (m_smartWidgets.pDeleteAll)
        m_smartWidgets.pDeleteAll->hide();
    if (m_smartWidgets.pLock) {
        m_smartWidgets.pLock->setText(tr("Lock"));
        m_smartWidgets.pLock->hide();
    }
    if (m_smartWidgets.pPTZ)
        m_smartWidgets.pPTZ->hide();
    // Queued whatever thread emits: the reports come from the SDK's thread.
    connect(this, &CSmartEventConfigBase::SignalLockTimeChanged, this, &CSmartEventConfigBase::OnLockTimeChanged,
            Qt::QueuedConnection);
    // After the cycle's own handler, which sets every container widget by the
    // Enable box: the lock button does not follow it.
    if (m_widgets.pEnable) {
        connect(m_widgets.pEnable, &QCheckBox::stateChanged, this, &CSmartEventConfigBase::UpdateLockEnabled);
    }
}

CSmartEventConfigBase::~CSmartEventConfigBase()
{
    // The subscription carries this page: it ends before anything of the page.
    if (m_iLockHandle != -1)
        NVX_StopRemoteConfig(m_iLockHandle);
    m_iLockHandle = -1;
    if (m_bPtzLocked && m_pStreamCfg) {
        tagNVX_PTZ_LOCKCFG unlock = LockRecord(0);
        if (m_pStreamCfg->SetPtzLockInfo(m_pLock->iLogin, m_pLock->iChannel, &unlock) < 0) {
            FOUNDRY_LOG_WARN(corvane::loggers::kClient,
                             "The PTZ lock of login %d channel %d was not released; it runs out on the device.",
                             m_pLock->iLogin, m_pLock->iChannel);
        }
    }
    delete m_pPlayWindow.data();
    delete m_pPlugin;
}

// ---------------------------------------------------------------- page operations

bool CSmartEventConfigBase::Load(unsigned int id)
{
    ReleaseLock();
    return CCameraEventConfigBase::Load(id);
}

void CSmartEventConfigBase::Clear()
{
    CCameraEventConfigBase::Clear();
    if (!m_pPlayWindow)
        return;
    StopTargetPreview(*m_pPlayWindow, true);
    m_pPlayWindow->SetOperateType(-1);
}

void CSmartEventConfigBase::SetConfigable(bool configable)
{
    CCameraEventConfigBase::SetConfigable(configable);
    m_bSmartConfigable = configable;
    UpdateLockEnabled();
}

void CSmartEventConfigBase::StopPreview()
{
    if (m_pPlayWindow)
        StopTargetPreview(*m_pPlayWindow, false);
    ReleaseLock();
}

void CSmartEventConfigBase::RestorePreview()
{
    if (!m_pPlayWindow || !HasTarget())
        return;
    SetArmRegion();
    SupportPtzLock();
}

CEventPlayWindow* CSmartEventConfigBase::PlayWindow() const
{
    return m_pPlayWindow;
}

// ---------------------------------------------------------------- cycle hooks

void CSmartEventConfigBase::QueryCapabilities()
{
    m_pLock->ability = Featrix::PTZAbility(std::string());
    unsigned int word = 0;
    if (m_iCurLoginID != -1 && m_iChannel != -1)
        Featrix::PTZAbility::GetPTZAbility(m_pLock->ability, word, m_iCurLoginID, m_iChannel);
    QueryRuleCapabilities();
}

void CSmartEventConfigBase::ReadDeviceExtras()
{
    // A failed read leaves zeros: PAL.
    m_pLock->videoOut = NVX_VIDEOOUT_V30{};
    m_pDeviceCfg->GetVideoOutInfo(m_iCurLoginID, &m_pLock->videoOut);
}

void CSmartEventConfigBase::ShowPageFields()
{
    SupportPtzLock();
    const bool perRule = IsPerRule();
    if (perRule && !m_pPTZDialog)
        m_pPTZDialog = new CPTZControlDialog(this);
    if (m_smartWidgets.pPTZ)
        m_smartWidgets.pPTZ->setVisible(perRule);
    FillRuleSelector(RuleCount());
    ShowSmartFields();
    ShowRuleFields(m_iCurrentRule);
    SetArmRegion();
}

void CSmartEventConfigBase::ReadPageFields()
{
    StoreRuleFields(m_iCurrentRule);
    ReadDrawnShapes();
    ReadSmartFields();
}

void CSmartEventConfigBase::ClearPageFields()
{
    if (m_smartWidgets.pRuleSelector) {
        const QSignalBlocker blocker(m_smartWidgets.pRuleSelector);
        m_smartWidgets.pRuleSelector->clear();
    }
    m_iCurrentRule = 0;
    ClearSmartFields();
}

bool CSmartEventConfigBase::IsPal() const
{
    return m_pLock->videoOut.byVideoFormat == 0;
}

// ---------------------------------------------------------------- drawing

tagCORVA_POLYGON_EX CSmartEventConfigBase::ToPolygon(const RegionShape& region)
{
    tagCORVA_POLYGON_EX polygon;
    polygon.pointCount = *region.pPointCount;
    for (std::uint32_t i = 0; i < tagCORVA_POLYGON_EX::kMaxPoints; ++i) {
        polygon.points[i].x = region.pPoints[i].fX;
        polygon.points[i].y = region.pPoints[i].fY;
    }
    return polygon;
}

void CSmartEventConfigBase::FromPolygon(const tagCORVA_POLYGON_EX& polygon, const RegionShape& region)
{
    // The window keeps at most four vertices: a region it hands back as it
    // was shown stays as read, so that a device region of more points is no
    // change.
    const tagCORVA_POLYGON_EX shown = ToPolygon(region);
    const std::uint32_t count = std::min(shown.pointCount, tagCORVA_POLYGON_EX::kMaxPoints);
    const bool same = polygon.pointCount == count && std::equal(shown.points, shown.points + count, polygon.points,
                                                                [](const tagCORVA_POINT& a, const tagCORVA_POINT& b) {
                                                                    return a.x == b.x && a.y == b.y;
                                                                });
    if (same)
        return;
    *region.pPointCount = polygon.pointCount;
    for (std::uint32_t i = 0; i < tagCORVA_POLYGON_EX::kMaxPoints; ++i) {
        region.pPoints[i].fX = polygon.points[i].x;
        region.pPoints[i].fY = polygon.points[i].y;
    }
}

void CSmartEventConfigBase::SetArmRegion()
{
    if (!m_pPlayWindow || !StartTargetPreview(*m_pPlayWindow))
        return;
    const bool pal = IsPal();
    m_pPlayWindow->SetVideoFormat(pal);
    if (m_smartWidgets.pPreviewHost)
        m_smartWidgets.pPreviewHost->setFixedHeight(pal ? kPalHeight : kNtscHeight);
    if (m_smartTraits.bLines) {
        m_pPlayWindow->SetEventAreaType(CEventAreaController::CrossingLineArea);
        m_pPlayWindow->SetDrawModeType(LineDrawMode());
    } else {
        m_pPlayWindow->SetEventAreaType(CEventAreaController::RegionPolygonArea);
    }
    if (m_smartWidgets.pRuleSelector)
        m_pPlayWindow->SetOperateID(m_smartWidgets.pRuleSelector->currentData().toInt());
    if (m_smartTraits.bLines) {
        QVector<tagCORVA_LINE_EX> lines = LinesFromRecords();
        m_pPlayWindow->SetPlaneArea(lines);
    } else {
        // Always four, whatever the camera offers: the window keeps four slots.
        QVector<tagCORVA_POLYGON_EX> polygons(kDrawnShapes);
        for (int k = 0; k < kDrawnShapes; ++k) {
            const RegionShape region = DrawnRegion(k);
            if (region.pPointCount)
                polygons[k] = ToPolygon(region);
        }
        m_pPlayWindow->SetPolygonArea(polygons);
    }
    m_pPlayWindow->StartDrawEventArea();
}

void CSmartEventConfigBase::ReadDrawnShapes()
{
    // Without video the window's shapes may be stale: the records keep theirs.
    if (!m_pPlayWindow || !m_pPlayWindow->IsLiveViewWorking())
        return;
    if (m_smartTraits.bLines) {
        QVector<tagCORVA_LINE_EX> lines;
        m_pPlayWindow->GetPlaneArea(lines);
        LinesToRecords(lines);
        return;
    }
    QVector<tagCORVA_POLYGON_EX> polygons;
    m_pPlayWindow->GetPolygonArea(polygons);
    const int count = std::min(polygons.size(), kDrawnShapes);
    for (int k = 0; k < count; ++k) {
        const RegionShape region = DrawnRegion(k);
        if (region.pPointCount)
            FromPolygon(polygons[k], region);
    }
}

void CSmartEventConfigBase::RedrawShapes()
{
    if (m_smartTraits.bLines) {
        QVector<tagCORVA_LINE_EX> lines;
        m_pPlayWindow->GetPlaneArea(lines);
        m_pPlayWindow->SetPlaneArea(lines);
    } else {
        QVector<tagCORVA_POLYGON_EX> polygons;
        m_pPlayWindow->GetPolygonArea(polygons);
        m_pPlayWindow->SetPolygonArea(polygons);
    }
}

void CSmartEventConfigBase::FillRuleSelector(int count)
{
    m_iCurrentRule = 0;
    QComboBox* selector = m_smartWidgets.pRuleSelector;
    if (!selector)
        return;
    const QSignalBlocker blocker(selector);
    selector->clear();
    for (int rule = 0; rule < count; ++rule)
        selector->addItem(QString::number(rule + 1), rule);
    if (count > 0)
        selector->setCurrentIndex(0);
}

void CSmartEventConfigBase::OnRuleIDChanged(int iIndex)
{
    QComboBox* selector = m_smartWidgets.pRuleSelector;
    if (!selector || iIndex < 0 || iIndex >= selector->count())
        return;
    const int previous = m_iCurrentRule;
    const int rule = selector->itemData(iIndex).toInt();
    StoreRuleFields(previous);
    if (m_pPlayWindow && m_smartTraits.bOperateIdBeforeRead)
        m_pPlayWindow->SetOperateID(rule);
    if (IsPerRule()) {
        m_iPendingRule = rule;
        RunStep(&CSmartEventConfigBase::ReadRuleStep);
        if (!m_bRuleReadOk && m_smartTraits.bStopOnFailedRuleRead) {
            // The selector goes back, so that it names the rule the widgets
            // and the window still edit.
            const QSignalBlocker blocker(selector);
            selector->setCurrentIndex(selector->findData(previous));
            if (m_pPlayWindow)
                m_pPlayWindow->SetOperateID(previous);
            return;
        }
    }
    m_iCurrentRule = rule;
    ShowRuleFields(rule);
    if (!m_pPlayWindow)
        return;
    m_pPlayWindow->SetOperateID(rule);
    RedrawShapes();
}

void CSmartEventConfigBase::ReadRuleStep()
{
    m_bRuleReadOk = ReadRuleRecord(m_iPendingRule);
}

void CSmartEventConfigBase::OnSelectRuleID(int iID)
{
    // A shape beyond the rules the camera offers selects nothing.
    QComboBox* selector = m_smartWidgets.pRuleSelector;
    if (selector && iID >= 0 && iID < selector->count())
        selector->setCurrentIndex(iID);
}

void CSmartEventConfigBase::OnBtnDrawClicked()
{
    if (m_pPlayWindow && m_pPlayWindow->IsLiveViewWorking())
        m_pPlayWindow->SetOperateType(0);
}

void CSmartEventConfigBase::OnBtnSelectClicked()
{
    if (m_pPlayWindow && m_pPlayWindow->IsLiveViewWorking())
        m_pPlayWindow->SetOperateType(1);
}

void CSmartEventConfigBase::OnBtnDeletOneClicked()
{
    if (m_pPlayWindow && m_pPlayWindow->IsLiveViewWorking())
        m_pPlayWindow->DeleteSinglePolygon();
}

void CSmartEventConfigBase::OnBtnDeletAllClicked()
{
    if (m_pPlayWindow && m_pPlayWindow->IsLiveViewWorking())
        m_pPlayWindow->DeleteAllPolygon();
}

// ---------------------------------------------------------------- PTZ lock

bool CSmartEventConfigBase::LockOffered() const
{
    const Featrix::PTZAbility& ability = m_pLock->ability;
    return ability.bValid && ability.bLock && ability.ListsLockEvent(m_smartTraits.pLockKeyword);
}

void CSmartEventConfigBase::SupportPtzLock()
{
    QAbstractButton* button = m_smartWidgets.pLock;
    if (!LockOffered()) {
        if (button)
            button->hide();
        return;
    }
    if (m_pStreamCfg && HasPermission() && m_iCurLoginID != -1 && m_iChannel != -1) {
        RunStep(&CSmartEventConfigBase::TakeLockStep);
        if (m_pLock->bReadFailed) {
            if (button)
                button->hide();
            return;
        }
    }
    if (button)
        button->show();
    UpdateLockEnabled();
}

// Worker. Reads the lock state first: a lock somebody else holds is watched,
// never written over, so that releasing it stays theirs.
void CSmartEventConfigBase::TakeLockStep()
{
    m_pLock->bReadFailed = false;
    const bool own = m_bPtzLocked && m_pLock->iLogin == m_iCurLoginID && m_pLock->iChannel == m_iChannel;
    if (!own) {
        if (m_bPtzLocked)
            ReleaseStep();
        tagNVX_PTZ_LOCKCFG state{};
        if (m_pStreamCfg->GetPtzLockInfo(m_iCurLoginID, m_iChannel, &state) < 0) {
            m_pLock->bReadFailed = true;
            return;
        }
        if (state.byWorkMode == 0) {
            tagNVX_PTZ_LOCKCFG lock = LockRecord(1);
            if (m_pStreamCfg->SetPtzLockInfo(m_iCurLoginID, m_iChannel, &lock) < 0)
                return;
            m_bPtzLocked = true;
            m_bForeignLock = false;
            m_pLock->iLogin = m_iCurLoginID;
            m_pLock->iChannel = m_iChannel;
        } else {
            m_bForeignLock = true;
        }
    }
    if (m_iLockHandle == -1)
        StartSubscription();
}

// Worker: the lock button's unlock of the page's own lock.
void CSmartEventConfigBase::UnlockStep()
{
    tagNVX_PTZ_LOCKCFG unlock = LockRecord(0);
    m_pLock->bWriteOk = m_pStreamCfg->SetPtzLockInfo(m_pLock->iLogin, m_pLock->iChannel, &unlock) >= 0;
    if (!m_pLock->bWriteOk)
        return;
    StopSubscription();
    m_bPtzLocked = false;
}

// Worker: ends the subscription and releases the page's own lock.
void CSmartEventConfigBase::ReleaseStep()
{
    StopSubscription();
    if (m_bPtzLocked) {
        tagNVX_PTZ_LOCKCFG unlock = LockRecord(0);
        if (m_pStreamCfg->SetPtzLockInfo(m_pLock->iLogin, m_pLock->iChannel, &unlock) < 0) {
            FOUNDRY_LOG_WARN(corvane::loggers::kClient,
                             "The PTZ lock of login %d channel %d was not released; it runs out on the device.",
                             m_pLock->iLogin, m_pLock->iChannel);
        }
    }
    m_bPtzLocked = false;
    m_bForeignLock = false;
}

void CSmartEventConfigBase::ReleaseLock()
{
    if (!m_bPtzLocked && m_iLockHandle == -1)
        return;
    if (m_pStreamCfg)
        RunStep(&CSmartEventConfigBase::ReleaseStep);
    else
        StopSubscription();
    SetLockText(0);
    UpdateLockEnabled();
}

void CSmartEventConfigBase::StartSubscription()
{
    StopSubscription();
    tagNVX_PTZ_LOCKTIME_COND condition{};
    condition.dwSize = sizeof(condition);
    condition.dwChannel = static_cast<std::uint32_t>(m_iChannel);
    m_bLockReports = true;
    const int handle = NVX_StartRemoteConfig(m_iCurLoginID, kLockTimeCommand, &condition, sizeof(condition),
                                             &CSmartEventConfigBase::LockTimeCallBack, this);
    m_iLockHandle = handle < 0 ? -1 : handle;
    if (handle < 0)
        m_bLockReports = false;
}

void CSmartEventConfigBase::StopSubscription()
{
    m_bLockReports = false;
    if (m_iLockHandle == -1)
        return;
    NVX_StopRemoteConfig(m_iLockHandle);
    m_iLockHandle = -1;
}

void CSmartEventConfigBase::OnLockPtz()
{
    if (!m_pStreamCfg || !LockOffered() || !HasPermission() || m_iCurLoginID == -1 || m_iChannel == -1)
        return;
    if (m_bPtzLocked) {
        RunStep(&CSmartEventConfigBase::UnlockStep);
        if (m_pLock->bWriteOk)
            SetLockText(0);
        return;
    }
    // Another client's lock is theirs to release.
    if (m_bForeignLock)
        return;
    RunStep(&CSmartEventConfigBase::TakeLockStep);
    UpdateLockEnabled();
}

void CSmartEventConfigBase::LockTimeCallBack(std::uint32_t type, void* data, std::uint32_t length, void* user)
{
    auto* page = static_cast<CSmartEventConfigBase*>(user);
    if (!page)
        return;
    if (type == NVX_REMOTECONFIG_STATUS) {
        page->EmitLockTimeChangedSignal(0);
    } else if (type == NVX_REMOTECONFIG_DATA && data && length >= kLockTimeEnd) {
        std::uint32_t time = 0;
        std::memcpy(&time, static_cast<const char*>(data) + offsetof(tagNVX_PTZ_LOCKTIME, dwTime), sizeof(time));
        page->EmitLockTimeChangedSignal(static_cast<int>(std::min<std::uint32_t>(time, INT_MAX)));
    }
}

void CSmartEventConfigBase::EmitLockTimeChangedSignal(int iTime)
{
    emit SignalLockTimeChanged(iTime);
}

void CSmartEventConfigBase::OnLockTimeChanged(int iTime)
{
    // A report queued before its subscription was stopped tells nothing now.
    if (iTime < 0 || !m_bLockReports)
        return;
    SetLockText(iTime);
    if (iTime > 0)
        return;
    // The device ended the lock: nothing to write.
    StopSubscription();
    m_bPtzLocked = false;
    m_bForeignLock = false;
    UpdateLockEnabled();
}

void CSmartEventConfigBase::SetLockText(int iTime)
{
    if (m_smartWidgets.pLock)
        m_smartWidgets.pLock->setText(iTime > 0 ? tr("Unlock(%1)").arg(iTime) : tr("Lock"));
}

void CSmartEventConfigBase::UpdateLockEnabled()
{
    if (m_smartWidgets.pLock)
        m_smartWidgets.pLock->setEnabled(m_bSmartConfigable && !m_bForeignLock && HasPermission());
}

void CSmartEventConfigBase::OnShowPTZWnd()
{
    if (!m_pPTZDialog)
        return;
    CPTZControlWnd* panel = m_pPTZDialog->GetPtzControlWnd();
    corvane::ICamera* camera = m_pPlugin->ConverIdToPointer(m_uCameraID);
    panel->SetCamera(camera, std::string());
    m_pPTZDialog->setModal(false);
    // The panel takes commands only with the PTZ Control right for the camera.
    CPublicClientController* client = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    panel->SetEnableControl(camera && client &&
                            client->CheckCameraOperRight(UserPermission::PTZControl, m_uCameraID,
                                                         camera->GetCameraName(), this, Dataloom::NoPrivilegeNotice));
    m_pPTZDialog->show();
}
