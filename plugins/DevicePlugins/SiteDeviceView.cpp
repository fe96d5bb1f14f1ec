#include "DevicePlugins/SiteDeviceView.h"

#include "CorvaGUIToolkit/InformationDlg.h"
#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/WaitWatcher.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "DevicePlugins/AddSiteDeviceDlg.h"
#include "NuvexSDK/DeviceConfig.h"
#include "libFoundry/Log.h"
#include "logical/PublicInterface/IDeviceLogTools.h"
#include "logical/PublicInterface/IDeviceSettingsTools.h"
#include "logical/PublicInterface/ISystemManager.h"
#include "logical/PublicInterface/IUserConfig.h"
#include "ui/Public/WaitAnimation.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <set>
#include <utility>

namespace DevicePlugins {

namespace {

// What the device-type tree numbers the family's kind as; the tree reads the
// kind under the first user role and takes 0 for its own "add" node.
constexpr int kTypeKindRole = Qt::UserRole + 1;
// A device row's ID in its family: what names the device to the book (not
// every family's devices have a GUID).
constexpr int kDeviceIDRole = Qt::UserRole;
// The client's own wait animation; the dialog shows its text without it.

struct FamilyTraits
{
    simsite::DeviceFamily family;
    const char* nodeText;
    int treeKind;
    corvane::Permission::Type manageRight;
};

constexpr FamilyTraits kFamilies[] = {
    {simsite::DeviceFamily::Marb, QT_TRANSLATE_NOOP("DevicePlugins::CSiteDeviceView", "Marb Device"), 1,
     corvane::Permission::DeviceManage},
    {simsite::DeviceFamily::Cloud, QT_TRANSLATE_NOOP("DevicePlugins::CSiteDeviceView", "Cloud Device"), 2,
     corvane::Permission::CloudDeviceManage},
    {simsite::DeviceFamily::ThirdParty,
     QT_TRANSLATE_NOOP("DevicePlugins::CSiteDeviceView", "Transport Third Party Device"), 4,
     corvane::Permission::ThirdPartyDeviceManage},
    {simsite::DeviceFamily::AlarmPanel, QT_TRANSLATE_NOOP("DevicePlugins::CSiteDeviceView", "Ferrant Control Panel"), 5,
     corvane::Permission::FerrantPanelManage},
};

const FamilyTraits& TraitsOf(simsite::DeviceFamily family)
{
    for (const FamilyTraits& traits : kFamilies) {
        if (traits.family == family)
            return traits;
    }
    return kFamilies[0];
}

QList<QStandardItem*> DeviceRow(const simsite::DeviceInfo& device)
{
    QList<QStandardItem*> row;
    row << new QStandardItem(QString::fromStdString(device.name))
        << new QStandardItem(QString::fromStdString(device.address))
        << new QStandardItem(device.port ? QString::number(device.port) : QString())
        << new QStandardItem(device.model.empty() ? QStringLiteral("-") : QString::fromStdString(device.model))
        << new QStandardItem(device.loginID >= 0 ? CSiteDeviceView::tr("Online") : CSiteDeviceView::tr("Offline"));
    row.front()->setData(QString::fromStdString(device.guid), CorvaGUIToolkit::DeviceGUIDRole);
    row.front()->setData(device.id, kDeviceIDRole);
    for (QStandardItem* item : row)
        item->setEditable(false);
    return row;
}

}  // namespace

CSiteDeviceView::CSiteDeviceView(simsite::CSite& site, simsite::DeviceFamily family, std::vector<int> categories)
    : m_book(site, family, std::move(categories)), m_family(family)
{
}

CSiteDeviceView::~CSiteDeviceView()
{
    delete m_pPage;
    delete m_pTypeModel;
}

// The answer comes on the login's thread; the page changes on its own. The
// book waits for its logins before the page's object goes, so none is left
// to call into a view that is gone.
void CSiteDeviceView::LogInAddedDevices()
{
    m_book.LogInAdded([this] { QMetaObject::invokeMethod(this, &CSiteDeviceView::UpdateView, Qt::QueuedConnection); });
}

QWidget* CSiteDeviceView::GetViewWidget()
{
    if (!m_pPage)
        BuildPage();
    return m_pPage;
}

QAbstractItemModel* CSiteDeviceView::GetDeviceTypeModel()
{
    if (!m_pTypeModel) {
        const FamilyTraits& traits = TraitsOf(m_family);
        m_pTypeModel = new QStandardItemModel;
        auto* node = new QStandardItem(tr(traits.nodeText));
        node->setEditable(false);
        node->setData(traits.treeKind, kTypeKindRole);
        m_pTypeModel->appendRow(node);
    }
    return m_pTypeModel;
}

void CSiteDeviceView::ShowIndex(const QModelIndex* /*index*/)
{
    UpdateView();
}

void CSiteDeviceView::UpdateView()
{
    if (!m_pPage)
        return;
    std::set<int> keep;
    for (const QModelIndex& index : SelectedRows())
        keep.insert(index.data(kDeviceIDRole).toInt());
    m_pDevices->removeRows(0, m_pDevices->rowCount());
    for (const simsite::DeviceInfo& device : m_book.Devices())
        m_pDevices->appendRow(DeviceRow(device));
    for (int row = 0; row < m_pDevices->rowCount(); ++row) {
        const QModelIndex index = m_pDevices->index(row, kNameColumn);
        if (keep.count(index.data(kDeviceIDRole).toInt()))
            m_pTable->selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // The last column stretches over what the others leave.
    for (int column = 0; column + 1 < kColumnCount; ++column)
        m_pTable->resizeColumnToContents(column);
    OnSelectionChanged();
}

bool CSiteDeviceView::GetSelectDevGUIID(std::string& guid, int& reason)
{
    const QModelIndexList selected = SelectedRows();
    const QString selectedGUID =
        selected.size() == 1 ? selected.front().data(CorvaGUIToolkit::DeviceGUIDRole).toString() : QString();
    if (selectedGUID.isEmpty()) {
        reason = 1;
        return false;
    }
    guid = selectedGUID.toStdString();
    return true;
}

void CSiteDeviceView::BuildPage()
{
    m_pPage = new QWidget;
    m_pPage->setObjectName(QStringLiteral("CSiteDeviceView"));
    auto* addBtn = new QPushButton(tr("Add"), m_pPage);
    addBtn->setObjectName(QStringLiteral("m_pAddBtn"));
    m_pModifyBtn = new QPushButton(tr("Modify"), m_pPage);
    m_pModifyBtn->setObjectName(QStringLiteral("m_pModifyBtn"));
    m_pDeleteBtn = new QPushButton(tr("Delete"), m_pPage);
    m_pDeleteBtn->setObjectName(QStringLiteral("m_pDeleteBtn"));
    m_pSettingsBtn = new QPushButton(tr("Device Settings"), m_pPage);
    m_pSettingsBtn->setObjectName(QStringLiteral("m_pSettingsBtn"));
    m_pSettingsBtn->setVisible(m_family == simsite::DeviceFamily::Marb);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(addBtn);
    buttons->addWidget(m_pModifyBtn);
    buttons->addWidget(m_pDeleteBtn);
    buttons->addWidget(m_pSettingsBtn);
    buttons->addStretch();

    m_pDevices = new QStandardItemModel(0, kColumnCount, m_pPage);
    m_pDevices->setHorizontalHeaderLabels({tr("Name"), tr("Address"), tr("Port"), tr("Type"), tr("Online")});
    m_pTable = new QTableView(m_pPage);
    m_pTable->setObjectName(QStringLiteral("m_pDeviceTable"));
    m_pTable->setModel(m_pDevices);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pTable->verticalHeader()->hide();
    m_pTable->horizontalHeader()->setStretchLastSection(true);

    auto* layout = new QVBoxLayout(m_pPage);
    layout->addLayout(buttons);
    layout->addWidget(m_pTable);
    connect(addBtn, &QPushButton::clicked, this, &CSiteDeviceView::OnAddBtnClicked);
    connect(m_pModifyBtn, &QPushButton::clicked, this, &CSiteDeviceView::OnModifyBtnClicked);
    connect(m_pDeleteBtn, &QPushButton::clicked, this, &CSiteDeviceView::OnDeleteBtnClicked);
    connect(m_pSettingsBtn, &QPushButton::clicked, this, &CSiteDeviceView::OnSettingsBtnClicked);
    connect(m_pTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CSiteDeviceView::OnSelectionChanged);
    m_pTable->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pTable, &QWidget::customContextMenuRequested, this, &CSiteDeviceView::OnDeviceMenuRequested);
    UpdateView();
}

QMenu* CSiteDeviceView::DeviceMenu(int row)
{
    if (!m_pLogTools || !m_pDevices || row < 0 || row >= m_pDevices->rowCount())
        return nullptr;
    const int id = m_pDevices->index(row, kNameColumn).data(kDeviceIDRole).toInt();
    for (const simsite::DeviceInfo& device : m_book.Devices()) {
        if (device.id != id || device.deviceType != NVX_DEVICE_TYPE_STORNIX)
            continue;
        auto* menu = new QMenu(m_pPage);
        menu->setObjectName(QStringLiteral("m_pDeviceMenu"));
        corvane::IDeviceLogTools* tools = m_pLogTools;
        QWidget* page = m_pPage;
        const int login = device.loginID;
        connect(menu->addAction(tr("Log Search")), &QAction::triggered, page,
                [tools, login, page] { tools->OpenLogSearch(login, page); });
        connect(menu->addAction(tr("Open Log File")), &QAction::triggered, page,
                [tools, page] { tools->OpenLogFile(page); });
        return menu;
    }
    return nullptr;
}

void CSiteDeviceView::OnDeviceMenuRequested(const QPoint& pos)
{
    const QModelIndex index = m_pTable->indexAt(pos);
    std::unique_ptr<QMenu> menu(index.isValid() ? DeviceMenu(index.row()) : nullptr);
    if (menu)
        menu->exec(m_pTable->viewport()->mapToGlobal(pos));
}

bool CSiteDeviceView::MayManage()
{
    const corvane::IUserConfig* users = m_pSystemManager ? m_pSystemManager->GetUserConfig() : nullptr;
    if (users &&
        users->VerifyCurrentUserPermission(TraitsOf(m_family).manageRight, -1, -1, std::string(), std::string())) {
        return true;
    }
    FOUNDRY_LOG_WARN("DevicePlugins", "Device change refused: the user lacks right %d.",
                     int(TraitsOf(m_family).manageRight));
    CorvaGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(
        tr("You have no permission for this operation."), m_pPage);
    return false;
}

QModelIndexList CSiteDeviceView::SelectedRows() const
{
    return m_pTable ? m_pTable->selectionModel()->selectedRows(kNameColumn) : QModelIndexList();
}

namespace {

// The book's change runs under the client's wait animation: a login may take long.
CAddSiteDeviceDlg::AddFunction Waited(QWidget* page,
                                      std::function<bool(const CSiteDeviceBook::Login&, QString&)> change)
{
    return [page, change](const CSiteDeviceBook::Login& login, QString& error) {
        bool done = false;
        CorvaGUIToolkit::CWaitWatcher().Run(page, QLatin1String(Corvane::kWaitAnimationPath),
                                            CSiteDeviceView::tr("Processing..."), [&] { done = change(login, error); });
        return done;
    };
}

}  // namespace

void CSiteDeviceView::OnAddBtnClicked()
{
    if (!MayManage())
        return;
    CAddSiteDeviceDlg dialog(Waited(m_pPage, [this](const CSiteDeviceBook::Login& login,
                                                    QString& error) { return m_book.Add(login, error); }),
                             m_pPage);
    if (dialog.exec() == QDialog::Accepted)
        UpdateView();
}

void CSiteDeviceView::OnModifyBtnClicked()
{
    const QModelIndexList selected = SelectedRows();
    if (selected.size() != 1 || !MayManage())
        return;
    const std::optional<simsite::DeviceInfo> device = m_book.Find(selected.front().data(kDeviceIDRole).toInt());
    if (!device)
        return UpdateView();
    const int id = device->id;
    CAddSiteDeviceDlg dialog(Waited(m_pPage, [this, id](const CSiteDeviceBook::Login& login,
                                                        QString& error) { return m_book.Modify(id, login, error); }),
                             m_pPage);
    dialog.ShowDevice({device->address, device->port, device->userName, std::string()});
    if (dialog.exec() == QDialog::Accepted)
        UpdateView();
}

void CSiteDeviceView::OnDeleteBtnClicked()
{
    const QModelIndexList selected = SelectedRows();
    if (selected.empty() || !MayManage())
        return;
    if (CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Delete"), tr("Delete the selected device(s)?"), m_pPage) !=
        1)
        return;
    QStringList failures;
    for (const QModelIndex& row : selected) {
        QString error;
        if (!m_book.Delete(row.data(kDeviceIDRole).toInt(), error))
            failures << QStringLiteral("%1: %2").arg(row.data().toString(), error);
    }
    UpdateView();
    if (!failures.isEmpty()) {
        CorvaGUIToolkit::CWarningDlg::ShowMessageInfo(
            tr("Delete"), tr("Deleting failed:") + QLatin1Char('\n') + failures.join('\n'), m_pPage);
    }
}

void CSiteDeviceView::OnSelectionChanged()
{
    m_pDeleteBtn->setEnabled(m_pTable->selectionModel()->hasSelection());
    m_pModifyBtn->setEnabled(SelectedRows().size() == 1);
    m_pSettingsBtn->setEnabled(m_pSettingsTools && SelectedOnlineDevice().has_value());
}

void CSiteDeviceView::SetDeviceSettingsTools(corvane::IDeviceSettingsTools* tools)
{
    m_pSettingsTools = tools;
    if (m_pPage)
        OnSelectionChanged();
}

std::optional<simsite::DeviceInfo> CSiteDeviceView::SelectedOnlineDevice() const
{
    const QModelIndexList selected = SelectedRows();
    if (m_family != simsite::DeviceFamily::Marb || selected.size() != 1)
        return std::nullopt;
    const int id = selected.front().data(kDeviceIDRole).toInt();
    for (const simsite::DeviceInfo& device : m_book.Devices()) {
        if (device.id == id && device.loginID >= 0)
            return device;
    }
    return std::nullopt;
}

// The settings are the client's; they check the operator's rights themselves
// and open read-only without them.
void CSiteDeviceView::OnSettingsBtnClicked()
{
    const std::optional<simsite::DeviceInfo> device = SelectedOnlineDevice();
    if (m_pSettingsTools && device)
        m_pSettingsTools->OpenDeviceSettings(device->loginID, device->guid, m_pPage);
}

}  // namespace DevicePlugins
