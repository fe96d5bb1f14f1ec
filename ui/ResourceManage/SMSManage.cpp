// The server page changes servers only through its model; the range and
// delete workers hand each server to the GUI thread and wait for it there.
#include "ui/ResourceManage/SMSManage.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "CorvaGUIToolkit/FilterLineEdit.h"
#include "CorvaGUIToolkit/IpAddress.h"
#include "CorvaGUIToolkit/MutilColumnFilterProxyModel.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/RegExpValidator.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/ToolPushButton.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WaitWatcher.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Log.h"
#include "ui/Public/WaitAnimation.h"
#include "ui/ResourceManage/AddStreamMediaServerDialog.h"
#include "ui/ResourceManage/SMSConfigDlg.h"
#include "ui/ResourceManage/SMSMDeviceMgrModel.h"
#include "ui/ResourceManage/TableViewWithStatus.h"

namespace sms_manage {

constexpr int kSortKeyRole = 396;
constexpr int kRefreshColumn = 2;
constexpr std::int32_t kServerAddedLog = 8;
constexpr std::int32_t kServerModifiedLog = 9;
constexpr std::int32_t kServerDeletedLog = 10;

CPublicClientController* Controller()
{
    return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
}

void WriteLog(std::int32_t type, const QString& name)
{
    if (CPublicClientController* controller = Controller())
        controller->WriteStreamMediaServerManageLog(type, CorvaGUIToolkit::ConvertFromUnicode(name));
}

QString LastError()
{
    CPublicClientController* controller = Controller();
    return controller ? controller->GetErrorInfo() : QString();
}

void ShowError(const char* operation, QWidget* parent)
{
    Dataloom::CInformationMgr().ShowLastErrorInfo(LastError(), QString(), QObject::tr(operation), parent);
}

QAbstractButton* ToolButton(QWidget* parent, const char* name, const QString& text, const char* icon)
{
    auto* button = new CorvaGUIToolkit::CToolPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setMinimumHeight(24);
    return button;
}

}  // namespace sms_manage

using namespace sms_manage;

CSMSManage::CSMSManage(QWidget* parent) : QFrame(parent)
{
    BuildForm();
    connect(m_pBtnAdd, &QAbstractButton::clicked, this, &CSMSManage::OnBtnAddClicked);
    connect(m_pBtnDel, &QAbstractButton::clicked, this, &CSMSManage::OnRemoveBtn);
    connect(m_pBtnModify, &QAbstractButton::clicked, this, &CSMSManage::OnModifyBtn);
    connect(m_pBtnRemoteCfg, &QAbstractButton::clicked, this, &CSMSManage::OnConfigBtn);
    m_pModel = new corvane::CSMSMDeviceMgrModel(m_pTableViewNVR);
    m_pProxy = new CorvaGUIToolkit::CMutilColumnFilterProxyModel(this);
    m_pProxy->setDynamicSortFilter(false);
    m_pProxy->setFilterKeyColumn(0);
    m_pProxy->setSourceModel(m_pModel);
    m_pTableViewNVR->setModel(m_pProxy);
    m_pTableViewNVR->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pTableViewNVR->setSortingEnabled(true);
    m_pTableViewNVR->sortByColumn(0, Qt::AscendingOrder);
    FitColumns();
    m_pLineEditSearch->setValidator(new CorvaGUIToolkit::CRegExpValidator(32, m_pLineEditSearch));
    connect(m_pLineEditSearch, &CorvaGUIToolkit::CFilterLineEdit::SignalFilterChanged, this, &CSMSManage::OnSearchDev);
    connect(m_pTableViewNVR->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CSMSManage::OnSelectionChanged);
    connect(m_pTableViewNVR, &QAbstractItemView::doubleClicked, this, &CSMSManage::OnDoubleClicked);
    connect(m_pTableViewNVR->header(), &QHeaderView::sectionClicked, this, &CSMSManage::OnSortTable);
    connect(m_pTableViewNVR, &CorvaGUIToolkit::CTableView::SignalClicked, this,
            [this](const QModelIndex& index) { OnSignalRefresh(index); });
    connect(m_pModel, &QAbstractItemModel::rowsInserted, this, &CSMSManage::OnRowInserted);
    connect(m_pModel, &QAbstractItemModel::rowsRemoved, this, &CSMSManage::OnRowRemoved);
    m_pBtnModify->setEnabled(false);
    m_pBtnDel->setEnabled(false);
    m_pBtnRemoteCfg->setEnabled(false);
    SetCurrentRow(0);
    qRegisterMetaType<LDEVICE_LOGIN_INFO>("LDEVICE_LOGIN_INFO");
    connect(this, &CSMSManage::SignalAddDevice, this, &CSMSManage::OnSignalAddDevice, Qt::BlockingQueuedConnection);
    connect(this, &CSMSManage::SignalDeleteDevice, this, &CSMSManage::OnSignalDeleteDevice,
            Qt::BlockingQueuedConnection);
    connect(this, &CSMSManage::SignalNotice, this, &CSMSManage::ShowNotice, Qt::QueuedConnection);
    UpdateAfterSwitchUser();
    UpdateTitle();
    connect(m_pModel, &QAbstractItemModel::dataChanged, this, &CSMSManage::OnSlotDataChanged);
}

void CSMSManage::BuildForm()
{
    setObjectName(QStringLiteral("CSMSManage"));
    const auto text = [](const char* source) { return QCoreApplication::translate("CStornixManageClass", source); };
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* section = new QWidget(this);
    section->setObjectName(QStringLiteral("widget_2"));
    section->setStyleSheet(QStringLiteral(
        "QWidget#widget_2\n{\n    border-image:url(:/Corvane/Tree/Images/Public/Control/Tree/TreeBgExA.png) 34 5 16 "
        "5;\n    border-width:34 5 16 5;\n}"));
    layout->addWidget(section);
    auto* column = new QVBoxLayout(section);
    column->setSpacing(0);
    m_pLabelTitle = new QLabel(text("Management device"), section);
    m_pLabelTitle->setObjectName(QStringLiteral("label"));
    m_pLabelTitle->setFixedHeight(30);
    m_pLabelTitle->setMaximumWidth(304);
    column->addWidget(m_pLabelTitle);
    auto* toolbar = new QFrame(section);
    toolbar->setObjectName(QStringLiteral("frame"));
    toolbar->setFixedHeight(34);
    auto* row = new QHBoxLayout(toolbar);
    row->setContentsMargins(0, 0, 0, 0);
    m_pBtnAdd = ToolButton(toolbar, "m_pBtnAdd", text("Add"), ":/Corvane/Icon/Images/Public/Icon/Add.png");
    m_pBtnModify = ToolButton(toolbar, "m_pBtnModify", text("Modify"), ":/Corvane/Icon/Images/Public/Icon/Edit.png");
    m_pBtnDel = ToolButton(toolbar, "m_pBtnDel", text("Remove"), ":/Corvane/Icon/Images/Public/Icon/Delete.png");
    m_pBtnRemoteCfg =
        ToolButton(toolbar, "m_pBtnRemoteCfg", tr("config"), ":/Corvane/Icon/Images/Public/Icon/Config.png");
    for (QAbstractButton* button : {m_pBtnAdd, m_pBtnModify, m_pBtnDel, m_pBtnRemoteCfg})
        row->addWidget(button);
    row->addStretch(1);
    m_pLineEditSearch = new CorvaGUIToolkit::CFilterLineEdit(toolbar);
    m_pLineEditSearch->setObjectName(QStringLiteral("m_pLineEditSearch"));
    m_pLineEditSearch->setMinimumWidth(100);
    m_pLineEditSearch->setMaximumWidth(250);
    m_pLineEditSearch->setFixedHeight(24);
    row->addWidget(m_pLineEditSearch);
    column->addWidget(toolbar);
    m_pTableViewNVR = new CTableViewWithStatus(section);
    m_pTableViewNVR->setObjectName(QStringLiteral("m_pTableViewNVR"));
    column->addWidget(m_pTableViewNVR, 1);
}

bool CSMSManage::HasRight(int way) const
{
    CPublicClientController* controller = Controller();
    return controller && controller->CheckOtherOperRight(UserPermission::SMSManage, const_cast<CSMSManage*>(this),
                                                         Dataloom::ShowNoPrivilegeWay(way));
}

void CSMSManage::UpdateAfterSwitchUser()
{
    const int selected = m_pTableViewNVR->selectionModel()->selectedRows(0).size();
    const bool right = HasRight(Dataloom::NoPrivilegeSilent);
    m_pBtnAdd->setEnabled(right);
    m_pBtnDel->setEnabled(right && selected >= 1);
    m_pBtnModify->setEnabled(right && selected == 1);
    m_pBtnRemoteCfg->setEnabled(selected == 1);
}

void CSMSManage::OnSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    UpdateAfterSwitchUser();
}

void CSMSManage::UpdateTitle()
{
    m_pLabelTitle->setText(tr("Management device (%1)").arg(m_pModel->rowCount()));
}

void CSMSManage::SetCurrentRow(int row)
{
    m_pTableViewNVR->setCurrentIndex(m_pProxy->index(row, 0));
}

void CSMSManage::ShowNotice(const QString& text)
{
    Dataloom::CInformationMgr().ShowInformationAtScreenRightBottom(text, this, false, false, false);
}

void CSMSManage::RunWaiting(void (CSMSManage::*work)())
{
    CorvaGUIToolkit::CUiSingleton<CorvaGUIToolkit::CWaitWatcher>::Instance()->Run(
        this, QString::fromLatin1(Corvane::kWaitAnimationPath), tr("Processing..."), this,
        work);
}

void CSMSManage::ShowFailures(const QString& heading)
{
    if (m_listFailures.isEmpty())
        return;
    QString text = heading;
    for (const QString& failure : m_listFailures)
        text += QLatin1Char('\n') + failure;
    ShowNotice(text);
}

void CSMSManage::OnBtnAddClicked()
{
    if (!HasRight(Dataloom::NoPrivilegeNotice))
        return;
    if (m_pModel->rowCount() >= kMaxServers) {
        ShowNotice(tr("Devices number already achieved maximum."));
        return;
    }
    Corvane::tagDeviceLoginParam record;
    CAddStreamMediaServerDialog dialog(this, false, Corvane::OneAddress, &record);
    dialog.SetTitle(tr("Add"));
    dialog.SetConfirmBtnText(tr("Add"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (record.addMode == Corvane::OneAddress) {
        if (m_pModel->CreatDevice(&record))
            WriteLog(kServerAddedLog, record.name);
        else
            ShowError(QT_TR_NOOP("create device failed!"), this);
    } else if (record.addMode == Corvane::AddressRange) {
        m_rangeRecord = record;
        m_nServersAtRangeStart = m_pModel->rowCount();
        m_listFailures.clear();
        RunWaiting(&CSMSManage::WaitForAddDeviceFinished);
        ShowFailures(QString());
    }
}

bool CSMSManage::RangeAddresses(const QString& start, const QString& end, QStringList& addresses)
{
    addresses.clear();
    if (!CorvaGUIToolkit::ParseIp4(start) || !CorvaGUIToolkit::ParseIp4(end))
        return false;
    const QStringList first = CorvaGUIToolkit::CanonicalIp(start).split(QLatin1Char('.'));
    const QStringList last = CorvaGUIToolkit::CanonicalIp(end).split(QLatin1Char('.'));
    if (first.mid(0, 3) != last.mid(0, 3) || last[3].toInt() < first[3].toInt())
        return false;
    const QString block = first.mid(0, 3).join(QLatin1Char('.')) + QLatin1Char('.');
    for (int i = first[3].toInt(); i <= last[3].toInt(); ++i)
        addresses << block + QString::number(i);
    return true;
}

void CSMSManage::WaitForAddDeviceFinished()
{
    QStringList addresses;
    if (!RangeAddresses(m_rangeRecord.address, m_rangeRecord.endAddress, addresses)) {
        FOUNDRY_LOG_ERROR("ResourceManage", "The range %s to %s is no range of addresses; nothing is added.",
                          qUtf8Printable(m_rangeRecord.address), qUtf8Printable(m_rangeRecord.endAddress));
        emit SignalNotice(tr("IP Address is not correct."));
        return;
    }
    // The range must fit beside the servers listed when it started.
    if (addresses.size() + m_nServersAtRangeStart > kMaxServers) {
        emit SignalNotice(tr("Devices number will achieve maximum."));
        return;
    }
    for (const QString& address : addresses) {
        m_rangeRecord.address = address;
        m_rangeRecord.name = address;
        m_rangeRecord.addMode = Corvane::OneAddress;
        emit SignalAddDevice(&m_rangeRecord);
    }
}

void CSMSManage::OnSignalAddDevice(LDEVICE_LOGIN_INFO pDeviceLoginInfo)
{
    if (m_pModel->CreatDevice(pDeviceLoginInfo)) {
        WriteLog(kServerAddedLog, pDeviceLoginInfo->name);
        return;
    }
    m_listFailures << pDeviceLoginInfo->name + QLatin1Char(':') + LastError();
}

void CSMSManage::OnDoubleClicked(const QModelIndex&)
{
    OnModifyBtn();
}

void CSMSManage::OnModifyBtn()
{
    const QModelIndex index = m_pProxy->mapToSource(m_pTableViewNVR->currentIndex());
    if (!index.isValid())
        return;
    Corvane::tagDeviceLoginParam record;
    m_pModel->GetDeviceInfo(index, &record);
    if (!HasRight(Dataloom::NoPrivilegeNotice))
        return;
    record.addMode = Corvane::OneAddress;
    CAddStreamMediaServerDialog dialog(this, true, Corvane::OneAddress, &record);
    dialog.SetTitle(tr("Modify"));
    dialog.SetConfirmBtnText(tr("Modify"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!m_pModel->ModifyDevice(&record, index)) {
        ShowError(QT_TR_NOOP("Modify device failed!"), this);
        return;
    }
    WriteLog(kServerModifiedLog, record.name);
    if (dialog.IsModifyIpOrPort())
        Dataloom::CInformationMgr().ShowInformationAtScreenRightBottom(
            tr("Save successful. It will take effect after reconnecting."), parentWidget(), false, false, false);
}

void CSMSManage::OnRemoveBtn()
{
    if (!HasRight(Dataloom::NoPrivilegeNotice))
        return;
    const QModelIndexList kept = m_pTableViewNVR->selectionModel()->selectedRows(0);
    m_vecDeleteIDs.clear();
    for (auto row = kept.crbegin(); row != kept.crend(); ++row)
        m_vecDeleteIDs.push_back(
            m_pProxy->mapToSource(*row).data(corvane::CSMSMDeviceMgrModel::kServerIDRole).toUInt());
    m_mapDeleteNames.clear();
    for (const QModelIndex& row : kept)
        m_mapDeleteNames[m_pProxy->mapToSource(row).data(corvane::CSMSMDeviceMgrModel::kServerIDRole).toUInt()] =
            row.data().toString();
    if (m_vecDeleteIDs.empty() ||
        !CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(
            tr("Information"), tr("Are you sure you want to delete selected device?"), this, QPixmap()))
        return;
    m_listFailures.clear();
    RunWaiting(&CSMSManage::WaitForDeleteDeviceFinished);
    ShowFailures(tr("delete device failed!") + QLatin1Char('\n') + tr("Failed list:"));
    SetCurrentRow(kept.size() == 1 && kept.front().row() > 0 ? kept.front().row() - 1 : 0);
}

void CSMSManage::WaitForDeleteDeviceFinished()
{
    Corvane::tagDeviceLoginParam record;
    for (unsigned int id : m_vecDeleteIDs) {
        // A server gone meanwhile is still asked for, so that it is listed as failed.
        record = Corvane::tagDeviceLoginParam();
        record.serverId = id;
        record.name = m_mapDeleteNames[id];
        m_pModel->GetDeviceInfo(id, &record);
        emit SignalDeleteDevice(&record);
    }
}

void CSMSManage::OnSignalDeleteDevice(LDEVICE_LOGIN_INFO pDeviceLoginInfo)
{
    if (m_pModel->DeleteDevice(pDeviceLoginInfo->serverId)) {
        WriteLog(kServerDeletedLog, pDeviceLoginInfo->name);
        return;
    }
    m_listFailures << pDeviceLoginInfo->name + QLatin1Char(':') + LastError();
}

void CSMSManage::OnConfigBtn()
{
    const QModelIndex index = m_pProxy->mapToSource(m_pTableViewNVR->currentIndex());
    if (!index.isValid() || !HasRight(Dataloom::NoPrivilegeNotice))
        return;
    Corvane::tagDeviceLoginParam record;
    if (!m_pModel->GetDeviceInfo(index, &record))
        return;
    CSMSConfigDlg dialog(record.serverId, this);
    dialog.exec();
}

void CSMSManage::OnSearchDev(const QString& text)
{
    m_pProxy->SetCoustomFilter(QRegExp(text.trimmed(), Qt::CaseInsensitive, QRegExp::FixedString));
    m_pProxy->setFilterRegExp(QRegExp());
    SetCurrentRow(0);
}

void CSMSManage::OnSortTable(int iColumn)
{
    m_pProxy->setSortRole(iColumn == 1 ? kSortKeyRole : Qt::DisplayRole);
}

void CSMSManage::OnSignalRefresh(const QModelIndex& index)
{
    if (!index.isValid() || index.column() != kRefreshColumn)
        return;
    m_pModel->CheckSMSAuthValid(
        m_pProxy->mapToSource(index).data(corvane::CSMSMDeviceMgrModel::kServerIDRole).toUInt());
}

void CSMSManage::OnRowInserted(const QModelIndex&, int, int)
{
    SetCurrentRow(m_pProxy->rowCount() - 1);
    UpdateTitle();
    FitColumns();
}

void CSMSManage::OnRowRemoved(const QModelIndex&, int, int)
{
    SetCurrentRow(m_pProxy->rowCount() - 1);
    UpdateTitle();
}

void CSMSManage::OnSlotDataChanged(const QModelIndex&, const QModelIndex&)
{
    UpdateTitle();
    FitColumns();
}

// Names and addresses show whole: the name and address columns are 100 px
// wide, or as wide as their header or a row needs.
void CSMSManage::FitColumns()
{
    constexpr int kColumnWidth = 100;
    for (int column : {0, 1}) {
        m_pTableViewNVR->resizeColumnToContents(column);
        if (m_pTableViewNVR->columnWidth(column) < kColumnWidth)
            m_pTableViewNVR->setColumnWidth(column, kColumnWidth);
    }
}
