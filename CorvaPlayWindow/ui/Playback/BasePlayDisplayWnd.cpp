#include "CorvaPlayWindow/ui/Playback/BasePlayDisplayWnd.h"

#include <QCursor>

#include "CorvaPlayWindow/controller/Playback/AbstractPlaybackController.h"
#include "CorvaPlayWindow/ui/Playback/BasePlayWndMenu.h"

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

bool CBasePlayDisplayWnd::IsDrawing(int /*iKind*/) const
{
    return false;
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

void CBasePlayDisplayWnd::OnPopupMenu()
{
    if (m_pPlayMenu)
        m_pPlayMenu->ShowPopupMenu(QCursor::pos());
}

void CBasePlayDisplayWnd::OnResetVantixState(bool bState)
{
    emit SignalPlaybackVantixStateChanged(bState);
}

}  // namespace CorvaPlayWindow
