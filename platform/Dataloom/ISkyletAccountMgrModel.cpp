#include "Dataloom/ISkyletAccountMgrModel.h"

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "Dataloom/ChannelCaptureWatch.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/SkyletDeviceModel.h"
#include "logical/PublicInterface/AbstractSkyletChannelStruct.h"
#include "logical/PublicInterface/AbstractSkyletStruct.h"
#include "logical/PublicInterface/IAbstractSkylet.h"
#include "logical/PublicInterface/IAbstractSkyletChannel.h"
#include "logical/PublicInterface/IAbstractSkyletManager.h"

namespace Dataloom {

CISkyletAccountMgrModel::CISkyletAccountMgrModel(corvane::IAbstractSkyletManager* manager,
                                                 const SkyletAccountParam& param, QObject* parent)
    : CDeviceMgrModel(parent), m_pManager(manager), m_param(param),
      m_pCaptures(std::make_unique<CChannelCaptureWatch>(this))
{
    Refresh();
}

CISkyletAccountMgrModel::~CISkyletAccountMgrModel()
{
    m_pCaptures.reset();
}

corvane::IAbstractChannel* CISkyletAccountMgrModel::GetSkyletChannel(unsigned int deviceID, unsigned int channelNo)
{
    if (!m_pManager || !FindDeviceItem(QString::number(deviceID)))
        return nullptr;
    corvane::IAbstractSkyletManager* manager = m_pManager;
    const auto make = [manager, deviceID, channelNo]() -> corvane::IAbstractChannel* {
        std::vector<corvane::IAbstractSkyletChannel*> channels;
        manager->CreateAbstractSkyletChannelCopys(channels, deviceID);
        corvane::IAbstractSkyletChannel* found = nullptr;
        for (corvane::IAbstractSkyletChannel* channel : channels) {
            if (!found && channel->GetChannelNo() == static_cast<std::int32_t>(channelNo))
                found = channel;
            else
                manager->DestroyAbstractSkyletChannelCopy(channel);
        }
        return found;
    };
    return m_pCaptures->Hold(
        QStringLiteral("%1/%2").arg(deviceID).arg(channelNo), make,
        [manager](corvane::IAbstractChannel* channel) {
            manager->DestroyAbstractSkyletChannelCopy(static_cast<corvane::IAbstractSkyletChannel*>(channel));
        },
        [this, deviceID, channelNo](const QString& path) { SetSkyletChannelCapturePath(deviceID, channelNo, path); },
        [this, deviceID, channelNo] {
            SetElementDataUnlessSet(QString::number(deviceID), ChannelNoRole, channelNo, QString(), CapturePathRole);
        });
}

void CISkyletAccountMgrModel::SetSkyletChannelCapturePath(unsigned int deviceID, unsigned int channelNo,
                                                          const QVariant& path)
{
    SetElementData(QString::number(deviceID), ChannelNoRole, channelNo, path, CapturePathRole);
}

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
            for (const corvane::AbstractSkyletChannelStruct& channel : channels) {
                row.vecChildren.push_back(MakeRow(channel.ChannelName, ChannelNode));
                row.vecChildren.back()->SetData(static_cast<unsigned int>(channel.ChannelNo), ChannelNoRole);
            }
        }
        rows.push_back(std::move(row));
    }
    return true;
}

}  // namespace Dataloom
