#pragma once

#include <QStringList>

#include "CorvaGUIToolkit/Slider.h"

class QMouseEvent;

namespace CorvaGUIToolkit {

// A slider over a few named ranks: the text of each position is drawn beside
// the groove (below it when horizontal, to its right when vertical). Text i
// belongs to the i-th stop, minimum() + i * singleStep(); texts beyond maximum() are not drawn.
class CRankSlider : public CSlider
{
    Q_OBJECT

public:
    explicit CRankSlider(QWidget* parent = nullptr);

    void SetTickStrings(const QStringList& texts);
    QStringList GetTickStrings() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The event as the base class must see it: it places the groove in the
    // middle of the whole widget, the drawing half the text room off it.
    QMouseEvent Shifted(const QMouseEvent& event) const;
    QSize WithTextRoom(QSize size) const;
    int TextRoom() const;

    QStringList m_lstTickStrings;
};

}  // namespace CorvaGUIToolkit
