#include "ui/MainWindow/ToolDialogs/AlarmControlModel.h"

#include <QBrush>
#include <QColor>
#include <QCursor>
#include <QPixmap>

#include "CorvaGUIToolkit/ItemDataRole.h"

namespace {

const char kIOOnPicture[] = ":/Corvane/Status/Images/System/Status/IOOn.png";
const char kIOOffPicture[] = ":/Corvane/Status/Images/System/Status/IOOff.png";
constexpr int kLeftCentred = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int kCentred = Qt::AlignCenter;

// Loaded once: a reload sets one on every row.
const QVariant& StatePicture(bool on)
{
    static const QVariant onPicture = QPixmap(QString::fromLatin1(kIOOnPicture));
    static const QVariant offPicture = QPixmap(QString::fromLatin1(kIOOffPicture));
    return on ? onPicture : offPicture;
}

QStandardItem* TextItem(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}

}  // namespace

CAlarmControlModel::CAlarmControlModel(QObject* parent) : CStandardItemModel(parent)
{
    InitModel();
}

void CAlarmControlModel::InitModel()
{
    const QStringList headers{tr("Index"), tr("Device I/O"), tr("IP Address"), tr("Operation")};
    setColumnCount(headers.size());
    for (int column = 0; column < headers.size(); ++column) {
        setHeaderData(column, Qt::Horizontal, headers[column]);
        setHeaderData(column, Qt::Horizontal, kLeftCentred, Qt::TextAlignmentRole);
    }
}

void CAlarmControlModel::AddItem(const DeviceInfo& info)
{
    const bool on = info.nOffFlag == 0;
    QStandardItem* address = TextItem(info.strAddress);
    address->setData(QStringLiteral("All|%1|%2").arg(info.strAddress, QString::fromStdString(info.strDeviceGUID)),
                     FilterTextRole);
    QStandardItem* operation = TextItem(QString());
    operation->setData(QString::fromStdString(info.strDeviceGUID), CorvaGUIToolkit::DeviceGUIDRole);
    ShowSwitchState(*operation, on, StateTip(on));
    static const QVariant pointingHand = QCursor(Qt::PointingHandCursor);
    operation->setData(pointingHand, CorvaGUIToolkit::CursorRole);
    operation->setBackground(on ? QBrush(QColor(0, 255, 0), Qt::SolidPattern) : QBrush(QColor(255, 0, 0)));
    operation->setData(info.nOutputNo, OutputNoRole);
    appendRow({TextItem(QString::number(rowCount() + 1)), TextItem(info.strName), address, operation});
}

void CAlarmControlModel::Clear()
{
    removeRows(0, rowCount());
}

QStandardItem* CAlarmControlModel::FindSwitch(int row, const std::string& guid, int output) const
{
    const auto shows = [this, &guid, output](int at) {
        const QStandardItem* cell = item(at, OperationColumn);
        return cell && cell->data(CorvaGUIToolkit::DeviceGUIDRole).toString().toStdString() == guid &&
               cell->data(OutputNoRole).toInt() == output;
    };
    if (row >= 0 && row < rowCount() && shows(row))
        return item(row, OperationColumn);
    for (int at = 0; at < rowCount(); ++at) {
        if (shows(at))
            return item(at, OperationColumn);
    }
    return nullptr;
}

void CAlarmControlModel::ShowSwitchState(QStandardItem& item, bool on, const QString& toolTip)
{
    item.setData(on ? 0 : 1, NextActionRole);
    item.setData(StatePicture(on), CorvaGUIToolkit::ActionIconRole);
    item.setToolTip(toolTip);
    item.setData(kCentred, Qt::TextAlignmentRole);
    item.setEditable(false);
}

QString CAlarmControlModel::StateTip(bool on)
{
    return on ? tr("On") : tr("Off");
}
