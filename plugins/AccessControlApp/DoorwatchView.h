#pragma once

#include <QWidget>

class QTableWidget;

namespace AccessControlApp {

// The door-status monitor: every door of the site's access-control hosts
// with the state its host reports, read again on Reload. GUI thread.
class CDoorwatchView : public QWidget
{
    Q_OBJECT

public:
    explicit CDoorwatchView(QWidget* parent = nullptr);

    void Reload();
    QTableWidget* GetTable() const { return m_pTable; }

private:
    QTableWidget* m_pTable = nullptr;
};

}  // namespace AccessControlApp
