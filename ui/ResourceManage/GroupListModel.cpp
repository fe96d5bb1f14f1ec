#include "ui/ResourceManage/GroupListModel.h"

#include "CorvaGUIToolkit/ModelKeyMapping.h"

namespace Corvane {

namespace {

constexpr int kColumnCount = 3;
// Roles of the resource rows the address and serial columns show.
constexpr int kAddressRole = 710;
constexpr int kAddressSortRole = 711;
constexpr int kSerialRole = 713;
constexpr int kSortKeyRole = 396;
constexpr int kDelegateRole = 361;

}  // namespace

CGroupListModel::CGroupListModel(QObject* parent)
    : CCombination_Model(parent), m_pMapping(new CorvaGUIToolkit::CModelKeyMapping)
{
    SetColumnCount(kColumnCount);
    const char* headers[kColumnCount] = {QT_TR_NOOP("Nick Name"), QT_TR_NOOP("IP"), QT_TR_NOOP("Serial No.")};
    for (int column = 0; column < kColumnCount; ++column) {
        setHeaderData(column, Qt::Horizontal, tr(headers[column]));
        setHeaderData(column, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    }
    m_pMapping->AddMapping(1, Qt::DisplayRole, 0, kAddressRole);
    m_pMapping->AddMapping(1, kSortKeyRole, 0, kAddressSortRole);
    m_pMapping->AddMapping(1, kDelegateRole, 0, kDelegateRole);
    m_pMapping->AddMapping(2, Qt::DisplayRole, 0, kSerialRole);
    m_pMapping->AddMapping(2, kDelegateRole, 0, kDelegateRole);
}

CGroupListModel::~CGroupListModel()
{
    delete m_pMapping;
}

void CGroupListModel::Clear()
{
    for (QAbstractItemModel* model : GetAllModels())
        RemoveModel(model);
}

QVariant CGroupListModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::DecorationRole || !index.isValid())
        return QVariant();
    if (index.column() == 0)
        return CCombination_Model::data(index, role);
    const CorvaGUIToolkit::CModelKeyMapping::Source source = m_pMapping->Find(index.column(), role);
    if (source.column < 0)
        return QVariant();
    const QModelIndex sourceCell = MapToSource(index.sibling(index.row(), 0));
    return sourceCell.sibling(sourceCell.row(), source.column).data(source.role);
}

Qt::ItemFlags CGroupListModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? CCombination_Model::flags(index.sibling(index.row(), 0)) : Qt::NoItemFlags;
}

}  // namespace Corvane
