#include "ui/ResourceManage/DeviceListComboModel.h"

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/ModelKeyMapping.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "Dataloom/IMarbDeviceManagerModel.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"

namespace device_list_combo_model {

constexpr int kColumnCount = 3;
constexpr int kDelegateRole = 361;
constexpr int kAddressRole = 710;
constexpr int kSerialRole = 713;

}  // namespace device_list_combo_model

using namespace device_list_combo_model;

CDeviceListComboModel::CDeviceListComboModel(QObject* parent)
    : CCombination_Model(parent), m_pMapping(new CorvaGUIToolkit::CModelKeyMapping)
{
    SetColumnCount(kColumnCount);
    const char* headers[kColumnCount] = {QT_TR_NOOP("Nick Name"), QT_TR_NOOP("IP Address"),
                                         QT_TR_NOOP("Device Serial No.")};
    for (int column = 0; column < kColumnCount; ++column) {
        setHeaderData(column, Qt::Horizontal, tr(headers[column]));
        setHeaderData(column, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
        m_pMapping->AddMapping(column, kDelegateRole, 0, kDelegateRole);
    }
    setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    setHeaderData(0, Qt::Horizontal, true, CorvaGUIToolkit::HeaderCheckableRole);
    m_pMapping->AddMapping(0, Qt::DecorationRole, 0, CorvaGUIToolkit::PageTagRole);
    m_pMapping->AddMapping(1, Qt::DisplayRole, 0, kAddressRole);
    m_pMapping->AddMapping(2, Qt::DisplayRole, 0, kSerialRole);

    corvane::IAbstractMarbDeviceManager* manager =
        Foundry::CSingleton<corvane::CInterfaceSet>::Instance()->GetIAbstractMarbDeviceManager();
    if (!manager)
        return;
    Dataloom::MarbDeviceNodeParam param;
    param.bWithOffline = 1;
    auto* devices = new Dataloom::CIMarbDeviceManagerModel(manager, param, this);
    AddModel(devices);
    CPublicClientController* controller = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    for (int row = 0; controller && row < devices->rowCount(); ++row) {
        const QVariant guid = devices->index(row, 0).data(CorvaGUIToolkit::DeviceGUIDRole);
        corvane::IAbstractMarbDevice* device =
            guid.isValid() ? controller->GetIDeviceByGUID(guid.toString().toStdString()) : nullptr;
        corvane::AbstractMarbDeviceStruct record;
        if (device && device->GetDeviceStruct(record))
            m_mapDeviceTexts[record.DeviceGUID] = {CorvaGUIToolkit::ConvertToUnicode(record.LoginParam.Address),
                                                   CorvaGUIToolkit::ConvertToUnicode(record.SN)};
    }
}

CDeviceListComboModel::~CDeviceListComboModel()
{
    delete m_pMapping;
}

QVariant CDeviceListComboModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const QModelIndex row = index.sibling(index.row(), 0);
    if (index.column() == 0 && role == Qt::CheckStateRole) {
        const QVariant stored = CCombination_Model::data(row, CorvaGUIToolkit::StoredCheckStateRole);
        const QVariant own = stored.isValid() ? stored : CCombination_Model::data(row, role);
        return own.isValid() ? own : QVariant(Qt::Unchecked);
    }
    if (index.column() == 0 && role != Qt::DecorationRole)
        return CCombination_Model::data(index, role);
    const CorvaGUIToolkit::CModelKeyMapping::Source source = m_pMapping->Find(index.column(), role);
    if (source.column < 0)
        return QVariant();
    if (source.role == kAddressRole || source.role == kSerialRole) {
        const auto texts = m_mapDeviceTexts.find(row.data(CorvaGUIToolkit::DeviceGUIDRole).toString().toStdString());
        if (texts == m_mapDeviceTexts.end())
            return QVariant();
        return source.role == kAddressRole ? texts->second.first : texts->second.second;
    }
    return CCombination_Model::data(row, source.role);
}

bool CDeviceListComboModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole)
        return CCombination_Model::setData(index, value, role);
    const QModelIndex row = index.sibling(index.row(), 0);
    if (!CCombination_Model::setData(row, value, CorvaGUIToolkit::StoredCheckStateRole))
        return false;
    emit dataChanged(row, row, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags CDeviceListComboModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = CCombination_Model::flags(index.sibling(index.row(), 0));
    return index.column() == 0 ? flags | Qt::ItemIsUserCheckable : flags & ~Qt::ItemIsUserCheckable;
}
