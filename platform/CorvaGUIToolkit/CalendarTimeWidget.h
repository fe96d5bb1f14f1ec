#pragma once

#include <QDateTime>
#include <QWidget>

class QCalendarWidget;
class QPushButton;
class QTimeEdit;

namespace CorvaGUIToolkit {

// Picks a date on a calendar and a time of day; "OK" hands the two on as
// one local date-time.
class CCalendarTimeWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CCalendarTimeWidget(QWidget* parent = nullptr);

    void SetDateTime(const QDateTime& dateTime);
    QDateTime GetDateTime() const;
    QPushButton* GetOkButton() const { return m_pOk; }

signals:
    void SignalDateChanged(const QDateTime& dtTime);

private:
    QCalendarWidget* m_pCalendar = nullptr;
    QTimeEdit* m_pTime = nullptr;
    QPushButton* m_pOk = nullptr;
};

}  // namespace CorvaGUIToolkit
