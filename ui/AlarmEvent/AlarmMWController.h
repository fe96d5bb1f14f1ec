#pragma once

// Arranges the video windows of an alarm window in its host widget through the
// toolkit's layout manager: layouts by split type or custom grid, exactly one
// selected window, maximise and restore on double click, the custom layout
// editor's changes, and the windows' selection, live-view and sound signals
// relayed as its own. Owns nothing: the host owns the windows, the layout
// manager and the split-type list. GUI thread only.
#include <QObject>
#include <QString>
#include <QVector>

#include "CorvaGUIToolkit/CustomLayoutEdit.h"
#include "CorvaGUIToolkit/SplitTypeData.h"
#include "CorvaPlayWindow/controller/LiveView/LiveViewEvent.h"

class CStreamPlayWindow;
class QWidget;

namespace CorvaGUIToolkit {
class CWidgetLayoutMgr;
}

namespace corvane {
struct CustomSplitStruct;
}

namespace Corvane {

class CAlarmMWController : public QObject
{
    Q_OBJECT

public:
    using SplitType = CorvaGUIToolkit::struSplitTypeData::SplitType;

    CAlarmMWController(QWidget* parent, QWidget* host, CorvaGUIToolkit::CWidgetLayoutMgr* layoutMgr,
                       QVector<SplitType>& supportSplitTypes);
    ~CAlarmMWController() override;

    void SetPlayWindows(QVector<CStreamPlayWindow*> const& playWindows);
    bool LayoutPlayWindow(SplitType enumSplitType);
    void LayoutPlayWindow(corvane::CustomSplitStruct const& customSplit);

    void SelectPlayWindow(CStreamPlayWindow* pPlayWindow);
    void ClearSelectWindow();
    CStreamPlayWindow* GetSelectedPlayWindow();

    void OnCustomLayoutConfigChanged(CorvaGUIToolkit::CCustomLayoutEdit::ConfigChangedType enumChangedType,
                                     SplitType enumSplitType, bool bApplyCurrent);
    void RefreshSupportCustomSplit();
    SplitType GetSuitableSplitType(int iWndNum);
    int GetMaxPlayingWindowNumber() const;

    void GetPlayWindows(QVector<CStreamPlayWindow*>& playWindows);
    bool GetPlayWindowsByType(QVector<CStreamPlayWindow*>& playWindows, SplitType enumSplitType);
    int GetWndCountByType(SplitType enumSplitType);
    SplitType GetCurrentSplitType();
    CorvaGUIToolkit::CWidgetLayoutMgr* GetWidgetLayoutMgr() { return m_pLayoutMgr; }

    void SetPlayWindowNormal(CStreamPlayWindow* pPlayWindow);
    void SetPlayWindowMaximize(CStreamPlayWindow* pPlayWindow);
    CStreamPlayWindow* GetPlayWindowByIndex(int iPlayWindowIndex);
    bool IsContainPlayWindow(CStreamPlayWindow* pPlayWindow);
    int GetPlayWindowLocationIndex(CStreamPlayWindow* pPlayWindow);
    void SetPlayWndCount(int iCount) { m_iPlayWndCount = iCount; }
    // Text put before " : " in the notice that a custom layout needs more windows.
    void SetCaption(const QString& strCaption) { m_qstrCaption = strCaption; }

signals:
    void SignalUpdateSoundState();
    void SignalUpdateGroupSelectState(ID idCamera);
    void SignalStartCameraLiveView(ID idCamera, int iPlayWindowIndex);
    void SignalUpdateLiveViewState(CLiveViewEvent eventLiveView);
    void SignalUpdatePlayWindowStreamType(int iPlayWindowIndex);
    void SignalUpdateHideWnd(int iPlayWindowIndex);
    void SignalUpdateAlarmInfo();

public slots:
    void OnDoubleClickedPlayWnd(int iClickX, int iClickY, bool bZeroChannelDisplay);
    void OnPlayTypeChange(bool bPlayback);
    void OnPlayWindowSelected();

private:
    void ConnectPlayWindow(CStreamPlayWindow* pPlayWindow);
    void DisconnectPlayWindow(CStreamPlayWindow* pPlayWindow);
    SplitType InitialSplitType() const;
    // Step shared by both layouts: a maximised selected window is restored.
    void RestoreMaximizedSelection();
    // The windows below the count shown, the rest hidden; the selection kept
    // within the shown ones.
    void ShowLaidOutWindows(int iWndCount);
    void NotifySelection(CStreamPlayWindow* pPlayWindow);
    CStreamPlayWindow* SenderPlayWindow() const;
    void ShowNotEnoughWindowsNotice();

    QWidget* m_pParentWidget = nullptr;
    QWidget* m_pHostWidget = nullptr;
    CorvaGUIToolkit::CWidgetLayoutMgr* m_pLayoutMgr = nullptr;
    QVector<CStreamPlayWindow*> m_vecPlayWindows;
    CStreamPlayWindow* m_pSelectedWnd = nullptr;
    QVector<SplitType> m_vecSupportSplitType;
    QString m_qstrCaption;
    int m_iPlayWndCount = 0;
    // A window is being told it is selected; its answer is not a new selection.
    bool m_bSelecting = false;
};

}  // namespace Corvane
