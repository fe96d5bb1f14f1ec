// The "Card Link" page's device notices, as the queued signals bring them:
// hosts coming and going, and renamed hosts and elements renaming their rows.

#include "ui/EventManagement/EventCardLink/EventCardLinkWidget.h"

#include "CorvaGUIToolkit/StandardItemModel.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/AbstractACSCardReaderStruct.h"
#include "logical/PublicInterface/AbstractACSDoorStruct.h"
#include "logical/PublicInterface/AbstractAlarmInputStruct.h"
#include "logical/PublicInterface/DeviceCategory.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "ui/EventManagement/ACCTreeViewWidget.h"
#include "ui/EventManagement/EventCardLink/EventCardLinkItems.h"
#include "ui/EventManagement/EventCardLink/HostElementWatch.h"
#include "EventManagement/ui_EventManagement.h"

namespace ACC {

using namespace card_link;

void CEventCardLinkWidget::OnUpdateMarbDeviceMgrState(Dataloom::CMarbDeviceManagerEvent eventManager)
{
    const std::string& guid = eventManager.m_strDeviceGUID;
    if (guid.empty())
        return;
    if (eventManager.m_nKind == 1) {
        if (corvane::IAbstractMarbDevice* device = m_pDeviceManager->CreateAbstractMarbDeviceCopy(guid))
            ObserveHost(device);
        return;
    }
    if (eventManager.m_nKind != 2 || m_mapObservedDevice.count(guid) == 0)
        return;
    ForgetHost(guid);
    if (QStandardItem* host = FindHostItem(guid)) {
        m_bNoPendingAdd = true;
        ClearSubItem();
        m_pTreeModel->removeRow(host->row());
    }
    m_miCurrentIndex = QModelIndex();
    m_ui.m_pDeviceTreeCardLink->SetCurrentIndex(QModelIndex());
    OnDevTreeIndexChanged(QModelIndex());
}

void CEventCardLinkWidget::OnUpdateMarbDeviceState(Dataloom::CMarbDeviceEvent eventDevice)
{
    const std::string& guid = eventDevice.m_strDeviceGUID;
    if (guid.empty())
        return;
    corvane::IAbstractMarbDevice* device = FindHost(guid);
    if (device && device->GetDeviceCategory() != corvane::Device::AccessControlDevice) {
        if (eventDevice.m_nKind == 1)
            ForgetHost(guid);
        return;
    }
    if (eventDevice.m_nKind == 1) {
        // Taken in with its elements: those are the ones to watch now.
        if (m_mapObservedDevice.count(guid) != 0)
            m_pElementWatch->Watch(guid);
        if (!FindHostItem(guid) && device && HasSources(*device))
            AppendHostItem(*device);
    } else if (eventDevice.m_nKind == 8) {
        if (QStandardItem* host = FindHostItem(guid))
            host->setText(CorvaGUIToolkit::ConvertToUnicode(eventDevice.m_strDeviceName));
    }
}

void CEventCardLinkWidget::OnDevDataChanged(const std::string& strId, int enumItemRole)
{
    if (strId.empty())
        return;
    if (enumItemRole == 715) {
        corvane::IAbstractMarbDevice* device = FindHost(strId);
        QStandardItem* host = FindHostItem(strId);
        if (device && host)
            host->setText(CorvaGUIToolkit::ConvertToUnicode(device->GetDeviceName()));
        else if (!device)
            FOUNDRY_LOG_WARN(kCardLinkLogger, "[%s:] Find device faild", __PRETTY_FUNCTION__);
        return;
    }
    const corvane::CInterfaceSet& interfaces = *Foundry::CSingleton<corvane::CInterfaceSet>::Instance();
    std::string device;
    bool found = false;
    const char* what = nullptr;
    switch (enumItemRole) {
        case 727: {
            corvane::AbstractAlarmInputStruct input;
            found = interfaces.GetAlarmInputStructByGUID(input, strId);
            device = input.DeviceGUID;
            what = "alarmInput";
            break;
        }
        case 853: {
            corvane::AbstractACSCardReaderStruct reader;
            found = interfaces.GetCardReaderStructByGUID(reader, strId);
            device = reader.DeviceGUID;
            what = "cardreader";
            break;
        }
        case 855: {
            corvane::AbstractACSDoorStruct door;
            found = interfaces.GetDoorStructByGUID(door, strId);
            device = door.DeviceGUID;
            what = "Door";
            break;
        }
        default:
            return;
    }
    if (found && FindHost(device))
        RefreshItem(device);
    else
        FOUNDRY_LOG_WARN(kCardLinkLogger, "[%s:] Find device and %s faild", __PRETTY_FUNCTION__, what);
}

void CEventCardLinkWidget::RefreshItem(const std::string& guid)
{
    for (int row = 0; row < m_pTreeModel->rowCount(); ++row) {
        QStandardItem* host = m_pTreeModel->item(row);
        if (host->data(HostGuidRole).value<std::string>() != guid)
            continue;
        const HostNames names = ReadHostNames(guid);
        for (int r = 0; r < host->rowCount(); ++r) {
            QStandardItem* item = host->child(r);
            EventCardLinkStruct link;
            if (Manager().FinkLinkByLinkId(item->data(HostGuidRole).value<std::string>(),
                                           static_cast<unsigned int>(item->data(LinkIdRole).toInt()), link))
                item->setText(MakeLinkName(link, names));
        }
    }
    if (HostGuidOf(m_miCurrentIndex) == guid) {
        const QModelIndex current = m_miCurrentIndex;
        m_miCurrentIndex = QModelIndex();
        SelectAndLoad(current);
    }
}

}  // namespace ACC
