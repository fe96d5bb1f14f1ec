#include "ui/SystemOption/DeviceSettingsDlg.h"

#include <QListWidget>

#include "CorvaGUIToolkit/TextFit.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "Dataloom/UserPermission.h"
#include "libFoundry/Log.h"
#include "ui/Public/ClientObjects.h"
#include "ui/SystemOption/SystemOptionResources.h"
#include "ui/SystemOption/SystemOptionWidget/SysOptNetSettings.h"
#include "ui/SystemOption/SystemOptionWidget/SysOptServerAuthSettings.h"
#include "ui/SystemOption/SystemOptionWidget/SysOptSysParam.h"
#include "SystemOption/SystemOptionWidget/ui_SysOptWidget.h"

namespace Corvane {

namespace {

bool MayChange(const std::string& deviceGUID, QWidget* parent)
{
    const CPublicClientController* controller = PublicController();
    return controller &&
           controller->CheckOtherOperRight(UserPermission::LocalParamConfig, parent, Dataloom::NoPrivilegeNotice) &&
           controller->CheckServerOperRight(UserPermission::DeviceParamConfig, std::string(), deviceGUID,
                                            corvane::Device::UnknownCategory, std::string(), parent,
                                            Dataloom::NoPrivilegeNotice);
}

}  // namespace

CDeviceSettingsDlg::CDeviceSettingsDlg(int loginID, const std::string& deviceGUID, QWidget* parent)
    : CorvaGUIToolkit::CBaseDialog(parent), m_ui(std::make_unique<Ui::CSysOptWidget>())
{
    setObjectName(QStringLiteral("CDeviceSettingsDlg"));
    InitSystemOptionResources();
    m_ui->setupUi(GetSetUpUiWidget());
    SetCloseBtnVisible(true);
    SetTitle(tr("Device Settings"));
    m_bWritePermission = MayChange(deviceGUID, this);
    m_ui->m_pDefaultBtn->hide();
    m_ui->m_pSaveBtn->setEnabled(m_bWritePermission);

    // The stack keeps the device's pages only, in list order.
    QStackedWidget* stack = m_ui->m_pStackedWidget;
    QWidget* const pages[] = {m_ui->pageNwkSet, m_ui->pageSystem, m_ui->pageServerAuth};
    while (stack->count() > 0)
        stack->removeWidget(stack->widget(0));
    for (QWidget* page : pages)
        stack->addWidget(page);
    m_vecPages.push_back(std::make_unique<CSysOptNetSettings>(*m_ui, this, loginID));
    m_vecPages.push_back(std::make_unique<CSysOptSysParam>(*m_ui, this, loginID));
    m_vecPages.push_back(std::make_unique<CSysOptServerAuthSettings>(*m_ui, this, loginID));
    for (const char* text : {QT_TR_NOOP("Network"), QT_TR_NOOP("System Parameters"), QT_TR_NOOP("Server Authentication")}) {
        auto* item = new QListWidgetItem(tr(text), m_ui->m_pListWidget);
        item->setToolTip(item->text());
    }
    CorvaGUIToolkit::WidenToItems(*m_ui->m_pListWidget);
    m_ui->m_pServerAuthLabel->hide();
    connect(m_ui->m_pListWidget, &QListWidget::currentRowChanged, this, &CDeviceSettingsDlg::OnClickPage);
    connect(m_ui->m_pSaveBtn, &QPushButton::clicked, this, &CDeviceSettingsDlg::OnSave);
    setFixedSize(800, 725);
    m_ui->m_pListWidget->setCurrentRow(0);
}

CDeviceSettingsDlg::~CDeviceSettingsDlg() = default;

CBaseSysOpt* CDeviceSettingsDlg::CurrentPage() const
{
    const int index = m_ui->m_pStackedWidget->currentIndex();
    return index >= 0 && index < int(m_vecPages.size()) ? m_vecPages[index].get() : nullptr;
}

void CDeviceSettingsDlg::OnClickPage(int iIndex)
{
    if (iIndex < 0 || iIndex >= int(m_vecPages.size()))
        return;
    m_ui->m_pStackedWidget->setCurrentIndex(iIndex);
    CBaseSysOpt* page = m_vecPages[iIndex].get();
    if (page->m_bLoaded || page->Load())
        return;
    FOUNDRY_LOG_ERROR("kelm", "The device's %s could not be read.", qPrintable(m_ui->m_pListWidget->item(iIndex)->text()));
    Dataloom::CInformationMgr().ShowInfoAtRightBottomANDAddEvent(
        tr("Failed to Load %1.").arg(m_ui->m_pListWidget->item(iIndex)->text()), this);
}

QString CDeviceSettingsDlg::SavedPrompt(const CBaseSysOpt::SavedResult& result)
{
    // The pages report a change the device takes only after it restarts.
    return tr("Save successful.") + (result.bRestartNeeded ? tr("It will take effect after the device restarts.") : QString());
}

void CDeviceSettingsDlg::OnSave()
{
    CBaseSysOpt* page = CurrentPage();
    if (!page || !m_bWritePermission || !page->CheckInputValid())
        return;
    CBaseSysOpt::SavedResult result;
    page->Save(result);
    if (result.iResult == -1)
        Dataloom::CInformationMgr().ShowInfoAtRightBottomANDAddEvent(tr("Save failed.") + page->m_strErrorInfo, this);
    else if (result.iResult == 1)
        Dataloom::CInformationMgr().ShowInformationAtScreenRightBottom(SavedPrompt(result), this, false, false, false);
}

}  // namespace Corvane
