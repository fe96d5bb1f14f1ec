#pragma once

#include <QFrame>

// The local player's video surface: the playback library renders into its
// native window, so the frame only reports what the operator does on it.
class CPlayWndFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CPlayWndFrame(QWidget* parent = nullptr);

    // Watches the frame's own events and passes every one on.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void SignalDoubleClicked();
};
