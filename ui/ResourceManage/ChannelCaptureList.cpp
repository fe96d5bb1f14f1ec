#include "ui/ResourceManage/ChannelCaptureList.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QPersistentModelIndex>
#include <QTreeWidget>

#include <QFileInfo>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TargetPath.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/NodeKind.h"
#include "Dataloom/PublicClientController.h"
#include "controller/Plugin/PluginManager.h"
#include "libFoundry/Singleton.h"
#include "logical/PublicInterface/IAbstractChannel.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "ui/Public/PublicWidget/EncodeDeviceCombinationModel.h"

namespace channel_capture_list {

constexpr int kRowRole = Qt::UserRole + 1;

QModelIndex RowOf(const QTreeWidgetItem* item)
{
    return item->data(0, kRowRole).value<QPersistentModelIndex>();
}

// Runs use(channel) on a copy of the maker's channel of that row; false
// when there is none.
template <class Use>
bool WithChannel(const QModelIndex& row, Use use)
{
    corvane::IAbstractMarbDeviceManager* marb =
        Foundry::CSingleton<corvane::CPluginManager>::Instance()->GetIAbstractMarbDeviceManager();
    const std::string guid = row.data(Dataloom::ChannelGUIDRole).toString().toStdString();
    corvane::IAbstractChannel* channel = marb && !guid.empty() ? marb->CreateAbstractChannelCopy(guid) : nullptr;
    if (!channel)
        return false;
    use(*channel);
    marb->DestroyAbstractChannelCopy(channel);
    return true;
}

// The channel's last capture, or the placeholder when it has none on disk.
QIcon CaptureIcon(const QModelIndex& row)
{
    QString path;
    WithChannel(row, [&path](const corvane::IAbstractChannel& c) {
        path = CorvaGUIToolkit::ConvertToUnicode(c.GetCapturePath());
    });
    if (path.isEmpty() || !QFileInfo(path).isFile())
        path = CorvaGUIToolkit::GetTargetPathFile(QStringLiteral("ChannelCapture/example_pic.png"));
    return QIcon(path);
}

}  // namespace channel_capture_list

namespace ccl = channel_capture_list;

CChannelCaptureList::CChannelCaptureList(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("CChannelCaptureList"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    m_pTree = new QTreeWidget(this);
    m_pTree->setObjectName(QStringLiteral("m_pChannelList"));
    m_pTree->header()->hide();
    m_pTree->setIconSize(QSize(96, 72));
    grid->addWidget(m_pTree, 0, 0);
    connect(this, &CChannelCaptureList::SignalMoveToNextChannel, this, &CChannelCaptureList::OnMoveToNext);
    connect(m_pTree, &QTreeWidget::itemDoubleClicked, this, &CChannelCaptureList::OnItemDoubleClicked);
}

void CChannelCaptureList::SetDeviceModel(CEncodeDeviceCombinationModel* model)
{
    if (m_pDeviceModel)
        disconnect(m_pDeviceModel, nullptr, this, nullptr);
    m_pDeviceModel = model;
    if (m_pDeviceModel) {
        connect(m_pDeviceModel, &QAbstractItemModel::rowsInserted, this, &CChannelCaptureList::OnModelChanged);
        connect(m_pDeviceModel, &QAbstractItemModel::rowsRemoved, this, &CChannelCaptureList::OnModelChanged);
        connect(m_pDeviceModel, &QAbstractItemModel::modelReset, this, &CChannelCaptureList::OnModelChanged);
    }
    ShowChannelPictureList();
}

void CChannelCaptureList::OnModelChanged()
{
    ShowChannelPictureList();
}

void CChannelCaptureList::ShowChannelPictureList()
{
    m_pTree->clear();
    if (!m_pDeviceModel)
        return;
    for (int row = 0; row < m_pDeviceModel->rowCount(); ++row) {
        const QModelIndex device = m_pDeviceModel->index(row, 0);
        auto* deviceItem = new QTreeWidgetItem(m_pTree, QStringList(device.data(Qt::DisplayRole).toString()));
        deviceItem->setData(0, ccl::kRowRole, QVariant::fromValue(QPersistentModelIndex(device)));
        deviceItem->setToolTip(0, tr("Import to Group"));
        for (int child = 0; m_pDeviceModel->index(child, 0, device).isValid(); ++child) {
            const QModelIndex channel = m_pDeviceModel->index(child, 0, device);
            if (channel.data(CorvaGUIToolkit::NodeKindRole).toUInt() != Dataloom::ChannelNode)
                continue;
            auto* item = new QTreeWidgetItem(deviceItem, QStringList(channel.data(Qt::DisplayRole).toString()));
            item->setData(0, ccl::kRowRole, QVariant::fromValue(QPersistentModelIndex(channel)));
            item->setIcon(0, ccl::CaptureIcon(channel));
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(0, Qt::Unchecked);
        }
    }
    m_pTree->expandAll();
}

bool CChannelCaptureList::GetSelectedChannels(QList<QModelIndex>& channels)
{
    if (!m_pDeviceModel)
        return false;
    for (int row = 0; row < m_pTree->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* device = m_pTree->topLevelItem(row);
        for (int child = 0; child < device->childCount(); ++child) {
            const QModelIndex channel = ccl::RowOf(device->child(child));
            if (device->child(child)->checkState(0) == Qt::Checked && channel.isValid())
                channels.append(channel);
        }
    }
    return true;
}

void CChannelCaptureList::ShowAllDevices()
{
    for (int row = 0; row < m_pTree->topLevelItemCount(); ++row)
        m_pTree->topLevelItem(row)->setHidden(false);
}

void CChannelCaptureList::ShowDevice(const QModelIndex& device)
{
    if (!device.isValid())
        return;
    for (int row = 0; row < m_pTree->topLevelItemCount(); ++row)
        m_pTree->topLevelItem(row)->setHidden(ccl::RowOf(m_pTree->topLevelItem(row)) != device);
}

// Asks each online channel for a new capture; the list shows it when rebuilt.
void CChannelCaptureList::RefreshDeviceChannelsCaptures(const QModelIndex& device)
{
    if (!device.isValid() || !m_pDeviceModel)
        return;
    for (int child = 0; m_pDeviceModel->index(child, 0, device).isValid(); ++child) {
        ccl::WithChannel(m_pDeviceModel->index(child, 0, device), [](corvane::IAbstractChannel& c) {
            if (c.IsOnline())
                c.AsynCapture();
        });
    }
    ShowChannelPictureList();
}

void CChannelCaptureList::UpdateStatus()
{
    CPublicClientController* controller =
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    m_bImportAllowed = controller && controller->CheckOtherOperRight(UserPermission::GroupManage, this);
}

void CChannelCaptureList::SetPicListFolded(bool folded)
{
    if (folded)
        m_pTree->collapseAll();
    else
        m_pTree->expandAll();
}

// The ticked channel that was imported gives way to the next one.
void CChannelCaptureList::OnMoveToNext()
{
    QList<QTreeWidgetItem*> channels;
    for (int row = 0; row < m_pTree->topLevelItemCount(); ++row) {
        for (int child = 0; child < m_pTree->topLevelItem(row)->childCount(); ++child)
            channels.append(m_pTree->topLevelItem(row)->child(child));
    }
    for (int i = 0; i < channels.size(); ++i) {
        if (channels[i]->checkState(0) != Qt::Checked)
            continue;
        channels[i]->setCheckState(0, Qt::Unchecked);
        if (i + 1 < channels.size())
            channels[i + 1]->setCheckState(0, Qt::Checked);
        return;
    }
}

// A device entry imports its whole device; the page checks the right again.
void CChannelCaptureList::OnItemDoubleClicked(QTreeWidgetItem* item, int /*column*/)
{
    if (item && !item->parent() && m_bImportAllowed)
        emit SignalPictureListImport(ccl::RowOf(item));
}
