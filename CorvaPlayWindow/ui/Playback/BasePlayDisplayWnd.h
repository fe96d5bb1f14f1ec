#pragma once

#include <vector>

#include <QFrame>
#include <QPointer>

#include "CorvaPlayWindow/ui/Playback/AbstractDrawDelegate.h"

namespace CorvaGUIToolkit {
class CPlayWndToolBar;
class CTimeSlider;
}  // namespace CorvaGUIToolkit

namespace CorvaPlayWindow {

class CAbstractPlaybackController;
class CBasePlayWndMenu;

// The widget a playback library renders recorded video into. It refers to
// the controller whose picture it shows, its context menu, tool bar and time
// slider; all belong to the host and are held weakly: every getter answers
// null once the object is gone. It keeps the draw delegates that draw over
// the picture, one drawing at a time, and carries the digital zoom's region
// to the controller. The host reports the size of the displayed picture area.
class CBasePlayDisplayWnd : public QFrame
{
    Q_OBJECT

public:
    explicit CBasePlayDisplayWnd(QWidget* parent = nullptr);
    ~CBasePlayDisplayWnd() override;

    virtual void SetPlayMenu(CBasePlayWndMenu* pMenu);
    virtual void SetDisplayController(CAbstractPlaybackController* pController);
    CBasePlayWndMenu* GetPlayMenu() const;
    CAbstractPlaybackController* GetDisplayController() const;
    void SetPlayWndToolBar(CorvaGUIToolkit::CPlayWndToolBar* pToolBar);
    CorvaGUIToolkit::CPlayWndToolBar* GetPlayWndToolBar() const;
    void SetPlayWndTimeSilder(CorvaGUIToolkit::CTimeSlider* pSlider);
    CorvaGUIToolkit::CTimeSlider* GetPlayWndTimeSilder() const;

    // Stores the size and emits SignalPlaybackDisplayWndSizeChanged.
    void SetPlaybackDisplayWndSize(int iWidth, int iHeight);
    void GetPlaybackDisplayWndSize(int& iWidth, int& iHeight) const;

    // A delegate is registered once; a digital zoom's region and state reach
    // this window. Always true.
    bool AddDelegate(CAbstractDrawDelegate* pDelegate);
    CAbstractDrawDelegate* GetDelegate(CAbstractDrawDelegate::Type type) const;
    // Closes every draw first; false without a controller or a delegate.
    bool OpenDraw(CAbstractDrawDelegate::Type type);
    void CloseDraw(CAbstractDrawDelegate::Type type);
    bool IsDrawing(CAbstractDrawDelegate::Type type) const;
    void ClearDraw(CAbstractDrawDelegate::Type type);
    void DrawFullScreen(CAbstractDrawDelegate::Type type);

signals:
    void SignalPlaybackDisplayWndSizeChanged();
    void SignalPlaybackVantixStateChanged(bool bState);

public slots:
    void OnCloseAllDraw();
    void OnResetVantixState(bool bState);
    // Pops the play menu up at the cursor (modal), when there is one.
    void OnPopupMenu();

protected slots:
    // A region the controller refuses falls back to the whole picture.
    void OnSetDisplayRegion(float fLefPer, float fTopPer, float fRightPer, float fBottomPer);
    void OnDigitalZoomChanged(bool bOpened);
    void OnResetDigitalZoomState();

private:
    // Opens the delegate on this window with its draw callback registered.
    bool OpenDelegate(CAbstractDrawDelegate& delegate);

    QPointer<CorvaGUIToolkit::CPlayWndToolBar> m_pToolBar;
    QPointer<CorvaGUIToolkit::CTimeSlider> m_pTimeSlider;
    QPointer<CBasePlayWndMenu> m_pPlayMenu;
    QPointer<CAbstractPlaybackController> m_pDisplayController;
    std::vector<QPointer<CAbstractDrawDelegate>> m_vecDelegates;
    int m_iDisplayWidth = 0;
    int m_iDisplayHeight = 0;
};

}  // namespace CorvaPlayWindow
