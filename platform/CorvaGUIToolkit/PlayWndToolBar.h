#pragma once

#include <QFrame>
#include <QList>
#include <QPointer>

class QToolButton;

namespace CorvaGUIToolkit {

// The bar of a play window's tool buttons: widgets on side 0 stand from the
// left edge, those of side 1 from the right edge, each side in list order.
// When the two sides would overlap, the last widgets of side 1 move into an
// extension panel that the bar's own "more" button opens above the bar.
class CPlayWndToolBar : public QFrame
{
    Q_OBJECT

public:
    enum Side
    {
        LeftSide = 0,
        RightSide = 1,
    };

    static constexpr int kSpacing = 2;

    explicit CPlayWndToolBar(QWidget* parent);

    // Takes the widgets off the bar; they keep their visibility.
    void DeleteWidgets(QList<QWidget*>& widgets);
    // Puts the widgets on the side after those there, as children of the bar.
    void AddWidgets(Side side, QList<QWidget*>& widgets);
    // Places the shown widgets of both sides; hidden ones take no room. A
    // widget of a side shown or hidden later lays the bar out again.
    void LayoutAll();
    // The mouse is over the open extension panel.
    bool IsMouseEnterExtend() const;

    // The bar's own widget: the button that opens the extension panel.
    QToolButton* GetExtendButton() const { return m_pBtnExtend; }
    QFrame* GetExtendPanel() const { return m_pExtendPanel; }
    // Closes the extension panel and hides its button until the next layout
    // needs it.
    void HideExtend();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnExtendClicked();
    bool IsOnSide(const QObject* object) const;

    QList<QPointer<QWidget>> m_listSides[2];
    QList<QPointer<QWidget>> m_listOverflow;
    QToolButton* m_pBtnExtend = nullptr;
    QFrame* m_pExtendPanel = nullptr;
    // Set while LayoutAll moves widgets itself, whose showing is no change.
    bool m_bLayingOut = false;
};

}  // namespace CorvaGUIToolkit
