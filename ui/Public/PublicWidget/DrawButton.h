#pragma once

#include <QPixmap>

#include "CorvaGUIToolkit/PushButton.h"

namespace Corvane {

// A button whose whole face is painted: a thin frame (with a glow while the
// mouse is over it), the icon centred near the top and the caption centred
// below it.
class CDrawButton : public CorvaGUIToolkit::CPushButton
{
public:
    explicit CDrawButton(QWidget* parent = nullptr);

    // Stored only; the page repaints when it needs to.
    void SetItemPixmap(const QPixmap& pixmap);
    void SetItemText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_pixItem;
    QString m_strItemText;
};

}  // namespace Corvane
