#pragma once

// Binds one PTZ panel to a set of video windows: every window sends its PTZ
// requests to the panel, and the panel controls the camera of the selected
// window, following its selection and the start and stop of its live view.
#include <QObject>
#include <QPointer>
#include <QVector>

#include "CorvaPlayWindow/controller/LiveView/LiveViewEvent.h"

class CPTZControlWnd;
class CStreamPlayWindow;
class QWidget;

class CPlayWindowsPtzMgr : public QObject
{
    Q_OBJECT

public:
    explicit CPlayWindowsPtzMgr(QWidget* parent);

    // The panel stays its owner's.
    void SetPtzControlWindow(CPTZControlWnd* pPTZControlWnd);
    // The windows stay their owner's; the previous ones are let go.
    void SetPlayWindows(QVector<CStreamPlayWindow*>& vecPlayWindows);

private slots:
    void OnPlayWindowSelected();
    void OnUpdateLiveViewState(CLiveViewEvent eventLiveView);

private:
    void BindWindowsToPanel();
    // The panel controls the window's previewed camera, or none.
    void FollowWindow(CStreamPlayWindow* pPlayWindow);

    QPointer<CPTZControlWnd> m_pPTZControlWnd;
    QVector<QPointer<CStreamPlayWindow>> m_vecPlayWindows;
    QPointer<CStreamPlayWindow> m_pSelectedWnd;
};
