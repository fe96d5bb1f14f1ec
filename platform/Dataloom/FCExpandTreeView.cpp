#include "Dataloom/FCExpandTreeView.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>

namespace Dataloom {

CFCExpandTreeView::CFCExpandTreeView(QWidget* parent) : CExpandTreeView(parent)
{
    qRegisterMetaType<QModelIndexList>("QModelIndexList");
    qRegisterMetaType<corvane::Stream::StreamType>("corvane::Stream::StreamType");
}

void CFCExpandTreeView::BuildStreamEntries()
{
    if (m_pMainStreamAction)
        return;
    QMenu* menu = GetMenu();
    menu->addSeparator();
    m_pMainStreamAction = menu->addAction(tr("Main Stream"));
    m_pSubStreamAction = menu->addAction(tr("Sub Stream"));
    const std::pair<QAction*, corvane::Stream::StreamType> entries[] = {
        {m_pMainStreamAction, corvane::Stream::StreamType(0)}, {m_pSubStreamAction, corvane::Stream::StreamType(1)}};
    for (const auto& [action, streamType] : entries) {
        action->setCheckable(true);
        const corvane::Stream::StreamType type = streamType;
        connect(action, &QAction::triggered, this, [this, type] { OpenSelected(type); });
    }
}

void CFCExpandTreeView::SetStreamType(bool bSame, corvane::Stream::StreamType streamType)
{
    BuildStreamEntries();
    m_pMainStreamAction->setChecked(bSame && streamType == 0);
    m_pSubStreamAction->setChecked(bSame && streamType == 1);
}

QMenu* CFCExpandTreeView::PrepareStreamMenu()
{
    const QModelIndexList rows = SelectedRows();
    if (rows.isEmpty())
        return nullptr;
    // An owner that does not answer leaves no stale mark of an earlier row.
    SetStreamType(false, corvane::Stream::StreamType(0));
    emit SignalStreamShow(rows);
    return GetMenu();
}

void CFCExpandTreeView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = PrepareStreamMenu();
    if (!menu)
        return CExpandTreeView::contextMenuEvent(event);
    menu->exec(event->globalPos());
}

}  // namespace Dataloom
