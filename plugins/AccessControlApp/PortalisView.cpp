#include "AccessControlApp/PortalisView.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "AccessControlApp/AccessHostRows.h"

namespace AccessControlApp {

CPortalisView::CPortalisView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CPortalisView"));
    auto* layout = new QVBoxLayout(this);
    m_pViewBar = new QWidget(this);
    m_pViewBar->setObjectName(QStringLiteral("m_pViewBar"));
    auto* bar = new QHBoxLayout(m_pViewBar);
    bar->setContentsMargins(0, 0, 0, 0);
    m_pViewButtons = new QButtonGroup(this);
    layout->addWidget(m_pViewBar);

    auto* header = new QHBoxLayout;
    m_pViewTitle = new QLabel(this);
    m_pViewTitle->setObjectName(QStringLiteral("m_pViewTitle"));
    m_pViewTitle->setStyleSheet(QStringLiteral("font-size:16px;font-weight:bold;"));
    header->addWidget(m_pViewTitle);
    header->addStretch();
    header->addWidget(new QLabel(tr("Scene:"), this));
    m_pSceneBox = new QComboBox(this);
    m_pSceneBox->setObjectName(QStringLiteral("m_pSceneBox"));
    m_pSceneBox->addItem(tr("Video Intercom"), IntercomScene);
    m_pSceneBox->addItem(tr("Door Access"), DoorAccessScene);
    header->addWidget(m_pSceneBox);
    layout->addLayout(header);
    m_pViewHint = new QLabel(this);
    m_pViewHint->setObjectName(QStringLiteral("m_pViewHint"));
    layout->addWidget(m_pViewHint);

    m_pViews = new QStackedWidget(this);
    layout->addWidget(m_pViews, 1);
    AddView(PersonView, tr("Person"), tr("Persons get their cards on the access control hosts below."));
    AddView(AccessView, tr("Access Control"), tr("Access rights open the doors below."));
    AddView(IntercomView, tr("Video Intercom"), tr("The video intercom stations of the site."));
    bar->addStretch();
    connect(m_pViewButtons, &QButtonGroup::idClicked, this, &CPortalisView::ShowView);
    FillTables();
    m_pSceneBox->setCurrentIndex(m_pSceneBox->findData(HasIntercomStations() ? IntercomScene : DoorAccessScene));
    ShowView(PersonView);
}

void CPortalisView::AddView(int view, const QString& name, const QString& description)
{
    auto* button = new QPushButton(name, m_pViewBar);
    button->setCheckable(true);
    m_pViewButtons->addButton(button, view);
    m_pViewBar->layout()->addWidget(button);
    auto* table = new QTableWidget(m_pViews);
    table->setObjectName(QStringLiteral("m_pView%1").arg(view));
    table->setAccessibleName(name);
    table->setAccessibleDescription(description);
    m_pViews->addWidget(table);
    m_mapViews.insert(view, table);
}

bool CPortalisView::ShowView(int view)
{
    QWidget* shown = m_mapViews.value(view);
    if (!shown)
        return false;
    m_pViews->setCurrentWidget(shown);
    m_pViewTitle->setText(shown->accessibleName());
    m_pViewHint->setText(shown->accessibleDescription());
    m_pViewButtons->button(view)->setChecked(true);
    return true;
}

void CPortalisView::SetEmbedded(bool embedded)
{
    m_pViewBar->setVisible(!embedded);
}

int CPortalisView::GetScene() const
{
    return m_pSceneBox->currentData().toInt();
}

void CPortalisView::FillTables()
{
    FillTable(*static_cast<QTableWidget*>(m_mapViews.value(PersonView)),
              {tr("Access Control Host"), tr("Address"), tr("Doors"), tr("Card Readers")}, AccessHostRows());
    FillTable(*static_cast<QTableWidget*>(m_mapViews.value(AccessView)),
              {tr("Access Control Host"), tr("Door No."), tr("Door")}, AccessDoorRows());
    FillTable(*static_cast<QTableWidget*>(m_mapViews.value(IntercomView)), {tr("Station"), tr("Address")},
              IntercomStationRows());
}

}  // namespace AccessControlApp
