#include "ui/CorvaApplication/PromptUpdateDlg.h"

#include <QDesktopServices>
#include <QPushButton>
#include <QStyle>
#include <QUrl>

#include "libFoundry/Singleton.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "ui_PromptUpdateDlg.h"

namespace corvane {

namespace {

constexpr int kPictureSize = 48;

CSystemConfig* SystemConfig()
{
    return Foundry::CSingleton<CSystemManager>::Instance()->GetSystemConfig();
}

}  // namespace

PromptUpdateDlg::PromptUpdateDlg(QString version, QString downloadAddress, QWidget* parent)
    : CBaseDialogWithBottom(parent), m_strVersion(std::move(version)), m_strDownloadAddress(std::move(downloadAddress)),
      m_pUi(std::make_unique<Ui::PromptUpdateDlg>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    m_pUi->pLabel_pic->setPixmap(
        style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(kPictureSize, kPictureSize));
    m_pUi->pLabel_version->setText(tr("Find a new version") + QLatin1Char(' ') + m_strVersion);
    SetTitle(tr("Version Upgrade"));
    GetConfirmBtn()->setText(tr("Upgrade"));
    GetCancelBtn()->setText(tr("Cancel"));
    GetConfirmBtn()->setVisible(true);
    SetCloseBtnVisible(true);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnUpdateBtnClicked()));
    if (const CSystemConfig* config = SystemConfig())
        m_pUi->pCheckBox_NotPrompt->setChecked(!config->GetInitiativePromptClientUpdate());
    connect(m_pUi->pCheckBox_NotPrompt, &QCheckBox::clicked, this, &PromptUpdateDlg::OnNotPromptClicked);
}

PromptUpdateDlg::~PromptUpdateDlg() = default;

void PromptUpdateDlg::OnUpdateBtnClicked()
{
    QDesktopServices::openUrl(QUrl(m_strDownloadAddress, QUrl::TolerantMode));
    accept();
}

void PromptUpdateDlg::OnNotPromptClicked()
{
    CSystemConfig* config = SystemConfig();
    if (!config)
        return;
    config->SetInitiativePromptClientUpdate(!m_pUi->pCheckBox_NotPrompt->isChecked());
    config->Save();
}

}  // namespace corvane
