#pragma once

#include <QSplashScreen>

namespace CorvaGUIToolkit {

// The start-up picture with a line of progress text over it. Hiding and
// showing it again (while a dialog asks the user something) keeps the text.
class CSplashScreen : public QSplashScreen
{
    Q_OBJECT

public:
    explicit CSplashScreen(const QPixmap& pixmap = QPixmap(), Qt::WindowFlags flags = Qt::WindowFlags());

    // Draws text over the picture at alignment (Qt::Alignment flags) in color,
    // in place of the previous text.
    void SetMessageInfo(const QString& text, int alignment = Qt::AlignLeft, const QColor& color = Qt::black);

protected:
    // QSplashScreen hides on a click; start-up alone decides when the splash goes.
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace CorvaGUIToolkit
