#include "AccessControlApp/DoorwatchView.h"

#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "AccessControlApp/AccessHostRows.h"

namespace AccessControlApp {

CDoorwatchView::CDoorwatchView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CDoorwatchView"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(tr("Door Status"), this);
    title->setStyleSheet(QStringLiteral("font-size:16px;font-weight:bold;"));
    layout->addWidget(title);
    m_pTable = new QTableWidget(this);
    m_pTable->setObjectName(QStringLiteral("m_pDoorTable"));
    layout->addWidget(m_pTable, 1);
    FillTables();
}

void CDoorwatchView::FillTables()
{
    FillTable(*m_pTable, {tr("Access Control Host"), tr("Door No."), tr("Door"), tr("Status")}, DoorStateRows());
}

}  // namespace AccessControlApp
