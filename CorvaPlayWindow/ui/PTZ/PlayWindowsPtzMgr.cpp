#include "CorvaPlayWindow/ui/PTZ/PlayWindowsPtzMgr.h"

#include <QWidget>

#include "CorvaPlayWindow/ui/PTZ/PTZControlWnd.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayWindow.h"

CPlayWindowsPtzMgr::CPlayWindowsPtzMgr(QWidget* parent) : QObject(parent) {}

void CPlayWindowsPtzMgr::SetPtzControlWindow(CPTZControlWnd* pPTZControlWnd)
{
    m_pPTZControlWnd = pPTZControlWnd;
    BindWindowsToPanel();
    FollowWindow(m_pSelectedWnd);
}

void CPlayWindowsPtzMgr::SetPlayWindows(QVector<CStreamPlayWindow*>& vecPlayWindows)
{
    for (const QPointer<CStreamPlayWindow>& window : m_vecPlayWindows) {
        if (window)
            disconnect(window, nullptr, this, nullptr);
    }
    m_vecPlayWindows.clear();
    m_pSelectedWnd = nullptr;
    for (CStreamPlayWindow* window : vecPlayWindows) {
        if (!window)
            continue;
        m_vecPlayWindows.append(window);
        connect(window, &CStreamPlayWindow::SignalPlayWindowSelected, this, &CPlayWindowsPtzMgr::OnPlayWindowSelected);
        connect(window, &CStreamPlayWindow::SignalUpdateLiveViewState, this,
                &CPlayWindowsPtzMgr::OnUpdateLiveViewState);
        if (window->IsSelected() && !m_pSelectedWnd)
            m_pSelectedWnd = window;
    }
    BindWindowsToPanel();
    FollowWindow(m_pSelectedWnd);
}

void CPlayWindowsPtzMgr::OnPlayWindowSelected()
{
    m_pSelectedWnd = qobject_cast<CStreamPlayWindow*>(sender());
    FollowWindow(m_pSelectedWnd);
}

void CPlayWindowsPtzMgr::OnUpdateLiveViewState(CLiveViewEvent /*eventLiveView*/)
{
    if (sender() == m_pSelectedWnd)
        FollowWindow(m_pSelectedWnd);
}

void CPlayWindowsPtzMgr::BindWindowsToPanel()
{
    if (!m_pPTZControlWnd)
        return;
    for (const QPointer<CStreamPlayWindow>& window : m_vecPlayWindows) {
        if (window)
            window->SetPtzControlWindow(m_pPTZControlWnd);
    }
}

void CPlayWindowsPtzMgr::FollowWindow(CStreamPlayWindow* pPlayWindow)
{
    if (!m_pPTZControlWnd)
        return;
    corvane::ICamera* camera = pPlayWindow ? pPlayWindow->PreviewCamera() : nullptr;
    m_pPTZControlWnd->SetCamera(camera, camera ? pPlayWindow->GetSkyletSession() : std::string());
}
