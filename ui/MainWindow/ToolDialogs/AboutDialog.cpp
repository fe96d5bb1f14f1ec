#include "ui/MainWindow/ToolDialogs/AboutDialog.h"

#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QUrl>

#include "CorvaGUIToolkit/TargetPath.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaneVersion.h"
#include "Dataloom/ClientConfigManager.h"
#include "Dataloom/CustomConfigMgr.h"
#include "NuvexSDK/NuvexSDK.h"
#include "NuvexUtils/NuvexUtils.h"
#include "controller/ClientUpdate/ClientUpdateManager.h"
#include "libFoundry/Log.h"
#include "libFoundry/OutsidePicture.h"
#include "ui/CorvaApplication/ClientPropertyMgr.h"
#include "ui/CorvaApplication/PromptUpdateDlg.h"
#include "ui_AboutDialog.h"

// Outside any namespace, as Qt's resource initialisation requires.
static void InitAboutDialogResources()
{
    Q_INIT_RESOURCE(AboutDialog);
}

namespace Corvane {
namespace {

// The version never gives way to the columns beside it: it shows whole.
void SetVersionText(QLabel& label, const QString& text)
{
    label.setText(text);
    label.setMinimumWidth(label.sizeHint().width());
}

constexpr char kAboutDialogLogger[] = "AboutDialog";
const char kAboutDialogMailAddress[] = "support@corvane.example";
const char kAboutDialogHomePage[] = "https://www.corvane.example";
// The libraries' log levels the logo's double click switches between.
constexpr int kAboutDialogLogOff = 0;
constexpr int kAboutDialogLogFull = 3;

const char kAboutDialogVersionButtonStyle[] =
    "QPushButton{border-image:url(:/CorvaGUIToolkit/Button/Images/Button/NewVersionBtn.png);color:white;}"
    "QPushButton:hover{border-image:url(:/CorvaGUIToolkit/Button/Images/Button/NewVersionBtn_mouseOver.png);"
    "color:white;}"
    "QPushButton:pressed{border-image:url(:/CorvaGUIToolkit/Button/Images/Button/NewVersionBtn_mouseDown.png);"
    "color:white;}"
    "QPushButton:disabled{border-image:url(:/CorvaGUIToolkit/Button/Images/Button/NewVersionBtn_disabled.png);"
    "color:white;}";

QString AboutDialogPadded(const QString& text)
{
    return QStringLiteral("  ") + text + QStringLiteral("  ");
}

}  // namespace

CAboutDialog::CAboutDialog(QWidget* parent) : CBaseDialog(parent), m_pUi(std::make_unique<Ui::AboutDialogClass>())
{
    InitAboutDialogResources();
    m_bLogSwitch = true;
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(tr("About"));
    SetCloseBtnVisible(true);
    ShowNewVersion();
    m_pUi->m_pVersionBtn->setStyleSheet(QLatin1String(kAboutDialogVersionButtonStyle));
    m_pUi->m_pHomePageContent->installEventFilter(this);
    m_pUi->m_pEmailContent->installEventFilter(this);
    SetVersionType(CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::Instance()->GetVersionType(),
                   CClientPropertyMgr::Instance()->GetCurrentLanguage());
    connect(m_pUi->m_pOkBtn, &QPushButton::clicked, this, &CAboutDialog::accept);
    connect(m_pUi->m_pVersionBtn, &QPushButton::clicked, this, &CAboutDialog::OnVersionClicked);
    connect(m_pUi->m_pLogoLabel, &CorvaGUIToolkit::CLabel::SignalDoubleClicked, this,
            &CAboutDialog::OnDoubleClickedAboutLogo);
    m_pUi->m_pNameLabel->setText(GetAppName());

    int year = 0;
    QString date;
    GetCompileDate(year, date);
    m_pUi->m_pRightsLabel->setText(tr("Copyright (C) %1 Corvane. All rights reserved.").arg(year));
    SetVersionText(*m_pUi->m_pLabelVersion, QStringLiteral(CORVANE_VERSION " build") + date);
    ApplyBranding();
    m_pUi->m_pManageDeviceLabel->hide();
    m_pUi->m_pManageDeviceNumLabel->hide();
    m_pUi->m_pVersionBtn->hide();
}

CAboutDialog::~CAboutDialog() = default;

void CAboutDialog::ShowNewVersion()
{
    QString version;
    QString packageUrl;
    CorvaGUIToolkit::CUiSingleton<corvane::ClientUpdateManager>::Instance()->GetNewVersionInfo(version, packageUrl);
    const bool offered = !version.isEmpty() && !packageUrl.isEmpty();
    m_pUi->m_pVersionBtn->setText(AboutDialogPadded(offered ? tr("New Version") : tr("Already the latest version")));
    m_pUi->m_pVersionBtn->setEnabled(offered);
}

// An installation's own logo and version text replace the built-in ones.
void CAboutDialog::ApplyBranding()
{
    const auto* branding = CorvaGUIToolkit::CUiSingleton<Dataloom::CCustomConfigMgr>::Instance();
    const QVariant logo = branding->GetCustomValue(Dataloom::CCustomConfigMgr::AboutLogo);
    if (!logo.isNull()) {
        const QPixmap picture =
            QPixmap::fromImage(Foundry::OutsidePicture::Decode(logo.toByteArray(), kAboutDialogLogger));
        if (picture.isNull())
            FOUNDRY_LOG_ERROR(kAboutDialogLogger, "The branded about logo is no picture; the label stays empty.");
        m_pUi->m_pLogoLabel->setPixmap(picture);
    }
    const QVariant version = branding->GetCustomValue(Dataloom::CCustomConfigMgr::VersionText);
    if (!version.isNull())
        SetVersionText(*m_pUi->m_pLabelVersion,
                       CorvaGUIToolkit::ConvertToUnicode(version.toByteArray().toStdString()));
}

void CAboutDialog::SetVersionType(int versionType, tagTranslationLanguage::LanguageType language)
{
    const bool branded = versionType == 1;
    const bool chinese = language == tagTranslationLanguage::Chinese;
    const bool telephoneAndMail = !branded && chinese;
    for (QWidget* row : {m_pUi->m_pTelLabel, m_pUi->m_pTelContent, m_pUi->m_pEmailLabel, m_pUi->m_pEmailContent})
        row->setVisible(telephoneAndMail);
    for (QWidget* row : {m_pUi->m_pHomePageLabel, m_pUi->m_pHomePageContent, m_pUi->m_pRightsLabel})
        row->setVisible(!branded);
    setFixedSize(520, branded ? 200 : chinese ? 280 : 220);
    m_pUi->m_pNameLabel->setText(GetWindowTitle());
}

void CAboutDialog::GetCompileDate(int& year, QString& date) const
{
    ParseCompileDate(QStringLiteral(__DATE__), year, date);
}

void CAboutDialog::ParseCompileDate(const QString& buildDate, int& year, QString& date)
{
    // The same "yyyyMMdd" the update check sends as the build date.
    date = QString::fromStdString(corvane::ClientUpdateManager::CompileDateOf(buildDate.toStdString()));
    year = date.left(4).toInt();
}

bool CAboutDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return CBaseDialog::eventFilter(watched, event);
    QLabel* link = nullptr;
    QUrl url;
    if (watched == m_pUi->m_pEmailContent) {
        link = m_pUi->m_pEmailContent;
        url = QUrl(QStringLiteral("mailto:") + QLatin1String(kAboutDialogMailAddress));
    } else if (watched == m_pUi->m_pHomePageContent) {
        link = m_pUi->m_pHomePageContent;
        url = QUrl(QLatin1String(kAboutDialogHomePage));
    } else {
        return CBaseDialog::eventFilter(watched, event);
    }
    QDesktopServices::openUrl(url);
    link->clearFocus();
    return true;
}

void CAboutDialog::OnVersionClicked()
{
    QString version;
    QString packageUrl;
    CorvaGUIToolkit::CUiSingleton<corvane::ClientUpdateManager>::Instance()->GetNewVersionInfo(version, packageUrl);
    corvane::PromptUpdateDlg prompt(version, packageUrl, this);
    prompt.exec();
}

// A hidden switch for the support staff: the device libraries' own log files,
// off or in full detail. Said in the client's log, as it changes what lands on
// the disk.
void CAboutDialog::OnDoubleClickedAboutLogo()
{
    m_bLogSwitch = !m_bLogSwitch;
    const std::string sdkFolder =
        CorvaGUIToolkit::ConvertFromUnicode(CorvaGUIToolkit::GetTargetPath() + QStringLiteral("log/nuvexsdk/"));
    const std::string utilsFolder =
        CorvaGUIToolkit::ConvertFromUnicode(CorvaGUIToolkit::GetTargetPath() + QStringLiteral("log/nuvexutils/"));
    const int level = m_bLogSwitch ? kAboutDialogLogFull : kAboutDialogLogOff;
    NVX_SetLogToFile(level, sdkFolder.c_str(), true);
    NUtils_SetLogToFile(level, utilsFolder.c_str(), true);
    FOUNDRY_LOG_INFO(kAboutDialogLogger, "The device libraries' log files were switched %s (level %d) from the about box.",
                     m_bLogSwitch ? "on" : "off", level);
}

}  // namespace Corvane
