#include "ui/ResourceManage/DeviceManager.h"

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/IMarbDeviceManagerModel.h"
#include "Dataloom/ISkyletAccountMgrModel.h"
#include "Dataloom/PublicClientController.h"
#include "Dataloom/SkyletDeviceModel.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "logical/PublicInterface/IAbstractSkylet.h"

namespace {

// Calls visit with the key (role) of every top-level row of the model, in order.
template <class Visit>
void ForEachDeviceRow(const QAbstractItemModel& model, int role, Visit visit)
{
    for (int row = 0; row < model.rowCount(); ++row)
        visit(model.index(row, 0).data(role));
}

}  // namespace

void CDeviceManager::GetAllMarbDevice(std::vector<corvane::IAbstractDevice*>& devices) const
{
    devices.clear();
    auto* controller = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    const Dataloom::CIMarbDeviceManagerModel* model = controller ? controller->GetMarbDeviceMgrModel() : nullptr;
    if (!model)
        return;
    ForEachDeviceRow(*model, CorvaGUIToolkit::DeviceGUIDRole, [&](const QVariant& guid) {
        if (corvane::IAbstractMarbDevice* device = controller->GetIDeviceByGUID(guid.toString().toStdString()))
            devices.push_back(device);
    });
}

void CDeviceManager::GetAllSkyletDevice(std::vector<corvane::IAbstractDevice*>& devices) const
{
    devices.clear();
    auto* controller = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    Dataloom::CISkyletAccountMgrModel* model = controller ? controller->GetSkyletAccountMgrModel() : nullptr;
    if (!model)
        return;
    ForEachDeviceRow(*model, CorvaGUIToolkit::DeviceIDRole, [&](const QVariant& id) {
        const Dataloom::CSkyletDeviceModel* deviceModel = model->GetSkyletDeviceModel(id.toUInt());
        if (deviceModel && deviceModel->GetDevice())
            devices.push_back(deviceModel->GetDevice());
    });
}
