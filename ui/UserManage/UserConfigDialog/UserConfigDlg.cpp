#include "ui/UserManage/UserConfigDialog/UserConfigDlg.h"

#include <vector>

#include <QKeyEvent>
#include <QPushButton>
#include <QVector>

#include "UserManage/UserConfigDialog/ui_UserConfigWidget.h"

#include "CorvaGUIToolkit/HeaderView.h"
#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/TextFit.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "ui/MainWindow/IAbstractWidget.h"
#include "ui/MainWindow/ViewStoregeManager.h"
#include "ui/UserManage/AddUserDlg/AddUserDlg.h"
#include "ui/UserManage/AddUserDlg/ModifyUserDlg.h"
#include "ui/UserManage/CorvaneUserCom.h"
#include "ui/UserManage/UserConfigDialog/UserPmsDestModel.h"
#include "ui/UserManage/UserConfigDialog/UserPmsModel.h"
#include "ui/UserManage/UserManagement/UserListModel.h"

namespace userconfigdlg {

using corvane::Permission;

corvane::CUserConfig* UserConfig()
{
    return Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetUserConfig();
}

// Null before the client's start has made it and after its end.
CPublicClientController* Controller()
{
    return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
}

// Whether the edited account holds a record that the logged-in user lacks
// (compared on type and numbers only).
bool HoldsMoreThan(const corvane::CUser& edited, const corvane::CUser& login)
{
    std::vector<Permission> left;
    edited.GetAllPermissions(left);
    std::vector<Permission> held;
    login.GetAllPermissions(held);
    for (const Permission& own : held) {
        for (auto record = left.begin(); record != left.end(); ++record) {
            if (record->type == own.type && record->IParam == own.IParam && record->Reserved == own.Reserved) {
                left.erase(record);
                break;
            }
        }
    }
    return !left.empty();
}

}  // namespace userconfigdlg

CUserConfigDlg::CUserConfigDlg(OptType type, corvane::CUser* user, QWidget* parent)
    : CorvaGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui::CUserConfigWidget>()), m_eType(type),
      m_pUser(type == Modify ? user : nullptr)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    // The permission panel's width is the form's least: its copy caption and
    // box need more in larger fonts, and the resource tree beside it gives way.
    CorvaGUIToolkit::WidenToLayout(*m_pUi->widget);
    SetCloseBtnVisible(true);
    SetConfirmBtnText(tr("Default Permission"));
    GetCancelBtn()->setText(tr("Save"));
    setFixedSize(620, 640);
    corvane::CUserConfig* config = userconfigdlg::UserConfig();
    const corvane::CUser* login = config ? config->GetLoginUser() : nullptr;
    if (!login || (m_eType == Modify && !m_pUser))
        return;
    const CPublicClientController* controller = userconfigdlg::Controller();
    m_bPermissionEditable = controller && controller->CheckOtherOperRight(UserPermission::UserManage, this);

    auto* sources = new CUserListModel(this);
    sources->LoadCopyFromUsers();
    m_pUi->pUserCombo->setModel(sources);
    connect(m_pUi->pUserCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CUserConfigDlg::OnCloneUserChanged);
    if (m_eType == Modify) {
        // Permissions are editable only on an account the logged-in user outranks.
        if (login->GetRole() >= m_pUser->GetRole())
            m_bPermissionEditable = false;
        m_pUi->label_7->hide();
        m_pUi->pUserCombo->hide();
    }
    SetConfirmBtnVisible(m_bPermissionEditable);
    m_pUi->pUserCombo->setEnabled(m_bPermissionEditable);
    BuildTrees(m_eType == Modify);

    if (m_eType == Modify && login->GetRole() != corvane::UserRole::SuperUser &&
        login->GetRole() < m_pUser->GetRole() && userconfigdlg::HoldsMoreThan(*m_pUser, *login)) {
        // Changing such an account's password would hand its rights to this user.
        m_pUi->pPassword->setEnabled(false);
        m_pUi->pVerifyPassword->setEnabled(false);
    }
}

CUserConfigDlg::~CUserConfigDlg() = default;

void CUserConfigDlg::BuildTrees(bool modify)
{
    m_pPmsModel = new CUserPmsModel(m_pUi->m_pLeftTreeView, m_bPermissionEditable);
    m_pDestModel = new CUserPmsDestModel(m_pUi->m_pRightTreeView, m_bPermissionEditable);
    m_pDestModel->SetControlModel(m_pPmsModel);
    m_pUi->m_pLeftTreeView->setModel(m_pPmsModel);
    m_pUi->m_pRightTreeView->setModel(m_pDestModel);
    if (modify) {
        m_pUi->m_pLabelOriginPwd->show();
        m_pUi->m_pLineEditOriginPassword->show();
        SetTitle(tr("Modify User"));
        m_pPmsModel->ReLoad(m_pUser);
        m_pController = new CModifyUserDlg(m_pUser, *m_pUi, this);
    } else {
        m_pUi->m_pLabelOriginPwd->hide();
        m_pUi->m_pLineEditOriginPassword->hide();
        SetTitle(tr("Add User"));
        m_pController = new CAddUserDlg(*m_pUi, this);
        OnPermissionChanged(QString());
    }
    // The header's box reads the rows, so a click follows what it shows.
    auto* header = new CorvaGUIToolkit::CHeaderView(Qt::Horizontal, m_pUi->m_pLeftTreeView);
    header->SetAutoChangeCheckbox(false);
    header->setStretchLastSection(true);
    m_pUi->m_pLeftTreeView->setHeader(header);
    connect(header, &CorvaGUIToolkit::CHeaderView::SignalHeadClicked, this, &CUserConfigDlg::OnLeftTreeHeaderChecked);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnDefaultBtnClicked()));
    ReConnect(GetCancelBtn(), SIGNAL(clicked()), this, SLOT(OnSaveBtnClicked()));

    qRegisterMetaType<corvane::Permission::Type>("Permission::Type");
    connect(m_pPmsModel, &CUserPmsModel::SignalDestSelectChanged, m_pDestModel, &CUserPmsDestModel::OnUiSelectChanged);
    connect(m_pPmsModel, &CUserPmsModel::SignalSelectChanged, this, &CUserConfigDlg::OnRightTreeExpand);
    m_pUi->m_pLeftTreeView->setCurrentIndex(FirstType());
    OnRightTreeExpand(QModelIndex());
    ConnectResourceChanges(true);
    connect(m_pUi->pUserType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CUserConfigDlg::OnDefaultPmsChanged);
    connect(m_pUi->m_pLeftTreeView, &CorvaGUIToolkit::CTableView::SignalClicked, this,
            [this](const QModelIndex& index) { OnPerItemChanged(index); });
    OnPerItemChanged(FirstType());
}

void CUserConfigDlg::ConnectResourceChanges(bool connected)
{
    if (connected)
        connect(m_pDestModel, &QAbstractItemModel::dataChanged, this, &CUserConfigDlg::OnGroupDataChanged,
                Qt::UniqueConnection);
    else
        disconnect(m_pDestModel, &QAbstractItemModel::dataChanged, this, &CUserConfigDlg::OnGroupDataChanged);
}

QModelIndex CUserConfigDlg::FirstType() const
{
    return m_pPmsModel->index(0, 0);
}

void CUserConfigDlg::OnSaveBtnClicked()
{
    if (!m_pController || !m_pController->OnChangedUserInfo())
        return;
    corvane::CUser* account = m_pController->GetCurrentConfigUser();
    if (!account)
        return;
    if (m_eType == Add)
        m_strAddedName = account->GetName();
    if (!m_pPmsModel->OnSave(account)) {
        FOUNDRY_LOG_ERROR("kelm", "dbError: permission setup saving failed.");
        return;
    }
    if (m_eType == Add)
        InitGUiPermission();
    accept();
}

void CUserConfigDlg::OnDefaultBtnClicked()
{
    OnPermissionChanged(QString());
}

void CUserConfigDlg::InitGUiPermission()
{
    QVector<corvane::IAbstractWidget*> pages;
    Corvane::CViewStoregeManager::Instance()->GetAllAbstractWidgets(pages);
    for (corvane::IAbstractWidget* page : pages) {
        if (page)
            page->UpdateAfterSwitchUser();
    }
}

void CUserConfigDlg::OnPermissionChanged(const QString&)
{
    const auto role = corvane::UserRole::Type(m_pUi->pUserType->currentData(Qt::UserRole).toUInt());
    m_pUi->m_pRightTreeView->blockSignals(true);
    m_pPmsModel->ReLoad(role);
    m_pUi->m_pRightTreeView->blockSignals(false);
    m_pUi->m_pRightTreeView->setCurrentIndex(m_pDestModel->index(0, 0));
    m_pUi->m_pLeftTreeView->setCurrentIndex(FirstType());
    OnPerItemChanged(FirstType());
}

void CUserConfigDlg::OnDefaultPmsChanged(int)
{
    OnPermissionChanged(QString());
    if (m_eType != Add)
        return;
    const QSignalBlocker blocker(m_pUi->pUserCombo);
    m_pUi->pUserCombo->setCurrentIndex(0);
}

void CUserConfigDlg::OnCloneUserChanged(int index)
{
    if (index == 0)
        OnDefaultBtnClicked();
    else
        CloneUserPemissionFrom(m_pUi->pUserCombo->currentText().trimmed());
}

void CUserConfigDlg::CloneUserPemissionFrom(const QString& name)
{
    corvane::CUserConfig* config = userconfigdlg::UserConfig();
    const corvane::CUser* source = config ? config->FindUserByName(CorvaGUIToolkit::ConvertFromUnicode(name)) : nullptr;
    if (!source || !m_pPmsModel)
        return;
    if (source->GetRole() != corvane::UserRole::SuperUser) {
        std::vector<corvane::Permission> records;
        source->GetAllPermissions(records);
        // A user grants only what he holds himself.
        std::vector<corvane::Permission> grantable;
        for (const corvane::Permission& record : records) {
            if (m_pPmsModel->CurrentUserHasPerType(record.type, record.IParam, -1, record.SParam, record.DeviceGUID))
                grantable.push_back(record);
        }
        m_pPmsModel->CloneUserPemissionFrom(grantable);
        m_pPmsModel->ReLoadWith(corvane::UserRole::Type(m_pUi->pUserType->currentData(Qt::UserRole).toInt()),
                                m_pPmsModel->WorkingPermissions());
        m_pUi->m_pLeftTreeView->setCurrentIndex(FirstType());
    } else {
        for (int row = 0; row < m_pPmsModel->rowCount(); ++row) {
            QStandardItem* item = m_pPmsModel->item(row);
            if (!item->isCheckable())
                continue;
            item->setCheckState(Qt::Unchecked);
            item->setCheckState(Qt::Checked);
        }
        m_pUi->m_pLeftTreeView->setCurrentIndex(FirstType());
        m_pUi->m_pRightTreeView->setCurrentIndex(m_pDestModel->index(0, 0));
    }
    OnPerItemChanged(FirstType());
}

void CUserConfigDlg::OnPerItemChanged(const QModelIndex& index)
{
    if (!index.isValid() || !index.model())
        return;
    ConnectResourceChanges(false);
    m_pDestModel->OnUiSelectChanged(CCorvaneUserCom::StringToPermissionType(index.data().toString()));
    ConnectResourceChanges(true);
    m_pUi->m_pLblInfo->setText(index.data().toString() + " " + tr("related"));
    OnRightTreeExpand(QModelIndex());
}

void CUserConfigDlg::OnRightTreeExpand(const QModelIndex&)
{
    m_pUi->m_pRightTreeView->expand(m_pDestModel->index(0, 0));
}

void CUserConfigDlg::OnLeftTreeHeaderChecked(Qt::CheckState state)
{
    for (int row = 0; row < m_pPmsModel->rowCount(); ++row) {
        QStandardItem* item = m_pPmsModel->item(row);
        if (!item->isCheckable())
            continue;
        // Unchecked first, so that every resource the grantor holds is granted.
        item->setCheckState(Qt::Unchecked);
        if (state != Qt::Unchecked)
            item->setCheckState(Qt::Checked);
    }
    OnPerItemChanged(FirstType());
}

void CUserConfigDlg::OnGroupDataChanged(const QModelIndex& index)
{
    const int state = index.data(Qt::CheckStateRole).toInt();
    if (!index.isValid() || (state != Qt::Checked && state != Qt::Unchecked))
        return;
    const QString text = m_pUi->m_pLeftTreeView->currentIndex().data().toString();
    if (text.isEmpty())
        return;
    const corvane::Permission::Type type = CCorvaneUserCom::StringToPermissionType(text);
    const bool checked = state == Qt::Checked;
    QStandardItem* item = m_pDestModel->itemFromIndex(index);
    const bool cameraType = type >= 1 && type <= 99;
    if (cameraType && !index.parent().isValid()) {
        // An area: each of its cameras follows, and reports itself.
        for (int row = 0; row < item->rowCount(); ++row) {
            if (item->child(row)->isCheckable())
                item->child(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        }
        return;
    }
    corvane::Permission record;
    if (AllowedRecord(index, type, record)) {
        if (checked)
            m_pPmsModel->OnAddUserPermission(type, record.IParam, -1, record.SParam, record.DeviceGUID);
        else
            m_pPmsModel->OnRemoveUserPermission(type, record.IParam, -1, record.SParam, record.DeviceGUID);
    }
    if (cameraType)
        UpdateAreaState(*item->parent());
}

void CUserConfigDlg::UpdateAreaState(QStandardItem& area)
{
    int held = 0;
    for (int row = 0; row < area.rowCount(); ++row)
        held += area.child(row)->checkState() == Qt::Checked;
    ConnectResourceChanges(false);
    area.setCheckState(held == area.rowCount() ? Qt::Checked : held == 0 ? Qt::Unchecked : Qt::PartiallyChecked);
    ConnectResourceChanges(true);
}

bool CUserConfigDlg::AllowedRecord(const QModelIndex& index, corvane::Permission::Type type,
                                   corvane::Permission& record)
{
    CPublicClientController* controller = userconfigdlg::Controller();
    if (!controller)
        return false;
    const auto right = UserPermission::Type(CCorvaneUserCom::PermissionType2UserPermissionType(type));
    record.type = type;
    record.IParam = index.data(CorvaGUIToolkit::CameraIDRole).toInt();
    if (index.parent().isValid())
        return controller->CheckCameraOperRight(right, unsigned(record.IParam), std::string(), this);
    if (type == corvane::Permission::AlarmHostControllerConfig)
        return controller->CheckAlarmHostOperRight(right, record.IParam, this);
    if (type == corvane::Permission::AccessControllerConfig)
        return controller->CheckAcsOperRight(right, record.IParam, this);
    const QVariant guid = index.data(CorvaGUIToolkit::DeviceGUIDRole);
    if (guid.isValid()) {
        const corvane::IAbstractMarbDevice* device = controller->GetIDeviceByGUID(guid.toString().toStdString());
        if (!device)
            return false;
        record.IParam = -1;
        record.SParam = device->GetPluginID();
        record.DeviceGUID = device->GetDeviceGUID();
        return controller->CheckServerOperRight(right, record.SParam, record.DeviceGUID, device->GetDeviceCategory(),
                                                device->GetDeviceName(), this);
    }
    const QVariant id = index.data(CorvaGUIToolkit::DeviceIDRole);
    const corvane::IAbstractDevice* device =
        id.isValid() ? controller->GetIDeviceByID(id.toUInt(), corvane::Device::CloudDevice) : nullptr;
    if (!device)
        return false;
    record.IParam = std::int32_t(id.toUInt());
    record.SParam = device->GetPluginID();
    return controller->CheckServerOperRight(right, record.SParam, id.toUInt(), device->GetDeviceCategory(),
                                            device->GetDeviceName(), this);
}

void CUserConfigDlg::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select)
        OnSaveBtnClicked();
    else
        CorvaGUIToolkit::CBaseDialogWithBottom::keyPressEvent(event);
}
