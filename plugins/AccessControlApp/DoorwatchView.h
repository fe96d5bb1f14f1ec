#pragma once

#include <QWidget>

class QTableWidget;

namespace AccessControlApp {

// The door-status monitor: every door of the site's access-control hosts
// with the state its host reports when the view is made. GUI thread.
class CDoorwatchView : public QWidget
{
    Q_OBJECT

public:
    explicit CDoorwatchView(QWidget* parent = nullptr);

private:
    void FillTables();

    QTableWidget* m_pTable = nullptr;
};

}  // namespace AccessControlApp
