// Top floor (plugins/): the attendance plug-in's page.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

namespace RosterApp {

class CShiftScheduleStore;

// The attendance page: the shift schedules of the store, one row each with
// its time frames, switches and tolerances; read again each time it shows.
// Its button opens the attendance guide, which makes a schedule; while there
// is none the page says so.
// The store must outlive the page. GUI thread.
class CAttendancePage : public QWidget
{
    Q_OBJECT

public:
    CAttendancePage(const CShiftScheduleStore& store, QWidget* parent = nullptr);

    void Reload();
    QTableWidget* GetTable() const { return m_pTable; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnOpenGuide();

    const CShiftScheduleStore& m_store;
    QLabel* m_pTitle = nullptr;
    QLabel* m_pEmptyHint = nullptr;
    QPushButton* m_pGuideButton = nullptr;
    QTableWidget* m_pTable = nullptr;
};

}  // namespace RosterApp
