#pragma once

#include <functional>
#include <memory>

#include <QDateTime>
#include <QFrame>
#include <QTimer>

class CUserInfoFrame;

namespace Ui {
class CTimeFrame;
}

// A text frame of the title bar that refreshes itself every second with
// either the clock or the logged-in user's name; hovering over the user's
// name pops up CUserInfoFrame beneath it. Shows nothing while nobody is logged in.
class CTimeFrame : public QFrame
{
    Q_OBJECT

public:
    enum ShowMode
    {
        ShowClock = 0,
        ShowUserName = 1,
    };

    static constexpr int kDefaultRefreshMs = 1000;

    // Local date and time now.
    using Clock = std::function<QDateTime()>;

    explicit CTimeFrame(QWidget* parent = nullptr);
    ~CTimeFrame() override;

    // The refresh restarts with the new interval.
    void SetRefreshInterval(int ms);
    void SetClock(Clock clock);

    // Until the next tick.
    void SetShowText(const QString& text);
    // Places the user information centred under the frame and shows it; user-name mode only.
    void CalculatePos();

    // Set by the creator right after construction.
    int m_nShowMode = ShowClock;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private slots:
    void OnProcessState();

private:
    std::unique_ptr<Ui::CTimeFrame> m_pUi;
    QTimer m_tmrRefresh;
    Clock m_clock;
    QDateTime m_dtLast;
    QString m_strShowText;
    CUserInfoFrame* m_pUserInfoFrame = nullptr;
};
