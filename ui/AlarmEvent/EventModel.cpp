#include "ui/AlarmEvent/EventModel.h"

#include <QColor>
#include <QCoreApplication>
#include <QList>
#include <QStandardItem>

#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "ui/AlarmEvent/ErrorEvent.h"

namespace Corvane {

namespace {

constexpr char kEventTimeFormat[] = "yyyy-MM-dd hh:mm:ss";

QStandardItem* EventListCell(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    item->setForeground(QColor(255, 0, 0, 255));
    return item;
}

}  // namespace

CEventModel::CEventModel(QObject* parent) : QStandardItemModel(parent)
{
    const QString headers[] = {tr("Time"), tr("Description")};
    insertColumns(0, 2);
    for (int column = 0; column < 2; ++column) {
        auto* header = new QStandardItem(headers[column]);
        header->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setHorizontalHeaderItem(column, header);
    }
    connect(CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance(),
            &Dataloom::CInformationMgr::SignalShowEventInfo, this, &CEventModel::OnAddEvent);
}

void CEventModel::AddEvent(const QString& strText, const QDateTime& time)
{
    QCoreApplication::postEvent(this, new CErrorEvent(time, strText));
}

void CEventModel::OnAddEvent(const QString& strEventInfo)
{
    AddEvent(strEventInfo, QDateTime::currentDateTime());
}

void CEventModel::customEvent(QEvent* event)
{
    if (event->type() != CErrorEvent::kType) {
        QStandardItemModel::customEvent(event);
        return;
    }
    const auto* message = static_cast<const CErrorEvent*>(event);
    if (rowCount() == kMaxRows)
        removeRow(kMaxRows - 1);
    QStandardItem* description = EventListCell(message->Text().simplified());
    description->setToolTip(message->Text());
    insertRow(0, QList<QStandardItem*>{EventListCell(message->Time().toString(kEventTimeFormat)), description});
}

}  // namespace Corvane
