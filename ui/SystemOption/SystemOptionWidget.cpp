#include "ui/SystemOption/SystemOptionWidget.h"

#include <algorithm>
#include <exception>

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QSound>

#include "CorvaGUIToolkit/GUIToolkEvent.h"
#include "CorvaGUIToolkit/IntValidator.h"
#include "CorvaGUIToolkit/TargetPath.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "Dataloom/ClientConfigManager.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Singleton.h"
#include "libFoundry/Log.h"
#include "logical/System/EmailConfig.h"
#include "logical/System/KeyMapConfig.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/ToolbarConfig.h"
#include "logical/System/SystemManager.h"
#include "ui/Public/ClientObjects.h"
#include "ui/SystemOption/SystemOptionResources.h"
#include "ui/SystemOption/SystemOptionWidget/AlarmSoundWidget.h"
#include "ui/SystemOption/SystemOptionWidget/SysOptAlarmSound.h"
#include "ui/SystemOption/SystemOptionWidget/SysOptFileSettings.h"
#include "ui/SystemOption/SystemOptionWidget/SysOptKeyboardJoystick.h"
#include "ui/SystemOption/SystemOptionWidget/SysOptPreviewSettings.h"
#include "ui/SystemOption/SystemOptionWidget/SysOptSysInfo.h"
#include "SystemOption/SystemOptionWidget/ui_SysOptWidget.h"

namespace {

constexpr int kOptionsSavedLog = 1800;  // "Local Param Config"
const char* const kIconDir = ":/Corvane/LocalConfig/Images/LocalConfig/";
const char* const kSaveQuestion = QT_TRANSLATE_NOOP("CSystemOptionWidget", "Do you want to save the modified system settings?");

// A page header: one or two lines of the client's green rich text.
QString HeaderText(const QString& line1, const QString& line2)
{
    const QString span =
        QStringLiteral("<span style=\" font-family:'Arial'; font-size:13pt; font-weight:400; color:#467735;\">%1</span>");
    QString body = QStringLiteral("<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px;"
                                  " -qt-block-indent:0; text-indent:0px;\">%1</p>\n")
                       .arg(span.arg(line2.isEmpty() ? line1 : line1 + QStringLiteral(" ")));
    if (!line2.isEmpty())
        body += QStringLiteral("<p style=\" margin-top:6px; margin-bottom:6px; margin-left:0px; margin-right:0px;"
                               " -qt-block-indent:0; text-indent:0px;\">%1</p>\n")
                    .arg(span.arg(line2));
    return QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "
                          "\"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
                          "<html><head><meta name=\"qrichtext\" content=\"1\" /></head>"
                          "<body style=\" font-family:'Arial'; font-size:9pt; font-weight:400; font-style:normal;\">\n"
                          "%1</body></html>")
        .arg(body);
}

corvane::CSystemManager* SystemManager()
{
    return Foundry::CSingleton<corvane::CSystemManager>::Instance();
}

// Every option of the client back to its default, in the order the stores depend on.
void DefaultAllConfigs(const corvane::CSystemManager& manager)
{
    manager.GetSystemConfig()->Default();
    if (corvane::CEmailConfig* email = manager.GetEmailConfig())
        email->Default();
    if (corvane::CKeyboardConfig* keyboard = manager.GetKeyboardConfig())
        keyboard->Default();
    if (corvane::CJoystickConfig* joystick = manager.GetJoystickConfig())
        joystick->Default();
    if (corvane::CUSBKeyboardConfig* usbKeyboard = manager.GetUSBKeyboardConfig())
        usbKeyboard->Default();
    if (corvane::CToolbarConfig* toolbar = manager.GetToolbarConfig())
        toolbar->Default();
}

void WriteLocalParamLog()
{
    if (CPublicClientController* controller = Corvane::PublicController())
        controller->WriteOtherLog(kOptionsSavedLog);
}

}  // namespace

CSystemOptionWidget::CSystemOptionWidget(QWidget* parent, SystemOptionType::Type mode)
    : CorvaGUIToolkit::CBaseDialog(parent), m_ui(std::make_unique<Ui::CSysOptWidget>()), m_eType(mode)
{
    InitSystemOptionResources();
    m_ui->setupUi(GetSetUpUiWidget());
    SetCloseBtnVisible(true);
    SetTitle(tr("System Option"));

    const CPublicClientController* controller = Corvane::PublicController();
    m_bWritePermission =
        controller && controller->CheckOtherOperRight(UserPermission::LocalParamConfig, this, Dataloom::NoPrivilegeNotice);
    m_ui->m_pSaveBtn->setEnabled(m_bWritePermission);
    m_ui->m_pDefaultBtn->setEnabled(m_bWritePermission);
    m_ui->m_pEdtWebServerPort->setValidator(new CorvaGUIToolkit::CIntValidator(1, 65535, m_ui->m_pEdtWebServerPort));

    connect(m_ui->m_pListWidget, &QListWidget::currentRowChanged, this, &CSystemOptionWidget::OnClickSytemOption);
    connect(m_ui->m_pChkAutoSyncTime, &QCheckBox::clicked, this, &CSystemOptionWidget::OnChkAutoSyncTime);
    connect(m_ui->m_pDefaultBtn, &QPushButton::clicked, this, &CSystemOptionWidget::OnDefault);
    connect(m_ui->m_pSaveBtn, &QPushButton::clicked, this, &CSystemOptionWidget::OnSave);
    connect(m_ui->m_pSoundTableView, &CAlarmSoundWidget::SignalPlayAlarmSound, this,
            &CSystemOptionWidget::OnAlarmSoundPlay);
    GetCloseBtn()->disconnect(this);
    connect(GetCloseBtn(), &QPushButton::clicked, this, &CSystemOptionWidget::OnClose);
    setFixedSize(800, 725);

    LoadSystemCfg();
    // The pages absent here take no row: the mode selects its page's row, or none.
    const auto page = std::find(m_vecPageTypes.begin(), m_vecPageTypes.end(), mode);
    if (page != m_vecPageTypes.end())
        m_ui->m_pListWidget->setCurrentRow(static_cast<int>(page - m_vecPageTypes.begin()));
    m_ui->m_pListWidget->viewport()->installEventFilter(this);

    SetPageHeaders();
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             m_ui->m_pChkEnableToolbar, m_ui->m_pChkEnableKeyAndJoy, m_ui->lableRegistrationPort, m_ui->m_pLineEditRegistrationPort,
             m_ui->lableAlarmPort, m_ui->m_pLineEditAlarmPort, m_ui->m_pLabelNginxPort, m_ui->m_pLineEditNginxPort})
        hidden->hide();
    qApp->installEventFilter(this);
}

CSystemOptionWidget::~CSystemOptionWidget() = default;

void CSystemOptionWidget::LoadSystemCfg()
{
    m_ui->m_pListWidget->clear();
    m_vecSysOpt.clear();
    m_vecPageTypes.clear();
    m_ui->m_pStackedWidget->removeWidget(m_ui->pageSystem);
    using Make = std::unique_ptr<Corvane::CBaseSysOpt> (*)(Ui::CSysOptWidget&, QWidget*, int);
    const struct
    {
        SystemOptionType::Type type;
        const char* text;
        const char* icon;
        Make make;
    } pages[] = {
        {SystemOptionType::General, QT_TR_NOOP("General"), "General.png",
         [](Ui::CSysOptWidget& ui, QWidget* parent, int login) -> std::unique_ptr<Corvane::CBaseSysOpt> {
             return std::make_unique<Corvane::CSysOptSysInfo>(ui, parent, login);
         }},
        {SystemOptionType::PreviewAndPlayback, QT_TR_NOOP("Preview and Playback"), "Preview.png",
         [](Ui::CSysOptWidget& ui, QWidget* parent, int login) -> std::unique_ptr<Corvane::CBaseSysOpt> {
             return std::make_unique<Corvane::CSysOptPreviewSettings>(ui, parent, login);
         }},
        {SystemOptionType::File, QT_TR_NOOP("File"), "File.png",
         [](Ui::CSysOptWidget& ui, QWidget* parent, int login) -> std::unique_ptr<Corvane::CBaseSysOpt> {
             return std::make_unique<Corvane::CSysOptFileSettings>(ui, parent, login);
         }},
        {SystemOptionType::KeyboardAndJoystick, QT_TR_NOOP("Keyboard And Joystick"), "Keyboard.png",
         [](Ui::CSysOptWidget& ui, QWidget* parent, int login) -> std::unique_ptr<Corvane::CBaseSysOpt> {
             return std::make_unique<Corvane::CSysOptKeyboardJoystick>(ui, parent, login);
         }},
        {SystemOptionType::AlarmSound, QT_TR_NOOP("Alarm Sound"), "AlarmSound.png",
         [](Ui::CSysOptWidget& ui, QWidget* parent, int login) -> std::unique_ptr<Corvane::CBaseSysOpt> {
             return std::make_unique<Corvane::CSysOptAlarmSound>(ui, parent, login);
         }},
    };
    // A device's network page is not one of the client's own.
    m_ui->m_pStackedWidget->removeWidget(m_ui->pageNwkSet);
    const bool keyboardPage = Corvane::ClientConfig() && Corvane::ClientConfig()->IsEnableNetandJoystickCheck();
    if (!keyboardPage)
        m_ui->m_pStackedWidget->removeWidget(m_ui->pageKey);
    for (const auto& page : pages) {
        if (page.type == SystemOptionType::KeyboardAndJoystick && !keyboardPage)
            continue;
        m_vecSysOpt.push_back(page.make(*m_ui, this, m_lLoginID));
        m_vecPageTypes.push_back(page.type);
        auto* item = new QListWidgetItem(QIcon(QString::fromLatin1(kIconDir) + QString::fromLatin1(page.icon)),
                                         tr(page.text), m_ui->m_pListWidget);
        item->setToolTip(item->text());
    }
}

void CSystemOptionWidget::SetPageHeaders()
{
    m_ui->m_pGeneralInfoLabel->setText(
        HeaderText(tr("Configure general settings of Corvane"), tr("(Log expired time, Alarm Window, etc.).")));
    m_ui->m_pPreviewInfoLabel->setText(
        HeaderText(tr("Configure Preview and Playback settings of Corvane"),
                   tr("(Capture mode, download files, search record, etc.).")));
    m_ui->m_pFileInfoLabel->setText(HeaderText(tr("Configure the saving path for record files, captured images,"),
                                               tr("remote configuration files, etc.")));
    m_ui->m_pKeyBoardLbl->setText(
        HeaderText(tr("Configure keyboard COM joystick,"), tr("keyboard and USB joystick shortcuts, etc.")));
    m_ui->m_pKeyboardJoystickLbl->setText(tr("Keyboard And USB Joystick Settings") + QStringLiteral(":"));
    m_ui->m_pTableView->setFocusPolicy(Qt::NoFocus);
    m_ui->m_pAlarmSoundInfoLabel->setText(HeaderText(tr("Configure alarm sound for motion detection, video abnormal,"),
                                                     tr("alarm input and device abnormal, etc.")));
    m_ui->m_pServerAuthLabel->setText(HeaderText(tr("Configure Server Component Authentication Certification"),
                                                 tr("(Export or Import the certification).")));
    for (QLabel* header : {m_ui->m_pKeyBoardLbl, m_ui->m_pAlarmSoundInfoLabel, m_ui->m_pServerAuthLabel})
        header->setStyleSheet(QStringLiteral("QLabel{border-width:4px; border-radius:4px; padding:4px;}"));
    for (QLabel* header : {m_ui->m_pGeneralInfoLabel, m_ui->m_pPreviewInfoLabel, m_ui->m_pFileInfoLabel})
        header->setStyleSheet(QStringLiteral("QLabel{border-width:4px; border-radius:4px; padding:4px;}"));
}

Corvane::CBaseSysOpt* CSystemOptionWidget::CurrentPage() const
{
    const int index = m_ui->m_pStackedWidget->currentIndex();
    return index >= 0 && index < static_cast<int>(m_vecSysOpt.size()) ? m_vecSysOpt[index].get() : nullptr;
}

void CSystemOptionWidget::OnClickSytemOption(int iIndex)
{
    if (iIndex < 0 || iIndex >= static_cast<int>(m_vecSysOpt.size()))
        return;
    m_ui->m_pStackedWidget->setCurrentIndex(iIndex);
    Corvane::CBaseSysOpt* page = m_vecSysOpt[iIndex].get();
    if (page->m_bLoaded || page->Load())
        return;
    Dataloom::CInformationMgr().ShowInfoAtRightBottomANDAddEvent(
        tr("Failed to Load %1.").arg(m_ui->m_pListWidget->item(iIndex)->text()), this);
}

QString CSystemOptionWidget::SavedPrompt(const Corvane::CBaseSysOpt::SavedResult& result) const
{
    const QString changed = tr("has changed");
    const QString afterRestart = tr("it will take effect after restart client.");
    QString webPortLabel = m_ui->LabelWebport->text();
    webPortLabel.chop(1);
    const struct
    {
        bool set;
        QString text;
    } notes[] = {
        {result.bRestartNeeded, tr("Vedio saving path has changed, it will take effect after restart client.")},
        {result.bReconnectNeeded, tr("It will take effect after reconnecting.")},
        {result.bVCAPlaybackChanged, m_ui->m_pChkOnlyPlayVCA->text() + changed + QStringLiteral(",") +
                                         tr("It will take effect after research VCA record.")},
        {result.bSearchFileCameraModeChanged,
         tr("Search File Camera Mode has changed") + tr("It will take effect after research record.")},
        {result.bStreamOffsetChanged,
         tr("Event Playback Stream Offset has changed") + tr("It will take effect after research Event record.")},
        {result.bPlayPerformanceChanged, tr("The play performance modified, please replay the videos.")},
        {result.bNetworkPerformanceChanged, tr("The network performance modified, please re-preview.")},
        {result.bWebServerPortChanged, webPortLabel + changed + QStringLiteral(",") + afterRestart},
        {result.bWebServerEnableChanged, tr("Enable Web Server") + changed + QStringLiteral(",") + afterRestart},
        {result.bTethraPortChanged, tr("Tethra Port has changed") + QStringLiteral(", ") + afterRestart},
        {result.bNginxPortChanged, tr("Web Server Port has changed") + QStringLiteral(", ") + afterRestart},
    };
    QString prompt = tr("Save successful.");
    for (const auto& note : notes) {
        if (note.set)
            prompt += note.text;
    }
    return prompt;
}

void CSystemOptionWidget::SaveAndPrompt(Corvane::CBaseSysOpt* page)
{
    Corvane::CBaseSysOpt::SavedResult result;
    try {
        page->Save(result);
        // Only a save that wrote the options is a change of the local parameters.
        if (result.iResult == 1)
            WriteLocalParamLog();
    } catch (const std::exception&) {
        FOUNDRY_LOG_ERROR("kelm", "dbError: local param saving failed.");
        return;
    }
    if (result.iResult == -1) {
        Dataloom::CInformationMgr().ShowInfoAtRightBottomANDAddEvent(tr("Save failed.") + page->m_strErrorInfo, this);
        return;
    }
    if (result.iResult != 1)
        return;
    Dataloom::CInformationMgr().ShowInformationAtScreenRightBottom(SavedPrompt(result), this, false, false, false);
    if (result.bDisplayScaleChanged)
        emit SignalDisplayScaleChanged();
}

void CSystemOptionWidget::OnSave()
{
    if (Corvane::CBaseSysOpt* page = CurrentPage(); page && page->CheckInputValid())
        SaveAndPrompt(page);
}

bool CSystemOptionWidget::OfferToSave(Corvane::CBaseSysOpt* page)
{
    if (CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Information"), tr(kSaveQuestion), this) != 1) {
        page->Load();
        return true;
    }
    if (!page->CheckInputValid())
        return false;
    SaveAndPrompt(page);
    return true;
}

void CSystemOptionWidget::OnClose()
{
    Corvane::CBaseSysOpt* page = CurrentPage();
    if (!page || !page->IsChanged() || OfferToSave(page))
        close();
}

void CSystemOptionWidget::OnDefault()
{
    if (CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Information"),
                                                       tr("Do you want to recover default system settings?"), this) != 1)
        return;
    try {
        corvane::CSystemConfig* config = SystemManager()->GetSystemConfig();
        if (!config)
            return;
        const std::string videoPath = config->GetVideoSavedPath();
        DefaultAllConfigs(*SystemManager());
        Corvane::ClientConfig()->SaveConfigXml(
            Dataloom::CClientConfigManager::WebServerPort, QStringLiteral("80"), false);
        for (const auto& page : m_vecSysOpt)
            page->Load();
        if (config->GetVideoSavedPath() != videoPath)
            CorvaGUIToolkit::CWarningDlg::ShowMessageInfo(
                tr("Information"), tr("Vedio saving path has changed, it will take effect after restart client."), this);
        WriteLocalParamLog();
    } catch (const std::exception&) {
        FOUNDRY_LOG_ERROR("kelm", "dbError: local param saving failed.");
    }
}

void CSystemOptionWidget::OnChkAutoSyncTime()
{
    m_ui->m_pEditSyncTime->setEnabled(m_ui->m_pChkAutoSyncTime->isChecked());
}

bool CSystemOptionWidget::LeavePage(QEvent* event)
{
    const QListWidgetItem* item =
        m_ui->m_pListWidget->itemAt(static_cast<QMouseEvent*>(event)->pos());
    if (!item)
        return true;
    if (m_ui->m_pListWidget->row(item) == m_ui->m_pStackedWidget->currentIndex())
        return false;
    Corvane::CBaseSysOpt* page = CurrentPage();
    return page && page->IsChanged() && !OfferToSave(page);
}

bool CSystemOptionWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->m_pListWidget->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            return LeavePage(event);
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            return true;
        default:
            break;
        }
    }
    if (event->type() == CorvaGUIToolkit::CGUIToolkEvent::kType) {
        if (const auto* state = dynamic_cast<const CorvaGUIToolkit::CGUIToolkEvent*>(event)) {
            if (state->GetValue() == 1 || state->GetValue() == 0)
                m_ui->m_pChkPromoteRisk->setChecked(state->GetValue() == 0);
        }
        return false;
    }
    return CorvaGUIToolkit::CBaseDialog::eventFilter(watched, event);
}

void CSystemOptionWidget::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        return;
    default:
        CorvaGUIToolkit::CBaseDialog::keyPressEvent(event);
    }
}

void CSystemOptionWidget::OnAlarmSoundPlay(const QString& strSound)
{
    if (strSound.isEmpty())
        return;
    const QString file = CorvaGUIToolkit::GetTargetPathFile(strSound);
    if (QFileInfo::exists(file))
        PlaySound(file);
    else
        Dataloom::CInformationMgr().ShowInfoAtRightBottomANDAddEvent(
            tr("Local Parameters Settings") + QStringLiteral(" ") + tr("File does not exist."), this);
}

void CSystemOptionWidget::PlaySound(const QString& path)
{
    StopSound();
    StartSound(path);
}

void CSystemOptionWidget::StartSound(const QString& path)
{
    m_pSound = std::make_unique<QSound>(path);
    m_pSound->play();
}

void CSystemOptionWidget::StopSound()
{
    if (m_pSound)
        m_pSound->stop();
    m_pSound.reset();
}

void CSystemOptionWidget::closeEvent(QCloseEvent* event)
{
    StopSound();
    QDialog::closeEvent(event);
}
