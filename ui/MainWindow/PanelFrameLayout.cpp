#include "ui/MainWindow/PanelFrameLayout.h"

#include <algorithm>

#include <QVector>

#include "ui/CorvaApplication/CustomEvent.h"
#include "ui/MainWindow/PanelItemLabel.h"

namespace Corvane {

CPanelFrameLayout::CPanelFrameLayout(IControlPanelManager::ViewType viewType, IControlPanelManager* manager,
                                     QWidget* parent)
    : QGridLayout(parent), m_eViewType(viewType), m_manager(manager), m_nTileHeight(CPanelItemLabel::kHeight)
{
    setContentsMargins(12, 30, 0, 30);
    setHorizontalSpacing(40);
    setVerticalSpacing(0);
}

void CPanelFrameLayout::InitLayout()
{
    // The tiles of the last layout are made anew; they go once control is
    // back in the event loop, in case one of them is reporting a click now.
    for (QWidget* widget : TakeAllItems())
        widget->deleteLater();
    IControlPanelManager* manager = Manager();
    QVector<PanelElementStruct> elements;
    if (!manager || !manager->GetPanelElements(m_eViewType, elements))
        return;
    const int count = std::min(elements.size(), kCellsPerPage);
    QList<CPanelItemLabel*> tiles;
    for (int i = 0; i < count; ++i)
        tiles.append(MakeTile(elements.at(i)));
    EvenTileHeights(tiles);
    for (int i = 0; i < count; ++i) {
        addWidget(tiles.at(i), RowOf(i), ColumnOf(i));
        tiles.at(i)->show();
    }
}

void CPanelFrameLayout::EvenTileHeights(const QList<CPanelItemLabel*>& tiles)
{
    m_nTileHeight = CPanelItemLabel::kHeight;
    for (const CPanelItemLabel* tile : tiles)
        m_nTileHeight = std::max(m_nTileHeight, tile->height());
    for (CPanelItemLabel* tile : tiles)
        tile->setFixedHeight(m_nTileHeight);
}

QLayoutItem* CPanelFrameLayout::TakeItem(const QString& frameID, const QString& pluginPID)
{
    for (int i = 0; i < count(); ++i) {
        const auto* tile = qobject_cast<CPanelItemLabel*>(itemAt(i)->widget());
        if (tile && tile->GetFrameID() == frameID && tile->GetPluginPID() == pluginPID)
            return takeAt(i);
    }
    return nullptr;
}

CPanelItemLabel* CPanelFrameLayout::MakeTile(const PanelElementStruct& element)
{
    auto* tile = new CPanelItemLabel(parentWidget());
    tile->hide();
    tile->SetItemPixmap(element.PanelIcon);
    tile->SetItemText(element.PanelName);
    tile->SetItemDescription(element.PanelDescription);
    tile->InsertPairData(int(CCustomEvent::FrameID), element.FrameID);
    tile->InsertPairData(int(CCustomEvent::PluginID), element.PluginPID);
    connect(tile, &CPanelItemLabel::SignalItemClicked, this, &CPanelFrameLayout::SignalItemClicked);
    connect(tile, &CPanelItemLabel::SignalItemEnter, this, &CPanelFrameLayout::SignalItemEnter);
    return tile;
}

QList<QWidget*> CPanelFrameLayout::TakeAllItems()
{
    QList<QWidget*> widgets;
    while (QLayoutItem* item = takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widgets.append(widget);
            delete item;
        }
    }
    return widgets;
}

}  // namespace Corvane
