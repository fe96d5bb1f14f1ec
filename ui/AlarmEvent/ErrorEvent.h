#pragma once

#include <QDateTime>
#include <QEvent>
#include <QString>

#include <utility>

namespace Corvane {

// One message of the event list on its way to the list's thread.
class CErrorEvent : public QEvent
{
public:
    static constexpr QEvent::Type kType = QEvent::User;

    CErrorEvent(QDateTime time, QString strText) : QEvent(kType), m_time(std::move(time)), m_strText(std::move(strText))
    {
    }

    const QDateTime& Time() const { return m_time; }
    const QString& Text() const { return m_strText; }

private:
    QDateTime m_time;
    QString m_strText;
};

}  // namespace Corvane
