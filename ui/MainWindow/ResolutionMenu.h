#pragma once

#include <QSize>
#include <QVector>

#include "CorvaGUIToolkit/Menu.h"

class QAction;
class QActionGroup;

namespace CorvaGUIToolkit {
class CWidgetSizeFactory;
}

namespace Corvane {

// The window sizes offered by a window's title: four fixed sizes and
// "Maximize" (full screen or maximised, as the maximise mode says), one of
// them checked. It sizes the window that holds it, the main window or an
// auxiliary frame; without such a window it does nothing. A fixed size the
// window's screen cannot hold is greyed out whenever a menu showing the
// entries opens. GUI thread.
class CResolutionMenu : public CorvaGUIToolkit::CMenu
{
    Q_OBJECT

public:
    explicit CResolutionMenu(QWidget* parent);

public slots:
    // Re-checks the entry matching the window's size now; a size not offered
    // leaves the check mark where it is.
    void OnUpdateResolution();
    // One of the offered sizes, or (-1, -1) for "Maximize"; other sizes do nothing.
    void OnShowResolution(int iWidth, int iHeight);
    // Enables the fixed sizes the window's screen holds whole, frame included,
    // and greys out the others; run as a menu showing the entries opens.
    void OnUpdateOfferedSizes();

private slots:
    void OnChangSizeTo1024();
    void OnChangSizeTo1280();
    void OnChangSizeTo1440();
    void OnChangSizeTo1680();
    void OnChangSizeToFull();

private:
    struct FixedSize
    {
        QAction* action;
        QSize size;
    };

    QAction* AddSizeAction(const QString& text, void (CResolutionMenu::*slot)());
    // The window that holds the menu, when it can be sized; else null.
    QWidget* Window(CorvaGUIToolkit::CWidgetSizeFactory*& sizes);
    void ShowNormal(const QSize& size);
    const FixedSize* FindFixedSize(const QSize& size) const;

    QActionGroup* m_pGroup = nullptr;
    QAction* m_pAction1024 = nullptr;
    QAction* m_pAction1280 = nullptr;
    QAction* m_pAction1440 = nullptr;
    QAction* m_pAction1680 = nullptr;
    QAction* m_pActionFull = nullptr;
    QVector<FixedSize> m_vecFixedSizes;
};

}  // namespace Corvane
