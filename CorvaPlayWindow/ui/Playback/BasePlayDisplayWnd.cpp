#include "CorvaPlayWindow/ui/Playback/BasePlayDisplayWnd.h"

#include <algorithm>

#include <QCursor>

#include "CorvaGUIToolkit/MultiTimeSlider.h"
#include "CorvaGUIToolkit/PlayWndToolBar.h"
#include "CorvaPlayWindow/controller/Playback/AbstractPlaybackController.h"
#include "CorvaPlayWindow/ui/Playback/BasePlayWndMenu.h"
#include "CorvaPlayWindow/ui/Playback/DigitalZoomDelegate.h"

namespace CorvaPlayWindow {

CBasePlayDisplayWnd::CBasePlayDisplayWnd(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
}

CBasePlayDisplayWnd::~CBasePlayDisplayWnd() = default;

void CBasePlayDisplayWnd::SetPlayMenu(CBasePlayWndMenu* pMenu)
{
    m_pPlayMenu = pMenu;
}

void CBasePlayDisplayWnd::SetDisplayController(CAbstractPlaybackController* pController)
{
    m_pDisplayController = pController;
}

CBasePlayWndMenu* CBasePlayDisplayWnd::GetPlayMenu() const
{
    return m_pPlayMenu.data();
}

CAbstractPlaybackController* CBasePlayDisplayWnd::GetDisplayController() const
{
    return m_pDisplayController.data();
}

void CBasePlayDisplayWnd::SetPlayWndToolBar(CorvaGUIToolkit::CPlayWndToolBar* pToolBar)
{
    m_pToolBar = pToolBar;
}

CorvaGUIToolkit::CPlayWndToolBar* CBasePlayDisplayWnd::GetPlayWndToolBar() const
{
    return m_pToolBar.data();
}

void CBasePlayDisplayWnd::SetPlayWndTimeSilder(CorvaGUIToolkit::CTimeSlider* pSlider)
{
    m_pTimeSlider = pSlider;
}

CorvaGUIToolkit::CTimeSlider* CBasePlayDisplayWnd::GetPlayWndTimeSilder() const
{
    return m_pTimeSlider.data();
}

void CBasePlayDisplayWnd::SetPlaybackDisplayWndSize(int iWidth, int iHeight)
{
    m_iDisplayWidth = iWidth;
    m_iDisplayHeight = iHeight;
    emit SignalPlaybackDisplayWndSizeChanged();
}

void CBasePlayDisplayWnd::GetPlaybackDisplayWndSize(int& iWidth, int& iHeight) const
{
    iWidth = m_iDisplayWidth;
    iHeight = m_iDisplayHeight;
}

bool CBasePlayDisplayWnd::AddDelegate(CAbstractDrawDelegate* pDelegate)
{
    if (!pDelegate || std::find(m_vecDelegates.begin(), m_vecDelegates.end(), pDelegate) != m_vecDelegates.end())
        return true;
    m_vecDelegates.emplace_back(pDelegate);
    if (auto* zoom = qobject_cast<CDigitalZoomDelegate*>(pDelegate);
        zoom && pDelegate->GetType() == CAbstractDrawDelegate::DigitalZoom) {
        connect(zoom, &CDigitalZoomDelegate::SignalDigitalZoomRegion, this, &CBasePlayDisplayWnd::OnSetDisplayRegion);
        connect(zoom, &CDigitalZoomDelegate::SignalDigitalZoomChanged, this,
                &CBasePlayDisplayWnd::OnDigitalZoomChanged);
    }
    return true;
}

CAbstractDrawDelegate* CBasePlayDisplayWnd::GetDelegate(CAbstractDrawDelegate::Type type) const
{
    for (const QPointer<CAbstractDrawDelegate>& delegate : m_vecDelegates) {
        if (delegate && delegate->GetType() == type)
            return delegate.data();
    }
    return nullptr;
}

bool CBasePlayDisplayWnd::OpenDelegate(CAbstractDrawDelegate& delegate)
{
    m_pDisplayController->RegisterDrawFun(&CAbstractDrawDelegate::DrawCallback, &delegate, 0);
    return delegate.OpenDraw(this);
}

bool CBasePlayDisplayWnd::OpenDraw(CAbstractDrawDelegate::Type type)
{
    if (!m_pDisplayController)
        return false;
    OnCloseAllDraw();
    CAbstractDrawDelegate* delegate = GetDelegate(type);
    return delegate && OpenDelegate(*delegate);
}

void CBasePlayDisplayWnd::CloseDraw(CAbstractDrawDelegate::Type type)
{
    CAbstractDrawDelegate* delegate = GetDelegate(type);
    if (!delegate)
        return;
    if (m_pDisplayController)
        m_pDisplayController->RegisterDrawFun(nullptr, nullptr, 0);
    delegate->CloseDraw();
}

bool CBasePlayDisplayWnd::IsDrawing(CAbstractDrawDelegate::Type type) const
{
    const CAbstractDrawDelegate* delegate = GetDelegate(type);
    return delegate && delegate->IsDrawing();
}

void CBasePlayDisplayWnd::ClearDraw(CAbstractDrawDelegate::Type type)
{
    if (CAbstractDrawDelegate* delegate = GetDelegate(type))
        delegate->ClearDraw();
}

void CBasePlayDisplayWnd::DrawFullScreen(CAbstractDrawDelegate::Type type)
{
    CAbstractDrawDelegate* delegate = GetDelegate(type);
    if (m_pDisplayController) {
        OnCloseAllDraw();
        if (delegate)
            OpenDelegate(*delegate);
    }
    if (delegate)
        delegate->DrawFullScreen();
}

void CBasePlayDisplayWnd::OnCloseAllDraw()
{
    for (const QPointer<CAbstractDrawDelegate>& delegate : std::vector(m_vecDelegates)) {
        if (!delegate)
            continue;
        if (m_pDisplayController)
            m_pDisplayController->RegisterDrawFun(nullptr, nullptr, 0);
        delegate->CloseDraw();
    }
}

void CBasePlayDisplayWnd::OnPopupMenu()
{
    if (m_pPlayMenu)
        m_pPlayMenu->ShowPopupMenu(QCursor::pos());
}

void CBasePlayDisplayWnd::OnResetVantixState(bool bState)
{
    emit SignalPlaybackVantixStateChanged(bState);
}

void CBasePlayDisplayWnd::OnSetDisplayRegion(float fLefPer, float fTopPer, float fRightPer, float fBottomPer)
{
    if (!m_pDisplayController || m_pDisplayController->SetDisplayRegion(fLefPer, fTopPer, fRightPer, fBottomPer))
        return;
    ClearDraw(CAbstractDrawDelegate::DigitalZoom);
    // The delegate may have closed and the controller gone meanwhile.
    if (m_pDisplayController)
        m_pDisplayController->SetDisplayRegion(-1, -1, -1, -1);
}

void CBasePlayDisplayWnd::OnDigitalZoomChanged(bool bOpened)
{
    if (m_pPlayMenu)
        m_pPlayMenu->SetDigitalZoomState(bOpened);
}

void CBasePlayDisplayWnd::OnResetDigitalZoomState()
{
    ClearDraw(CAbstractDrawDelegate::DigitalZoom);
}

}  // namespace CorvaPlayWindow
