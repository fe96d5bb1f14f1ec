#include "ui/Public/PublicWidget/DeviceRowActions.h"

#include <QAbstractItemModel>
#include <QPixmap>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/NodeKind.h"
#include "logical/PublicInterface/DeviceCategory.h"
#include "ui/Public/PublicWidget/ResourceTreeImages.h"

namespace DeviceRowActions {

bool CanRefresh(const QModelIndex& device)
{
    const unsigned int kind = device.data(CorvaGUIToolkit::NodeKindRole).toUInt();
    const QVariant category = device.data(Dataloom::DeviceCategoryRole);
    const bool transport = kind == Dataloom::TransportDeviceNode ||
                           (category.isValid() && category.toInt() == corvane::Device::TransportThirdPartyDevice);
    return !transport && kind != Dataloom::FerrantDeviceNode;
}

void Decorate(QAbstractItemModel& model, int first, int last, const QString& refreshText, const QString& importText)
{
    InitResourceTreeImages();
    for (int row = first; row <= last; ++row) {
        const QModelIndex device = model.index(row, 0);
        if (!device.isValid())
            continue;
        if (CanRefresh(device)) {
            model.setData(device, QPixmap(QStringLiteral(":/Corvane/Icon/Images/Public/Icon/Fresh.png")),
                          CorvaGUIToolkit::ActionIconRole);
            model.setData(device, refreshText, CorvaGUIToolkit::ActionTextRole);
        }
        model.setData(device, QPixmap(QStringLiteral(":/Corvane/Icon/Images/Public/Icon/AddGroup.png")),
                      CorvaGUIToolkit::SecondActionIconRole);
        model.setData(device, importText, CorvaGUIToolkit::SecondActionTextRole);
    }
}

}  // namespace DeviceRowActions
