#pragma once

#include <QFrame>
#include <QPointer>

namespace CorvaPlayWindow {

class CAbstractPlaybackController;
class CBasePlayWndMenu;

// The widget a playback library renders recorded video into. It refers to
// the controller whose picture it shows and to its context menu; both belong
// to the host and are held weakly: every getter answers null once the
// object is gone. The host reports the size of the displayed picture area.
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

    // Whether a region of the kind (1 the digital-zoom region) is being drawn
    // with the mouse; the playback windows draw no regions with the mouse yet.
    virtual bool IsDrawing(int iKind) const;

    // Stores the size and emits SignalPlaybackDisplayWndSizeChanged.
    void SetPlaybackDisplayWndSize(int iWidth, int iHeight);
    void GetPlaybackDisplayWndSize(int& iWidth, int& iHeight) const;

signals:
    void SignalPlaybackDisplayWndSizeChanged();
    void SignalPlaybackVantixStateChanged(bool bState);

public slots:
    // Pops the play menu up at the cursor (modal), when there is one.
    void OnPopupMenu();
    void OnResetVantixState(bool bState);

private:
    QPointer<CBasePlayWndMenu> m_pPlayMenu;
    QPointer<CAbstractPlaybackController> m_pDisplayController;
    int m_iDisplayWidth = 0;
    int m_iDisplayHeight = 0;
};

}  // namespace CorvaPlayWindow
