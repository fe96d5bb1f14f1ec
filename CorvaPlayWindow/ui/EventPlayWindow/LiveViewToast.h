#pragma once

#include <QLabel>
#include <QTimer>

// A short notice laid over a video window's picture: the outcome of an
// operation, or why the stream failed. It stands above the window's tool bar
// and below the state text on the window's centre line, never over the bars
// or beyond the window, and hides itself after the close interval. A window has one
// notice: a newer text takes the place of the one showing. Clicks pass
// through it to the video. GUI thread.
class CLiveViewToast : public QLabel
{
    Q_OBJECT

public:
    static constexpr int kDefaultCloseIntervalMs = 4000;

    // Shows text over window, in the window's notice (made on first use).
    // Without window the text goes to a notice at the screen's lower right
    // that closes itself as well.
    static void Show(const QString& text, QWidget* window);
    // The notice of window; null before it showed one.
    static CLiveViewToast* Of(const QWidget* window);
    // How long every notice stays; 0 hides it as soon as the event loop runs.
    static void SetCloseInterval(int milliseconds);
    static int CloseInterval();

    QString GetText() const { return m_strText; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CLiveViewToast(QWidget* window);

    void ShowText(const QString& text);
    // Fits the text into the window's free band: wrapped, or on one cut line
    // with the whole text as tool tip when the band is too low for it.
    void Place();

    QString m_strText;
    QTimer m_closeTimer;
};
