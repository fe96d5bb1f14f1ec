#include "ui/SystemOption/SystemOptionWidget.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include <QApplication>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QtConcurrent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QStackedWidget>

#include "CorvaGUIToolkit/ChaseDialog.h"
#include "CorvaGUIToolkit/GUIToolkEvent.h"
#include "CorvaGUIToolkit/IntValidator.h"
#include "CorvaGUIToolkit/RegExpValidator.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/TargetPath.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "Dataloom/ClientConfigManager.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "NuvexUtils/NuvexSmtpClient.h"
#include "libFoundry/Error.h"
#include "libFoundry/Singleton.h"
#include "libFoundry/Log.h"
#include "logical/System/EmailConfig.h"
#include "logical/System/KeyMapConfig.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/ToolbarConfig.h"
#include "logical/System/SystemManager.h"
#include "logical/PublicInterface/IClientAppPluginAPI.h"
#include "ui/MainWindow/AppPluginList.h"
#include "ui/Public/ClientObjects.h"
#include "ui/Public/WaitAnimation.h"
#include "ui/SystemOption/SystemOptionResources.h"
#include "ui/SystemOption/SystemOptionWidget/AlarmSoundWidget.h"
#include "ui/SystemOption/SystemOptionWidget/SysOptAccessControlSettings.h"
#include "ui/SystemOption/SystemOptionWidget/SysOptAlarmSound.h"
#include "ui/SystemOption/SystemOptionWidget/SysOptEmailSettings.h"
#include "ui/SystemOption/SystemOptionWidget/SysOptFileSettings.h"
#include "ui/SystemOption/SystemOptionWidget/SysOptImage.h"
#include "ui/SystemOption/SystemOptionWidget/SysOptKeyboardJoystick.h"
#include "ui/SystemOption/SystemOptionWidget/SysOptPreviewSettings.h"
#include "ui/SystemOption/SystemOptionWidget/SysOptSysInfo.h"
#include "ui/SystemOption/SystemOptionWidget/SysOptToolbarSettings.h"
#include "ui/SystemOption/SystemOptionWidget/SysOptVideoIntercomSettings.h"
#include "SystemOption/SystemOptionWidget/ui_SysOptWidget.h"

namespace {

constexpr int kOptionsSavedLog = 1800;  // "Local Param Config"
const char* const kIconDir = ":/Corvane/LocalConfig/Images/LocalConfig/";
const char* const kSaveQuestion = QT_TRANSLATE_NOOP("CSystemOptionWidget", "Do you want to save the modified system settings?");

// A page header: one or two lines of the client's green rich text.
QString HeaderText(const QString& line1, const QString& line2, double pointSize)
{
    const QString span = QStringLiteral("<span style=\" font-family:'Arial'; font-size:%1pt; font-weight:400; "
                                        "color:#467735;\">%2</span>")
                             .arg(pointSize);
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

// The headers' fixed sizes were drawn for Arial at 13 points; where the
// installed font is wider a line would break or be cut, so the header takes
// the largest half point below at which each line stands whole.
constexpr double kHeaderPointSize = 13;
constexpr double kLeastHeaderPointSize = 10;

double HeaderPointSize(const QLabel& label, const QString& line1, const QString& line2)
{
    QFont font = label.font();
    font.setFamily(QStringLiteral("Arial"));
    const int room = label.contentsRect().width();
    double size = kHeaderPointSize;
    for (; size > kLeastHeaderPointSize; size -= 0.5) {
        font.setPointSizeF(size);
        const QFontMetrics metrics(font);
        if (metrics.horizontalAdvance(line1) <= room && metrics.horizontalAdvance(line2) <= room)
            break;
    }
    return size;
}

void SetHeader(QLabel& label, const QString& line1, const QString& line2 = QString())
{
    label.setStyleSheet(QStringLiteral("QLabel{border-width:4px; border-radius:4px; padding:4px;}"));
    label.ensurePolished();
    label.setText(HeaderText(line1, line2, HeaderPointSize(label, line1, line2)));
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

// The access pages come with the access-control application plug-in.
bool HasAccessPlugin()
{
    for (const Corvane::AppPluginEntry& entry : Corvane::CAppPluginList::GetAppPlugins()) {
        if (entry.plugin && entry.plugin->GetPluginID() == "PortalisPlugin")
            return true;
    }
    return false;
}

bool Always()
{
    return true;
}

// Keyboards and joysticks are set up only where the client checks for them.
bool HasKeyboardPage()
{
    return Corvane::ClientConfig() && Corvane::ClientConfig()->IsEnableNetandJoystickCheck();
}

template <typename Page>
std::unique_ptr<Corvane::CBaseSysOpt> MakePage(Ui::CSysOptWidget& ui, QWidget* parent, int login)
{
    return std::make_unique<Page>(ui, parent, login);
}

// A text into a zero-filled field of the SMTP record, never past it: one byte stays the end.
template <std::size_t N>
void CopyField(char (&field)[N], const std::string& text)
{
    text.copy(field, N - 1);
}

constexpr std::int32_t kSmtpErrorModule = Foundry::Error::kSourceNuvexUtils;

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
    m_ui->m_pSslCbox->hide();
    SetEmailValidators();
    if (!m_ui->label_10->text().endsWith(QLatin1Char(':')))
        m_ui->label_10->setText(m_ui->label_10->text() + QLatin1Char(':'));

    // The list is as narrow as the form makes it: a long page name takes two lines.
    m_ui->m_pListWidget->setWordWrap(true);
    connect(m_ui->m_pListWidget, &QListWidget::currentRowChanged, this, &CSystemOptionWidget::OnClickSytemOption);
    connect(m_ui->m_pbtnCallRing, &QPushButton::clicked, this, &CSystemOptionWidget::OnBtnCallRingClicked);
    connect(m_ui->pTestEmailBtn, &QPushButton::clicked, this, &CSystemOptionWidget::OnBtnTestEmailClicked);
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
             m_ui->m_pChkEnableToolbar, m_ui->m_pCheckTemperatureInfor, m_ui->m_pChkEnableKeyAndJoy,
             m_ui->lableRegistrationPort, m_ui->m_pLineEditRegistrationPort, m_ui->lableAlarmPort,
             m_ui->m_pLineEditAlarmPort, m_ui->m_pLabelNginxPort, m_ui->m_pLineEditNginxPort})
        hidden->hide();
    qApp->installEventFilter(this);
}

CSystemOptionWidget::~CSystemOptionWidget() = default;

void CSystemOptionWidget::SetEmailValidators()
{
    using CorvaGUIToolkit::CRegExpValidator;
    const Ui::CSysOptWidget& ui = *m_ui;
    using Fields = std::initializer_list<QLineEdit*>;
    for (QLineEdit* field : Fields{ui.m_pEditSmtpServer, ui.m_pEditUserName, ui.m_pEditPassword})
        field->setValidator(new CRegExpValidator(32, field));
    for (QLineEdit* field : Fields{ui.m_pEditEmailFrom, ui.m_pEditEmailTo1, ui.m_pEditEmailTo2, ui.m_pEditEmailTo3})
        field->setValidator(new CRegExpValidator(CRegExpValidator::kEmailAddress, field));
    for (QLineEdit* field : Fields{ui.m_pEditSmtpPort, ui.m_pEdtWebServerPort})
        field->setValidator(new CorvaGUIToolkit::CIntValidator(1, 65535, field));
}

void CSystemOptionWidget::LoadSystemCfg()
{
    m_ui->m_pListWidget->clear();
    m_vecSysOpt.clear();
    m_vecPageTypes.clear();
    m_ui->m_pStackedWidget->removeWidget(m_ui->pageSystem);
    using Make = std::unique_ptr<Corvane::CBaseSysOpt> (*)(Ui::CSysOptWidget&, QWidget*, int);
    // The pages in list order; a page whose condition fails has no row and leaves the stack.
    const struct
    {
        SystemOptionType::Type type;
        const char* text;
        const char* icon;
        QWidget* Ui::CSysOptWidget::*stackPage;
        bool (*present)();
        Make make;
    } pages[] = {
        {SystemOptionType::General, QT_TR_NOOP("General"), "General.png", &Ui::CSysOptWidget::pageGeneral, &Always,
         &MakePage<Corvane::CSysOptSysInfo>},
        {SystemOptionType::PreviewAndPlayback, QT_TR_NOOP("Preview and Playback"), "Preview.png",
         &Ui::CSysOptWidget::pagePreview, &Always, &MakePage<Corvane::CSysOptPreviewSettings>},
        {SystemOptionType::Image, QT_TR_NOOP("Image"), "Image.png", &Ui::CSysOptWidget::pageImage, &Always,
         &MakePage<Corvane::CSysOptImage>},
        {SystemOptionType::File, QT_TR_NOOP("File"), "File.png", &Ui::CSysOptWidget::pageFile, &Always,
         &MakePage<Corvane::CSysOptFileSettings>},
        {SystemOptionType::Toolbar, QT_TR_NOOP("Toolbar"), "Toolbar.png", &Ui::CSysOptWidget::pageToolbar, &Always,
         &MakePage<Corvane::CSysOptToolbarSettings>},
        {SystemOptionType::KeyboardAndJoystick, QT_TR_NOOP("Keyboard And Joystick"), "Keyboard.png",
         &Ui::CSysOptWidget::pageKey, &HasKeyboardPage, &MakePage<Corvane::CSysOptKeyboardJoystick>},
        {SystemOptionType::AlarmSound, QT_TR_NOOP("Alarm Sound"), "AlarmSound.png", &Ui::CSysOptWidget::pageAlarm,
         &Always, &MakePage<Corvane::CSysOptAlarmSound>},
        {SystemOptionType::Email, QT_TR_NOOP("Email"), "Email.png", &Ui::CSysOptWidget::pageEmail, &Always,
         &MakePage<Corvane::CSysOptEmailSettings>},
        {SystemOptionType::VideoIntercom, QT_TR_NOOP("VideoIntercom"), "Intercom.png", &Ui::CSysOptWidget::pageIntercom,
         &HasAccessPlugin, &MakePage<Corvane::CSysOptVideoIntercomSettings>},
        {SystemOptionType::AccessControl, QT_TR_NOOP("AccessControl"), "AccessControl.png",
         &Ui::CSysOptWidget::pageAccessControl, &HasAccessPlugin, &MakePage<Corvane::CSysOptAccessControlSettings>},
    };
    QStackedWidget* stack = m_ui->m_pStackedWidget;
    for (const auto& page : pages) {
        QWidget* stackPage = (*m_ui).*page.stackPage;
        stack->removeWidget(stackPage);
        if (!page.present())
            continue;
        // List row, stack index and page index stay the same page.
        stack->insertWidget(static_cast<int>(m_vecSysOpt.size()), stackPage);
        m_vecSysOpt.push_back(page.make(*m_ui, this, m_lLoginID));
        m_vecPageTypes.push_back(page.type);
        auto* item = new QListWidgetItem(QIcon(QString::fromLatin1(kIconDir) + QString::fromLatin1(page.icon)),
                                         tr(page.text), m_ui->m_pListWidget);
        item->setToolTip(item->text());
    }
    // The device pages of the form (network, system parameters, server
    // authentication) are shown by the device settings window, not here.
    while (stack->count() > static_cast<int>(m_vecSysOpt.size()))
        stack->removeWidget(stack->widget(stack->count() - 1));
}

void CSystemOptionWidget::SetPageHeaders()
{
    Ui::CSysOptWidget& ui = *m_ui;
    SetHeader(*ui.m_pGeneralInfoLabel, tr("Configure general settings of Corvane"),
              tr("(Log expired time, Alarm Window, etc.)."));
    SetHeader(*ui.m_pPreviewInfoLabel, tr("Configure Preview and Playback settings of Corvane"),
              tr("(Capture mode, download files, search record, etc.)."));
    SetHeader(*ui.m_pImageInfoLabel, tr("Configure image settings of Corvane"),
              tr("(display scale, play performance, etc.)."));
    SetHeader(*ui.m_pFileInfoLabel, tr("Configure the saving path for record files, captured images,"),
              tr("remote configuration files, etc."));
    SetHeader(*ui.m_pToolbarInfoLabel, tr("Configuration Preview and Playback toolbar settings of Corvane"),
              tr("(Show order, search state, etc.)."));
    SetHeader(*ui.m_pEmailInfoLabel, tr("Configure Email sending/receiving parameters."));
    SetHeader(*ui.m_plabelVideoIntercom, tr("Configure VideoIntercom parameters."));
    SetHeader(*ui.m_pAccessControlLabel, tr("Configure AccessControl parameters."));
    SetHeader(*ui.m_pKeyBoardLbl, tr("Configure keyboard COM joystick,"),
              tr("keyboard and USB joystick shortcuts, etc."));
    ui.m_pKeyboardJoystickLbl->setText(tr("Keyboard And USB Joystick Settings") + QStringLiteral(":"));
    ui.m_pTableView->setFocusPolicy(Qt::NoFocus);
    SetHeader(*ui.m_pAlarmSoundInfoLabel, tr("Configure alarm sound for motion detection, video abnormal,"),
              tr("alarm input and device abnormal, etc."));
    SetHeader(*ui.m_pServerAuthLabel, tr("Configure Server Component Authentication Certification"),
              tr("(Export or Import the certification)."));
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
        // The attempt is logged whatever it wrote; the prompt below tells the result.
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

bool CSystemOptionWidget::CheckPage(const Corvane::CBaseSysOpt& page)
{
    if (page.CheckInputValid())
        return true;
    // The other pages tell their own refusals at the field.
    if (dynamic_cast<const Corvane::CSysOptAlarmSound*>(&page))
        Dataloom::CInformationMgr().ShowInfoAtRightBottomANDAddEvent(
            tr("Save failed.") + tr("Alarm sound name is not correct."), this);
    return false;
}

void CSystemOptionWidget::OnSave()
{
    if (Corvane::CBaseSysOpt* page = CurrentPage(); page && CheckPage(*page))
        SaveAndPrompt(page);
}

bool CSystemOptionWidget::OfferToSave(Corvane::CBaseSysOpt* page)
{
    if (CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Information"), tr(kSaveQuestion), this) != 1) {
        page->Load();
        return true;
    }
    if (!CheckPage(*page))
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

void CSystemOptionWidget::OnBtnCallRingClicked()
{
    PlayIfExists(Corvane::CBaseSysOpt::ShownFile(m_ui->m_pcbCallRing->currentText()),
                 [this](const QString& text) {
                     Dataloom::CInformationMgr().ShowInformationAtScreenRightBottom(text, this, false, false, false);
                 });
}

bool CSystemOptionWidget::TestEmailParam(tagNVX_UTILS_SMTP_PARAM& param, std::vector<std::string>& receivers) const
{
    const QString portText = m_ui->m_pEditSmtpPort->text();
    if (portText.isEmpty()) {
        return Corvane::CBaseSysOpt::RefuseField(m_ui->m_pEditSmtpPort, tr("SMTP port No. ranges from 0 to 65535."));
    }
    for (QLineEdit* field :
         std::initializer_list<QLineEdit*>{m_ui->m_pEditEmailTo1, m_ui->m_pEditEmailTo2, m_ui->m_pEditEmailTo3}) {
        if (!field->text().trimmed().isEmpty())
            receivers.push_back(field->text().trimmed().toUtf8().toStdString());
    }
    if (receivers.empty()) {
        return Corvane::CBaseSysOpt::RefuseField(m_ui->m_pEditEmailTo1, tr("At least one receiver needed."));
    }
    const bool authentication = m_ui->m_pCheckBoxServerAuth->isChecked();
    std::memset(&param, 0, sizeof param);
    param.encryption = m_ui->m_pRadioOff->isChecked() ? NVX_SMTP_ENCRYPT_NONE
                       : m_ui->m_pRadioSSL->isChecked() ? NVX_SMTP_ENCRYPT_SSL
                                                        : NVX_SMTP_ENCRYPT_STARTTLS;
    param.reserved1 = 1;
    CopyField(param.serverAddress, CorvaGUIToolkit::ConvertFromUnicode(m_ui->m_pEditSmtpServer->text()));
    param.port = static_cast<std::uint16_t>(portText.toInt());
    CopyField(param.sender, CorvaGUIToolkit::ConvertFromUnicode(m_ui->m_pEditEmailFrom->text()));
    CopyField(param.subject, CorvaGUIToolkit::ConvertFromUnicode(tr("Email Test"), "UTF-8"));
    if (authentication) {
        CopyField(param.userName, CorvaGUIToolkit::ConvertFromUnicode(m_ui->m_pEditUserName->text()));
        CopyField(param.password, CorvaGUIToolkit::ConvertFromUnicode(m_ui->m_pEditPassword->text()));
    }
    param.authentication = authentication ? 1 : 0;
    param.connectTimeout = param.sendTimeout = param.receiveTimeout = m_uSmtpTimeoutMs;
    return true;
}

void CSystemOptionWidget::OnBtnTestEmailClicked()
{
    const CPublicClientController* controller = Corvane::PublicController();
    if (!controller || !controller->CheckOtherOperRight(UserPermission::SendEmail, this, Dataloom::NoPrivilegeNotice))
        return;
    tagNVX_UTILS_SMTP_PARAM param;
    std::vector<std::string> receivers;
    if (!TestEmailParam(param, receivers))
        return;
    Corvane::CSysOptEmailSettings::WarnOfClearLogin(*m_ui, this);
    const std::string text = CorvaGUIToolkit::ConvertFromUnicode(tr("Email test send successful."), "UTF-8");
    const tagSMTP_MAIL_BODY body{0, text.c_str(), static_cast<std::uint32_t>(text.size() + 1)};
    // The mail may take the record's time-outs: it goes from a worker thread behind a wait.
    CorvaGUIToolkit::CChaseDialog wait(this, QString::fromLatin1(Corvane::kWaitAnimationPath), tr("Sending..."), false);
    QFutureWatcher<int> watcher;
    connect(&watcher, &QFutureWatcherBase::finished, &wait, &CorvaGUIToolkit::CChaseDialog::OnStopChaseByAccept);
    watcher.setFuture(QtConcurrent::run([&param, &body, &receivers] { return SendTestEmail(param, body, receivers); }));
    wait.exec();
    watcher.waitForFinished();
    const int result = watcher.result();
    if (result == 0) {
        Dataloom::CInformationMgr().ShowInformationAtScreenRightBottom(tr("Email test send successful."), this, false,
                                                                       false, false);
        return;
    }
    Foundry::Error::SetLastError({kSmtpErrorModule, result});
    Dataloom::CInformationMgr().ShowInfoAtRightBottomANDAddEvent(
        tr("Failed to send email.") + (controller ? controller->GetErrorInfo() : QString()), this);
}

int CSystemOptionWidget::SendTestEmail(const tagNVX_UTILS_SMTP_PARAM& param, const tagSMTP_MAIL_BODY& body,
                                       const std::vector<std::string>& receivers)
{
    const std::string name = CorvaGUIToolkit::ConvertFromUnicode(tr("Test attachment name") + QStringLiteral(".txt"));
    const std::string content = CorvaGUIToolkit::ConvertFromUnicode(tr("Test attachment content."));
    const int handle = NVX_SMTPCLIENT_Create(&param);
    if (handle == -1)
        return static_cast<int>(NVX_UTILS_GetLastError());
    // The first failing step ends the mail; the handle is closed in every case.
    bool sent = true;
    for (const std::string& receiver : receivers)
        sent = sent && NVX_SMTPCLIENT_AddRecipient(handle, 0, receiver.c_str(), 0);
    sent = sent && NVX_SMTPCLIENT_AddAttachment(handle, NVX_SMTP_ATTACHMENT_MEMORY, name.c_str(), content.c_str(),
                                                static_cast<std::uint32_t>(content.size() + 1));
    sent = sent && NVX_SMTPCLIENT_SetMailBody(handle, &body);
    sent = sent && NVX_SMTPCLIENT_SendMail(handle, 0, 0);
    const int error = sent ? 0 : static_cast<int>(NVX_UTILS_GetLastError());
    NVX_SMTPCLIENT_Destroy(handle);
    return error;
}

void CSystemOptionWidget::PlayIfExists(const QString& file, const std::function<void(const QString&)>& tell)
{
    if (QFileInfo::exists(file))
        PlaySound(file);
    else
        tell(tr("Local Parameters Settings") + QStringLiteral(" ") + tr("File does not exist."));
}

void CSystemOptionWidget::OnAlarmSoundPlay(const QString& strSound)
{
    if (strSound.isEmpty())
        return;
    PlayIfExists(CorvaGUIToolkit::GetTargetPathFile(strSound), [this](const QString& text) {
        Dataloom::CInformationMgr().ShowInfoAtRightBottomANDAddEvent(text, this);
    });
}

void CSystemOptionWidget::PlaySound(const QString& path)
{
    StopSound();
    StartSound(path);
}

void CSystemOptionWidget::StartSound(const QString& path)
{
    m_sound.Play(path);
}

void CSystemOptionWidget::StopSound()
{
    m_sound.Stop();
}

void CSystemOptionWidget::closeEvent(QCloseEvent* event)
{
    StopSound();
    QDialog::closeEvent(event);
}
