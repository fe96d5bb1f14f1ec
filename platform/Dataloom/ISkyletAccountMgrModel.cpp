#include "Dataloom/ISkyletAccountMgrModel.h"

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/SkyletDeviceModel.h"
#include "logical/PublicInterface/AbstractSkyletChannelStruct.h"
#include "logical/PublicInterface/AbstractSkyletStruct.h"
#include "logical/PublicInterface/IAbstractSkylet.h"
#include "logical/PublicInterface/IAbstractSkyletManager.h"

namespace Dataloom {

CISkyletAccountMgrModel::CISkyletAccountMgrModel(corvane::IAbstractSkyletManager* manager,
                                                 const SkyletAccountParam& param, QObject* parent)
    : CDeviceMgrModel(parent), m_pManager(manager), m_param(param)
{
    Refresh();
}

CISkyletAccountMgrModel::~CISkyletAccountMgrModel() = default;

CSkyletDeviceModel* CISkyletAccountMgrModel::GetSkyletDeviceModel(unsigned int deviceID)
{
    if (!m_pManager || !FindDeviceItem(QString::number(deviceID)))
        return nullptr;
    std::unique_ptr<CSkyletDeviceModel>& model = m_mapDeviceModels[deviceID];
    if (!model) {
        corvane::IAbstractSkyletManager* manager = m_pManager;
        CSkyletDeviceModel::DeviceCopy copy(
            manager->CreateAbstractSkyletCopy(deviceID),
            [manager](corvane::IAbstractSkylet* device) { manager->DestroyAbstractSkyletCopy(device); });
        model = std::make_unique<CSkyletDeviceModel>(std::move(copy), nullptr);
    }
    return model.get();
}

bool CISkyletAccountMgrModel::ListDevices(std::vector<DeviceRow>& rows)
{
    std::vector<corvane::AbstractSkyletStruct> devices;
    if (!m_pManager || !m_pManager->GetAllSkyletStructs(devices))
        return false;
    if (m_param.bDeviceRows == 0)
        return true;
    for (const corvane::AbstractSkyletStruct& device : devices) {
        if (m_param.bOnlineOnly != 0 && device.UserID < 0)
            continue;
        const auto id = static_cast<unsigned int>(device.DeviceID);
        DeviceRow row;
        row.strKey = QString::number(id);
        row.pItem = MakeRow(device.DeviceName, SkyletDeviceNode);
        row.pItem->SetData(id, CorvaGUIToolkit::DeviceIDRole);
        row.pItem->SetData(static_cast<int>(device.DeviceCategory), DeviceCategoryRole);
        std::vector<corvane::AbstractSkyletChannelStruct> channels;
        if (m_param.bChannelRows != 0 && m_pManager->GetAbstractSkyletChannelStructs(channels, id)) {
            for (const corvane::AbstractSkyletChannelStruct& channel : channels)
                row.vecChildren.push_back(MakeRow(channel.ChannelName, ChannelNode));
        }
        rows.push_back(std::move(row));
    }
    return true;
}

}  // namespace Dataloom
