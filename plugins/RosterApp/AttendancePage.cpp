#include "RosterApp/AttendancePage.h"

#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>

#include "RosterApp/ShiftScheduleStore.h"
#include "ui/MainWindow/Title/Guide/AttendanceGuide.h"

namespace RosterApp {

namespace {

QString TimeFramesText(const ShiftScheduleStruct& schedule)
{
    QStringList frames;
    for (const ShiftTimeFrameStruct& frame : schedule.vecTimeFrames)
        frames << QStringLiteral("%1 %2-%3")
                      .arg(QString::fromStdString(frame.strName.str()), frame.tmStart.toString(QStringLiteral("HH:mm")),
                           frame.tmEnd.toString(QStringLiteral("HH:mm")));
    return frames.join(QLatin1Char('\n'));
}

QString YesNo(bool value)
{
    return value ? CAttendancePage::tr("Yes") : CAttendancePage::tr("No");
}

}  // namespace

CAttendancePage::CAttendancePage(const CShiftScheduleStore& store, QWidget* parent) : QWidget(parent), m_store(store)
{
    setObjectName(QStringLiteral("CAttendancePage"));
    auto* layout = new QVBoxLayout(this);
    m_pTitle = new QLabel(tr("Shift Schedules"), this);
    QFont font = m_pTitle->font();
    font.setPixelSize(16);
    m_pTitle->setFont(font);
    layout->addWidget(m_pTitle);
    // The page lists the schedules; the attendance guide makes them.
    auto* guideRow = new QHBoxLayout;
    m_pEmptyHint = new QLabel(tr("No shift schedule yet: the attendance guide makes one."), this);
    m_pEmptyHint->setObjectName(QStringLiteral("m_pEmptyHint"));
    guideRow->addWidget(m_pEmptyHint);
    guideRow->addStretch();
    m_pGuideButton = new QPushButton(tr("Open Attendance Guide"), this);
    m_pGuideButton->setObjectName(QStringLiteral("m_pGuideButton"));
    connect(m_pGuideButton, &QPushButton::clicked, this, &CAttendancePage::OnOpenGuide);
    guideRow->addWidget(m_pGuideButton);
    layout->addLayout(guideRow);
    m_pTable = new QTableWidget(0, 6, this);
    m_pTable->setHorizontalHeaderLabels({tr("Shift Name"), tr("Time Frames"), tr("Must Clock In"), tr("Must Clock Out"),
                                         tr("Late (min)"), tr("Early (min)")});
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->verticalHeader()->hide();
    m_pTable->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Every text whole: the time frames, a line each, wrap in what the other columns leave.
    m_pTable->setWordWrap(true);
    m_pTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_pTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    layout->addWidget(m_pTable);
}

void CAttendancePage::Reload()
{
    const std::vector<ShiftScheduleStruct> schedules = m_store.GetShiftSchedules();
    m_pTable->setRowCount(int(schedules.size()));
    for (int row = 0; row < int(schedules.size()); ++row) {
        const ShiftScheduleStruct& s = schedules[std::size_t(row)];
        const QStringList cells = {QString::fromStdString(s.strName.str()),
                                   TimeFramesText(s),
                                   YesNo(s.bMustClockIn),
                                   YesNo(s.bMustClockOut),
                                   QString::number(s.iLateMinutes),
                                   QString::number(s.iEarlyMinutes)};
        for (int column = 0; column < cells.size(); ++column)
            m_pTable->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    m_pEmptyHint->setVisible(schedules.empty());
}

void CAttendancePage::OnOpenGuide()
{
    if (Corvane::RunAttendanceGuide(window()))
        Reload();
}

void CAttendancePage::showEvent(QShowEvent* event)
{
    Reload();
    QWidget::showEvent(event);
}

}  // namespace RosterApp
