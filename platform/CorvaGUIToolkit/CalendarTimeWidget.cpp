#include "CorvaGUIToolkit/CalendarTimeWidget.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace CorvaGUIToolkit {

CCalendarTimeWidget::CCalendarTimeWidget(QWidget* parent) : QWidget(parent)
{
    m_pCalendar = new QCalendarWidget(this);
    m_pCalendar->setObjectName("m_pCalendar");
    m_pCalendar->setGridVisible(true);
    m_pTime = new QTimeEdit(this);
    m_pTime->setObjectName("m_pTime");
    m_pTime->setDisplayFormat("hh:mm:ss");
    m_pOk = new QPushButton(tr("OK"), this);
    m_pOk->setObjectName("m_pOk");
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_pTime, 1);
    bottom->addWidget(m_pOk);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->addWidget(m_pCalendar);
    layout->addLayout(bottom);
    SetDateTime(QDateTime::currentDateTime());
    connect(m_pOk, &QPushButton::clicked, this, [this] { emit SignalDateChanged(GetDateTime()); });
}

void CCalendarTimeWidget::SetDateTime(const QDateTime& dateTime)
{
    m_pCalendar->setSelectedDate(dateTime.date());
    m_pTime->setTime(dateTime.time());
}

QDateTime CCalendarTimeWidget::GetDateTime() const
{
    return QDateTime(m_pCalendar->selectedDate(), m_pTime->time(), Qt::LocalTime);
}

}  // namespace CorvaGUIToolkit
