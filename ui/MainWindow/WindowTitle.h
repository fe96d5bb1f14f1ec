#pragma once

#include <QPointer>

#include "CorvaGUIToolkit/FancyTitle.h"
#include "ui/CorvaApplication/CORVAString.h"

class QAction;
class QLabel;
class QToolButton;
class CBasePlayWnd;

namespace Corvane {

class CResolutionMenu;

// The title bar a client window draws in place of the system one: the logo
// or the current system's name, and a strip of lock, minimise, resolution
// and close buttons. Dragging it moves the window; the resolution menu sizes
// the window on SignalShowSize. Where the parts stand is the title-bar
// layout's business. GUI thread.
class CWindowTitle : public CorvaGUIToolkit::CFancyTitle, public CCORVAString
{
    Q_OBJECT

public:
    // The object names that give the resolution button its icon.
    static const char* const kFullSizeButton;
    static const char* const kNormalSizeButton;

    explicit CWindowTitle(QWidget* parent);
    ~CWindowTitle() override;

    // Shows the name in bold instead of the logo.
    void SetTitleName(const QString& name);

    CResolutionMenu* GetResolutionMenu() const { return m_pResolutionMenu; }
    QLabel* GetTitleLabel() const { return m_pTitleLabel; }
    QAction* GetExitAction() const { return m_pExitAction; }
    QAction* GetLockAction() const { return m_pLockAction; }
    QToolButton* GetLockButton() const { return m_pLockBtn; }
    QToolButton* GetMinimizeButton() const { return m_pMinimizeBtn; }
    QToolButton* GetCloseButton() const { return m_pCloseBtn; }
    QToolButton* GetResolutionButton() const { return m_pResolutionBtn; }

    // Moving the mouse over the logo neither drags the window nor reaches the logo.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void SignalShowSize(int iWidth, int iHeight);
    void SignalCloseApp();
    void SignalChangeSystem(int iSystemType);
    void SignalShowMinSize();

public slots:
    void OnLockUser();
    void OnShowSmall();
    void OnCloseWindow();
    void OnUpdateResolutionBtn();
    void OnOpenPlayer();
    // The window wants the operator's attention.
    void OnShowActiveStatus();

protected:
    // The branding's own logo unless withCustomLogo is false, else the built-in one.
    void ShowLogo(bool withCustomLogo);
    // Lock, a spacer, minimise, resolution and close, left to right; the
    // strip stands alone until the title-bar layout places it.
    QWidget* MakeButtonStrip() const;
    // The title's window; null while the title stands alone.
    QWidget* IndependentWindow() const;

private:
    void InitTitle();
    QToolButton* MakeButton(const char* objectName);

    CResolutionMenu* m_pResolutionMenu = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    QAction* m_pExitAction = nullptr;
    QAction* m_pLockAction = nullptr;
    QToolButton* m_pLockBtn = nullptr;
    QToolButton* m_pMinimizeBtn = nullptr;
    QToolButton* m_pCloseBtn = nullptr;
    QToolButton* m_pResolutionBtn = nullptr;
    QPointer<CBasePlayWnd> m_pPlayer;
};

}  // namespace Corvane
