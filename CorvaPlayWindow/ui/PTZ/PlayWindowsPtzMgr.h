#pragma once

// Binds one PTZ panel to a set of video windows: every window sends its PTZ
// requests to the panel, and the panel controls the camera of the selected
// window, following its selection and the start and stop of its live view.
// The panel is enabled only while the operator holds the PTZ Control right
// for that camera and the live view is not in its stream-exception state.
#include <QObject>
#include <QPointer>
#include <QVector>

#include "CorvaPlayWindow/controller/LiveView/LiveViewEvent.h"
#include "Dataloom/PublicClientController.h"

class CPTZControlWnd;
class CStreamPlayWindow;
class QWidget;

class CPlayWindowsPtzMgr : public QObject
{
    Q_OBJECT

public:
    explicit CPlayWindowsPtzMgr(QWidget* parent);

    // The panel stays its owner's; hosts call this before SetPlayWindows.
    void SetPtzControlWindow(CPTZControlWnd* pPTZControlWnd);
    // The windows stay their owner's; the previous ones are let go. The
    // panel's camera stays until a window reports being selected.
    void SetPlayWindows(QVector<CStreamPlayWindow*>& vecPlayWindows);
    void ClearPlayWindows();
    void SetPlayWindowActive(CStreamPlayWindow* pPlayWindow, bool bActive, Dataloom::ShowNoPrivilegeWay way);

public slots:
    void OnUpdateActiveState();
    void OnUpdateLiveViewState(CLiveViewEvent eventLiveView);

private:
    void ReleaseWindows();

    QPointer<CStreamPlayWindow> m_pCurrentWnd;
    QPointer<CPTZControlWnd> m_pPTZControlWnd;
    QVector<QPointer<CStreamPlayWindow>> m_vecPlayWindows;
};
