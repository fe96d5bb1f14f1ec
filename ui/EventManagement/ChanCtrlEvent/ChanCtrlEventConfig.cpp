#include "ui/EventManagement/ChanCtrlEvent/ChanCtrlEventConfig.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QSignalBlocker>
#include <QTreeView>

#include "CorvaGUIToolkit/InformationDlg.h"
#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/PushButton.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "Dataloom/DeviceNodeParam.h"
#include "Dataloom/IMarbDeviceManagerModel.h"
#include "Dataloom/NodeKind.h"
#include "Dataloom/PublicClientController.h"
#include "Dataloom/UserPermission.h"
#include "libFoundry/Error.h"
#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/DeviceCategory.h"
#include "ui/EventManagement/ACCTreeViewWidget.h"
#include "ui/EventManagement/ChanCtrlEventLinkCfgWidget.h"
#include "ui/EventManagement/EventPageController.h"
#include "EventManagement/ui_EventManagement.h"

namespace ACC {

namespace {

constexpr char kLogger[] = "EventAlarmInLinkWidget";
constexpr char kQuestionIcon[] = ":/AccessControl/Icon/Images/AccessControl/Icon/Info.png";

// The operator's words for the last error of the calling thread.
QString LastErrorText()
{
    const Foundry::Error::_ErrorCode error = Foundry::Error::GetLastError();
    CPublicClientController* controller = EventPageController();
    return controller ? controller->GetErrorInfoByCode(error.source, error.code) : QString();
}

void ShowNotice(const QString& text, QWidget* parent)
{
    CorvaGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(text, parent, false, false, false);
}

// The access-control devices, offline ones too, without their elements.
Dataloom::MarbDeviceNodeParam AccessControlDevices()
{
    Dataloom::MarbDeviceNodeParam param;
    param.bWithOffline = 1;
    param.vecDeviceCategories = {static_cast<unsigned int>(corvane::Device::AccessControlDevice)};
    return param;
}

}  // namespace

bool IsDataChanged(const lbx::ChanCtrlEventLinkParameters& first, const lbx::ChanCtrlEventLinkParameters& second)
{
    return first != second;
}

CChanCtrlEventConfig::CChanCtrlEventConfig(Ui::CEventManagement& form, QWidget* parent)
    : CSelfLoadingEventConfig(form, parent)
{
    connect(m_ui.m_pSaveBtnChanCtrlEventLink, &QAbstractButton::clicked, this,
            &CChanCtrlEventConfig::OnSaveBtnClicked);
    connect(m_ui.m_pDeviceTreeChanCtrl, &CACCTreeViewWidget::SignalCurrentIndexChanged, this,
            &CChanCtrlEventConfig::OnDevTreeIndexChanged);
    m_pReadFailure = new QLabel(m_ui.m_pTitleBarWidgetChanCtrl);
    m_pReadFailure->setObjectName(QStringLiteral("m_pLabelChanCtrlReadFailure"));
    m_pReadFailure->hide();
    // It takes the room the title bar has; the tool tip holds the whole text.
    m_pReadFailure->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_ui.horizontalLayout_41->insertWidget(1, m_pReadFailure, 1);

    m_pDeviceManager = Foundry::CSingleton<corvane::CInterfaceSet>::Instance()->GetIAbstractMarbDeviceManager();
    if (!m_pDeviceManager)
        return;
    m_pDeviceModel = new Dataloom::CIMarbDeviceManagerModel(m_pDeviceManager, AccessControlDevices(), this);
    Init();
    connect(m_pDeviceModel, &QAbstractItemModel::rowsInserted, this, &CChanCtrlEventConfig::OnModelInserted);
    connect(m_pDeviceModel, &QAbstractItemModel::rowsRemoved, this, &CChanCtrlEventConfig::OnModelInserted);
}

CChanCtrlEventConfig::~CChanCtrlEventConfig() = default;

void CChanCtrlEventConfig::Init()
{
    m_ui.m_pDeviceTreeChanCtrl->SetTitle(tr("Channel Controller Event Link"));
    m_ui.m_pDeviceTreeChanCtrl->SetModel(m_pDeviceModel);
    m_ui.m_pWidgetChanCtrlEventLink->Init();
    m_ui.m_pSaveBtnChanCtrlEventLink->setEnabled(false);
    m_bEditable = true;
    if (m_pDeviceModel->rowCount() == 0)
        return;
    // The tree's selection runs the device change; a device is read once.
    const QModelIndex first = m_pDeviceModel->index(0, 0);
    SelectInTree(first);
    if (m_currentIndex != first)
        OnDevTreeIndexChanged(first);
}

bool CChanCtrlEventConfig::IsChanged()
{
    GetNewLink();
    if (!m_pDeviceModel || m_pDeviceModel->rowCount() == 0)
        return false;
    return IsDataChanged(m_struSavedLink, m_struEditedLink);
}

void CChanCtrlEventConfig::Restore()
{
    GetNewLink();
    m_struSavedLink = m_struEditedLink;
    OnDevTreeIndexChanged(m_currentIndex);
}

void CChanCtrlEventConfig::SetConfigable(bool configable)
{
    m_bConfigable = configable;
    m_ui.m_pWidgetChanCtrlEventLink->setEnabled(configable);
    UpdateSaveButton();
}

void CChanCtrlEventConfig::SetPermissionFlag(bool editable)
{
    m_bEditable = editable;
    if (!editable) {
        lbx::ChanCtrlEventLinkParameters empty;
        m_ui.m_pWidgetChanCtrlEventLink->SetCfg(empty);
        m_ui.m_pSaveBtnChanCtrlEventLink->setEnabled(false);
    }
    if (IsValidIndex(m_currentIndex))
        OnDevTreeIndexChanged(m_currentIndex);
}

void CChanCtrlEventConfig::OnBtnSave()
{
    OnSaveBtnClicked();
}

void CChanCtrlEventConfig::OnDevTreeIndexChanged(const QModelIndex& index)
{
    if (!IsValidIndex(index)) {
        m_currentIndex = QModelIndex();
        return;
    }
    if (m_pParent && m_pParent->parentWidget()) {
        CPublicClientController* controller = EventPageController();
        m_bEditable = controller && controller->CheckOtherOperRight(UserPermission::EventConfig, m_pParent,
                                                                    Dataloom::NoPrivilegeNotice);
        SetConfigable(m_bEditable);
        if (m_bEditable && IsShown() && !KeepOrSaveEdit())
            return;
    }
    m_currentIndex = index;
    m_bSaveSucceeded = true;
    if (index.data(CorvaGUIToolkit::NodeKindRole).toUInt() != Dataloom::AccessControlDeviceNode)
        return;
    const std::string guid = GuidOf(index);
    if (guid.empty())
        return;
    if (!m_pDeviceModel->FindDeviceByDeviceGUID(guid)) {
        FOUNDRY_LOG_WARN(kLogger, "[%s]Find device error,device guid %s", __func__, guid.c_str());
        return;
    }
    ReadDevice(guid);
}

void CChanCtrlEventConfig::OnSaveBtnClicked()
{
    if (!IsValidIndex(m_currentIndex))
        return;
    const std::string guid = GuidOf(m_currentIndex);
    if (guid.empty())
        return;
    m_bSaveSucceeded = false;
    if (m_bReadFailed) {
        ShowNotice(tr("Save failed.") + m_pReadFailure->text(), m_pParent);
        return;
    }
    lbx::ChanCtrlEventLinkParameters edited;
    m_ui.m_pWidgetChanCtrlEventLink->GetCfg(edited);
    if (!Foundry::CSingleton<lbx::CChanCtrlEventLinkConfig>::Instance()->SetConfigParams(guid, edited)) {
        ShowNotice(tr("Save failed.") + LastErrorText(), m_pParent);
        return;
    }
    m_bSaveSucceeded = true;
    m_struSavedLink = edited;
    ShowNotice(tr("Save successful.") + QLatin1Char('\n'), m_pParent);
}

void CChanCtrlEventConfig::OnModelInserted()
{
    if (m_pDeviceModel->rowCount() == 1)
        SelectInTree(m_pDeviceModel->index(0, 0));
}

void CChanCtrlEventConfig::GetNewLink()
{
    if (!IsValidIndex(m_currentIndex)) {
        m_struEditedLink.vecEventLink.clear();
        return;
    }
    if (!GuidOf(m_currentIndex).empty())
        m_ui.m_pWidgetChanCtrlEventLink->GetCfg(m_struEditedLink);
}

bool CChanCtrlEventConfig::IsValidIndex(const QModelIndex& index) const
{
    return index.row() >= 0 && index.column() >= 0 && index.model();
}

std::string CChanCtrlEventConfig::GuidOf(const QModelIndex& index) const
{
    return index.data(CorvaGUIToolkit::DeviceGUIDRole).toString().toStdString();
}

bool CChanCtrlEventConfig::IsShown() const
{
    return m_pParent && m_pParent->isVisible() && m_pParent->parentWidget() &&
           m_pParent->parentWidget()->isVisible();
}

bool CChanCtrlEventConfig::KeepOrSaveEdit()
{
    GetNewLink();
    if (!IsDataChanged(m_struSavedLink, m_struEditedLink))
        return true;
    if (CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Information"), tr("Save new settings?"), m_pParent,
                                                       QPixmap(QString::fromLatin1(kQuestionIcon))) != 1)
        return true;
    OnSaveBtnClicked();
    if (m_bSaveSucceeded)
        return true;
    const QSignalBlocker blocker(m_ui.m_pDeviceTreeChanCtrl);
    SelectInTree(m_currentIndex);
    return false;
}

void CChanCtrlEventConfig::ReadDevice(const std::string& guid)
{
    lbx::ChanCtrlEventLinkParameters read;
    m_bReadFailed = !Foundry::CSingleton<lbx::CChanCtrlEventLinkConfig>::Instance()->GetConfigParams(guid, read);
    m_ui.m_pWidgetChanCtrlEventLink->SetCfg(read);
    m_struSavedLink = read;
    if (m_bReadFailed)
        ShowReadFailure(LastErrorText());
    else
        m_pReadFailure->hide();
    UpdateSaveButton();
}

void CChanCtrlEventConfig::ShowReadFailure(const QString& reason)
{
    m_pReadFailure->setText(tr("The linkage of this device could not be read.") +
                            (reason.isEmpty() ? QString() : QLatin1Char(' ') + reason));
    m_pReadFailure->setToolTip(m_pReadFailure->text());
    m_pReadFailure->show();
    // A device chosen while the page is out of sight says so on the page only.
    if (IsShown())
        ShowNotice(m_pReadFailure->text(), m_pParent);
}

void CChanCtrlEventConfig::UpdateSaveButton()
{
    m_ui.m_pSaveBtnChanCtrlEventLink->setEnabled(m_bConfigable && m_bEditable && !m_bReadFailed &&
                                                 IsValidIndex(m_currentIndex));
}

void CChanCtrlEventConfig::SelectInTree(const QModelIndex& index)
{
    m_ui.m_pDeviceTreeChanCtrl->GetCurrentTreeView()->setCurrentIndex(index);
}

}  // namespace ACC
