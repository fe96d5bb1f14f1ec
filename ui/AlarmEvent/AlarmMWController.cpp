#include "ui/AlarmEvent/AlarmMWController.h"

#include <algorithm>
#include <cmath>
#include <new>

#include <QScopedValueRollback>
#include <QWidget>

#include "CorvaGUIToolkit/LayoutElementConfig.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TargetPath.h"
#include "CorvaGUIToolkit/WidgetLayoutMgr.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayWindow.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Log.h"
#include "logical/Entity/ViewStruct.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/Public/ClientObjects.h"

namespace Corvane {

namespace {

using CorvaGUIToolkit::CLayoutElementConfig;
using CorvaGUIToolkit::struSplitTypeData;

const char kAlarmSplitLogger[] = "AlarmEvent";
constexpr ID kInvalidCameraID = 0xFFFFFFFF;
// Windows the layout falls back to when the current one does not fit.
constexpr struSplitTypeData::SplitType kFallbackSplitType = struSplitTypeData::Split4;

QString CustomLayoutFilePath()
{
    return CorvaGUIToolkit::GetTargetPathFile(CorvaGUIToolkit::CWidgetLayoutMgr::kCustomLayoutFile);
}

// The layout of a view's own grid: its cells in a grid just large enough for
// them; a record without usable cells shows its window count as an even grid.
void FillCustomSplitLayout(CLayoutElementConfig& layout, const corvane::CustomSplitStruct& split)
{
    QVector<CLayoutElementConfig::Cell> cells;
    int rows = 0;
    int columns = 0;
    for (const corvane::GridPosition& position : split.GridPositions) {
        cells.append({position.Row, position.Column, position.RowSpan, position.ColumnSpan});
        rows = std::max(rows, position.Row + position.RowSpan);
        columns = std::max(columns, position.Column + position.ColumnSpan);
    }
    CLayoutElementConfig fromCells(struSplitTypeData::SplitCustom, rows, columns, cells);
    if (!cells.isEmpty() && fromCells.IsValid()) {
        layout = fromCells;
        return;
    }
    if (split.GridNum <= 0 || split.GridNum > CLayoutElementConfig::kMaxWindows)
        return;
    const int side = int(std::ceil(std::sqrt(double(split.GridNum))));
    CLayoutElementConfig even(struSplitTypeData::SplitCustom, (split.GridNum + side - 1) / side, side);
    even.SetCells(even.GetCells().mid(0, split.GridNum));
    layout = even;
}

}  // namespace

CAlarmMWController::CAlarmMWController(QWidget* parent, QWidget* host, CorvaGUIToolkit::CWidgetLayoutMgr* layoutMgr,
                                       QVector<SplitType>& supportSplitTypes)
    : QObject(parent), m_pParentWidget(parent), m_pHostWidget(host), m_pLayoutMgr(layoutMgr),
      m_vecSupportSplitType(supportSplitTypes)
{
    if (!m_pLayoutMgr)
        FOUNDRY_LOG_ERROR(kAlarmSplitLogger,
                          "The alarm window split has no layout manager; its windows are not laid out.");
}

CAlarmMWController::~CAlarmMWController() = default;

void CAlarmMWController::SetPlayWindows(QVector<CStreamPlayWindow*> const& playWindows)
{
    ClearSelectWindow();
    QVector<CStreamPlayWindow*> windows;
    for (CStreamPlayWindow* window : playWindows) {
        if (window)
            windows.append(window);
        else
            FOUNDRY_LOG_ERROR(kAlarmSplitLogger, "A null video window is left out of the alarm window split.");
    }
    for (CStreamPlayWindow* window : m_vecPlayWindows) {
        if (!windows.contains(window))
            DisconnectPlayWindow(window);
    }
    for (CStreamPlayWindow* window : windows) {
        if (!m_vecPlayWindows.contains(window))
            ConnectPlayWindow(window);
    }
    m_vecPlayWindows = windows;
    QList<QWidget*> widgets;
    for (CStreamPlayWindow* window : m_vecPlayWindows)
        widgets.append(window);
    const SplitType initial = InitialSplitType();
    if (m_pLayoutMgr) {
        m_pLayoutMgr->Init({CorvaGUIToolkit::GetTargetPathFile(CorvaGUIToolkit::CWidgetLayoutMgr::kStandardLayoutFile),
                            CustomLayoutFilePath()},
                           m_pHostWidget, widgets, initial);
    }
    if (!m_vecPlayWindows.isEmpty())
        SelectPlayWindow(m_vecPlayWindows.first());
}

CAlarmMWController::SplitType CAlarmMWController::InitialSplitType() const
{
    if (m_vecPlayWindows.isEmpty())
        return struSplitTypeData::SplitNone;
    const SplitType current = m_pLayoutMgr ? m_pLayoutMgr->GetSplitType() : struSplitTypeData::SplitNone;
    const int count = m_pLayoutMgr ? m_pLayoutMgr->GetWndCountByType(current) : 0;
    if (count == 0)
        return m_iPlayWndCount == 2 ? struSplitTypeData::Split2 : kFallbackSplitType;
    if (current == struSplitTypeData::SplitNone || count > m_vecPlayWindows.size())
        return kFallbackSplitType;
    return current;
}

void CAlarmMWController::ConnectPlayWindow(CStreamPlayWindow* pPlayWindow)
{
    connect(pPlayWindow, &CStreamPlayWindow::SignalPlayWindowSelected, this, &CAlarmMWController::OnPlayWindowSelected);
    connect(pPlayWindow, &CStreamPlayWindow::SignalPlayTypeChanged, this, &CAlarmMWController::OnPlayTypeChange);
    connect(pPlayWindow, &CStreamPlayWindow::SignalUpdateLiveViewState, this,
            &CAlarmMWController::SignalUpdateLiveViewState);
    connect(pPlayWindow, &CStreamPlayWindow::SignalUpdatePlaybackSoundState, this,
            &CAlarmMWController::SignalUpdateSoundState);
    connect(pPlayWindow, &CStreamPlayWindow::SignalLiveViewPlayWindowDoubleClick, this,
            &CAlarmMWController::OnDoubleClickedPlayWnd);
}

void CAlarmMWController::DisconnectPlayWindow(CStreamPlayWindow* pPlayWindow)
{
    disconnect(pPlayWindow, nullptr, this, nullptr);
}

bool CAlarmMWController::LayoutPlayWindow(SplitType enumSplitType)
{
    if (enumSplitType == struSplitTypeData::SplitNone || !m_pLayoutMgr ||
        (!CorvaGUIToolkit::IsCustomSplitType(enumSplitType) && !m_vecSupportSplitType.contains(enumSplitType)))
        return false;
    const int wndCount = m_pLayoutMgr->GetWndCountByType(enumSplitType);
    if (wndCount <= 0) {
        FOUNDRY_LOG_WARN(kAlarmSplitLogger, "Split type %d has no layout; the windows stay as they are.",
                         int(enumSplitType));
        return false;
    }
    RestoreMaximizedSelection();
    const bool displayed = m_pLayoutMgr->ReDisplay(enumSplitType);
    ShowLaidOutWindows(wndCount);
    return displayed;
}

void CAlarmMWController::LayoutPlayWindow(corvane::CustomSplitStruct const& customSplit)
{
    if (!m_pLayoutMgr)
        return;
    RestoreMaximizedSelection();
    auto* layout = new (std::nothrow) CLayoutElementConfig;
    if (!layout)
        return;
    FillCustomSplitLayout(*layout, customSplit);
    m_pLayoutMgr->ReDisplay(layout);
    m_pLayoutMgr->CustomLayoutConfigSaveAs(struSplitTypeData::SplitCustom, struSplitTypeData::SplitCustom,
                                           CustomLayoutFilePath());
    ShowLaidOutWindows(customSplit.GridNum);
}

void CAlarmMWController::RestoreMaximizedSelection()
{
    if (m_pSelectedWnd && m_pLayoutMgr->Maximized(m_pSelectedWnd)) {
        m_pLayoutMgr->ShowNormal();
        emit SignalUpdatePlayWindowStreamType(m_pSelectedWnd->GetWindowIndex());
    }
}

void CAlarmMWController::ShowLaidOutWindows(int iWndCount)
{
    for (int i = 0; i < m_vecPlayWindows.size(); ++i) {
        CStreamPlayWindow* window = m_vecPlayWindows.at(i);
        emit SignalUpdatePlayWindowStreamType(window->GetWindowIndex());
        if (i < iWndCount)
            window->show();
        else
            window->hide();
    }
    if (m_vecPlayWindows.isEmpty())
        return;
    if (!m_pSelectedWnd) {
        SelectPlayWindow(m_vecPlayWindows.first());
        return;
    }
    if (GetPlayWindowLocationIndex(m_pSelectedWnd) >= iWndCount)
        SelectPlayWindow(m_vecPlayWindows.first());
    const CPublicClientController* controller = Corvane::PublicController();
    if (controller && controller->IsEnableDisconnectMultiStreams())
        emit SignalUpdateHideWnd(m_pSelectedWnd->GetWindowIndex());
}

void CAlarmMWController::SelectPlayWindow(CStreamPlayWindow* pPlayWindow)
{
    if (m_bSelecting || !IsContainPlayWindow(pPlayWindow))
        return;
    if (m_pSelectedWnd != pPlayWindow) {
        if (IsContainPlayWindow(m_pSelectedWnd))
            m_pSelectedWnd->SetPlayWindowSelected(false);
        m_pSelectedWnd = pPlayWindow;
        const QScopedValueRollback<bool> selecting(m_bSelecting, true);
        pPlayWindow->SetPlayWindowSelected(true);
    }
    NotifySelection(pPlayWindow);
}

void CAlarmMWController::NotifySelection(CStreamPlayWindow* pPlayWindow)
{
    emit SignalUpdateSoundState();
    if (const corvane::ICamera* camera = pPlayWindow->PreviewCamera()) {
        const ID cameraID = camera->GetCameraID();
        if (cameraID != kInvalidCameraID)
            emit SignalUpdateGroupSelectState(cameraID);
    }
    emit SignalUpdateAlarmInfo();
}

void CAlarmMWController::ClearSelectWindow()
{
    for (CStreamPlayWindow* window : m_vecPlayWindows)
        window->SetPlayWindowSelected(false);
    m_pSelectedWnd = nullptr;
}

CStreamPlayWindow* CAlarmMWController::GetSelectedPlayWindow()
{
    return IsContainPlayWindow(m_pSelectedWnd) ? m_pSelectedWnd : nullptr;
}

void CAlarmMWController::OnCustomLayoutConfigChanged(
    CorvaGUIToolkit::CCustomLayoutEdit::ConfigChangedType enumChangedType, SplitType enumSplitType, bool bApplyCurrent)
{
    using Edit = CorvaGUIToolkit::CCustomLayoutEdit;
    if (!m_pLayoutMgr)
        return;
    const SplitType current = m_pLayoutMgr->GetSplitType();
    if (enumChangedType != Edit::ConfigAdded && enumChangedType != Edit::ConfigModified &&
        enumChangedType != Edit::ConfigDeleted)
        return;
    m_pLayoutMgr->ReLoadCustomLayout(CustomLayoutFilePath());
    if (enumChangedType != Edit::ConfigModified)
        RefreshSupportCustomSplit();
    if (enumChangedType == Edit::ConfigAdded || enumSplitType != current || !bApplyCurrent)
        return;
    if (enumChangedType == Edit::ConfigDeleted) {
        const int playing = GetMaxPlayingWindowNumber();
        m_pLayoutMgr->ReDisplay(GetSuitableSplitType(std::max(playing, 4)));
        return;
    }
    if (m_pLayoutMgr->GetWndCountByType(enumSplitType) > m_vecPlayWindows.size())
        ShowNotEnoughWindowsNotice();
    else
        m_pLayoutMgr->ReDisplay(enumSplitType);
}

void CAlarmMWController::ShowNotEnoughWindowsNotice()
{
    Dataloom::CInformationMgr().ShowInformationAtScreenRightBottom(
        m_qstrCaption + QStringLiteral(" : ") + tr("Play window count is not enough for this custom window division."),
        m_pParentWidget, false, false, false);
}

void CAlarmMWController::RefreshSupportCustomSplit()
{
    m_vecSupportSplitType.erase(std::remove_if(m_vecSupportSplitType.begin(), m_vecSupportSplitType.end(),
                                               CorvaGUIToolkit::IsConfigurableCustomSplitType),
                                m_vecSupportSplitType.end());
    if (!m_pLayoutMgr)
        return;
    QVector<SplitType> custom;
    m_pLayoutMgr->GetCustomLayoutType(custom);
    m_vecSupportSplitType += custom;
}

CAlarmMWController::SplitType CAlarmMWController::GetSuitableSplitType(int iWndNum)
{
    if (!m_pLayoutMgr)
        return struSplitTypeData::SplitNone;
    const int windows = m_vecPlayWindows.size();
    return m_pLayoutMgr->GetSuitableLayoutType(std::min(iWndNum, windows), windows, m_vecSupportSplitType);
}

int CAlarmMWController::GetMaxPlayingWindowNumber() const
{
    for (int i = m_vecPlayWindows.size() - 1; i >= 0; --i) {
        if (m_vecPlayWindows.at(i)->PreviewCamera())
            return i + 1;
    }
    return 0;
}

void CAlarmMWController::GetPlayWindows(QVector<CStreamPlayWindow*>& playWindows)
{
    playWindows = m_vecPlayWindows;
}

bool CAlarmMWController::GetPlayWindowsByType(QVector<CStreamPlayWindow*>& playWindows, SplitType enumSplitType)
{
    playWindows.clear();
    const int wndCount = GetWndCountByType(enumSplitType);
    if (m_vecPlayWindows.size() < wndCount)
        return false;
    if (wndCount > 0)
        playWindows = m_vecPlayWindows.mid(0, wndCount);
    return true;
}

int CAlarmMWController::GetWndCountByType(SplitType enumSplitType)
{
    return m_pLayoutMgr ? m_pLayoutMgr->GetWndCountByType(enumSplitType) : 0;
}

CAlarmMWController::SplitType CAlarmMWController::GetCurrentSplitType()
{
    return m_pLayoutMgr ? m_pLayoutMgr->GetSplitType() : struSplitTypeData::SplitNone;
}

void CAlarmMWController::SetPlayWindowNormal(CStreamPlayWindow* pPlayWindow)
{
    if (!m_pLayoutMgr || !IsContainPlayWindow(pPlayWindow) || !m_pLayoutMgr->Maximized(pPlayWindow))
        return;
    m_pLayoutMgr->ShowNormal();
    emit SignalUpdatePlayWindowStreamType(pPlayWindow->GetWindowIndex());
}

void CAlarmMWController::SetPlayWindowMaximize(CStreamPlayWindow* pPlayWindow)
{
    if (!m_pLayoutMgr || !IsContainPlayWindow(pPlayWindow) || m_pLayoutMgr->Maximized(pPlayWindow))
        return;
    m_pLayoutMgr->ShowMaximized(pPlayWindow);
    emit SignalUpdatePlayWindowStreamType(pPlayWindow->GetWindowIndex());
}

CStreamPlayWindow* CAlarmMWController::GetPlayWindowByIndex(int iPlayWindowIndex)
{
    const auto found = std::find_if(
        m_vecPlayWindows.begin(), m_vecPlayWindows.end(),
        [iPlayWindowIndex](CStreamPlayWindow* window) { return window->GetWindowIndex() == iPlayWindowIndex; });
    return found == m_vecPlayWindows.end() ? nullptr : *found;
}

bool CAlarmMWController::IsContainPlayWindow(CStreamPlayWindow* pPlayWindow)
{
    return pPlayWindow && m_vecPlayWindows.contains(pPlayWindow);
}

int CAlarmMWController::GetPlayWindowLocationIndex(CStreamPlayWindow* pPlayWindow)
{
    return pPlayWindow ? m_vecPlayWindows.indexOf(pPlayWindow) : -1;
}

CStreamPlayWindow* CAlarmMWController::SenderPlayWindow() const
{
    auto* window = qobject_cast<CStreamPlayWindow*>(sender());
    return m_vecPlayWindows.contains(window) ? window : nullptr;
}

void CAlarmMWController::OnDoubleClickedPlayWnd(int /*iClickX*/, int /*iClickY*/, bool /*bZeroChannelDisplay*/)
{
    CStreamPlayWindow* window = SenderPlayWindow();
    if (!window || !m_pLayoutMgr || m_pLayoutMgr->GetWndCountByType(m_pLayoutMgr->GetSplitType()) < 2)
        return;
    if (m_pLayoutMgr->Maximized(window))
        m_pLayoutMgr->ShowNormal();
    else
        m_pLayoutMgr->ShowMaximized(window);
    emit SignalUpdatePlayWindowStreamType(window->GetWindowIndex());
}

void CAlarmMWController::OnPlayTypeChange(bool /*bPlayback*/)
{
    CStreamPlayWindow* window = SenderPlayWindow();
    if (window && window == m_pSelectedWnd)
        emit SignalUpdateSoundState();
}

void CAlarmMWController::OnPlayWindowSelected()
{
    if (CStreamPlayWindow* window = SenderPlayWindow())
        SelectPlayWindow(window);
}

}  // namespace Corvane
