#include "ui/SystemOption/SystemOptionWidget/DDNSSettings.h"

#include <QKeyEvent>
#include <QPushButton>

#include "CorvaGUIToolkit/RegExpValidator.h"
#include "ui/SystemOption/SystemOptionWidget/DeviceRecordField.h"
#include "ui/SystemOption/SystemOptionWidget/FieldFault.h"
#include "SystemOption/SystemOptionWidget/ui_DDNSSettings.h"

namespace {

namespace Field = Corvane::RecordField;

// One server type's entry of the record.
struct DDNSEntry
{
    std::uint8_t bytes[188];
};
constexpr std::size_t kEntriesOffset = 4;
static_assert(kEntriesOffset + CDDNSSettings::kEntryCount * sizeof(DDNSEntry) <= sizeof(NVX_DDNSPARA_V30),
              "ten entries after the head");

// The entry of a type, or none for a type past the record's entries.
bool ReadEntry(const NVX_DDNSPARA_V30& record, int type, DDNSEntry& entry)
{
    if (type < 0 || type >= CDDNSSettings::kEntryCount)
        return false;
    std::memcpy(&entry, reinterpret_cast<const char*>(&record) + kEntriesOffset + type * sizeof(DDNSEntry),
                sizeof(entry));
    return true;
}

void WriteEntry(NVX_DDNSPARA_V30& record, int type, const DDNSEntry& entry)
{
    if (type >= 0 && type < CDDNSSettings::kEntryCount)
        std::memcpy(reinterpret_cast<char*>(&record) + kEntriesOffset + type * sizeof(DDNSEntry), &entry,
                    sizeof(entry));
}

// Which fields a server type uses: server address, user name and passwords, domain.
struct TypeFields
{
    const char* text;
    bool server;
    bool login;
    bool domain;
};

const TypeFields kTypes[] = {
    {QT_TRANSLATE_NOOP("CDDNSSettings", "IP Server"), true, false, false},
    {QT_TRANSLATE_NOOP("CDDNSSettings", "Dyndns"), true, true, true},
    {QT_TRANSLATE_NOOP("CDDNSSettings", "PeanutHull"), false, true, false},
    {QT_TRANSLATE_NOOP("CDDNSSettings", "No-IP"), true, true, true},
    {QT_TRANSLATE_NOOP("CDDNSSettings", "Dynrel"), true, false, true},
};
constexpr int kDynrel = 4;
constexpr int kPeanutHull = 2;

// Devices of these types offer the first three server types only.
bool ShortList(std::uint16_t deviceType)
{
    return deviceType == 200 || deviceType == 201 || deviceType == 202;
}

const QChar kQuote = QLatin1Char('\'');

}  // namespace

CDDNSSettings::CDDNSSettings(QWidget* parent)
    : CorvaGUIToolkit::CBaseDialogWithBottom(parent), m_ui(std::make_unique<Ui_DlgDDNSSettings>())
{
    m_ui->setupUi(GetSetUpUiWidget());
    setFixedSize(360, 340);
    SetCloseBtnVisible(true);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(SlotSettings()));
    m_ui->m_plineEdit_ServerName->setValidator(new CorvaGUIToolkit::CRegExpValidator(64, this));
    m_ui->m_plineEdit_UserName->setValidator(new CorvaGUIToolkit::CRegExpValidator(32, this));
    m_ui->m_plineEdit_Password->setMaxLength(16);
    m_ui->m_plineEdit_ConfirmPassword->setMaxLength(16);
    m_ui->m_plineEdit_Domain->setValidator(new CorvaGUIToolkit::CRegExpValidator(64, this));
    connect(m_ui->m_pcheckBox_EnableDDNS, &QCheckBox::stateChanged, this, &CDDNSSettings::SetAllState);
    connect(m_ui->m_pcomboBox_Protocol, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CDDNSSettings::GetDDNSIndex);
    m_ui->m_plabelPort->hide();
    m_ui->m_plineEdit_Port->hide();
}

CDDNSSettings::~CDDNSSettings() = default;

void CDDNSSettings::ShowDDNSInfo()
{
    m_ui->m_pcomboBox_Protocol->clear();
    const int listed = ShortList(m_wDevType) ? 3 : int(std::size(kTypes));
    for (int type = 0; type < listed; ++type)
        m_ui->m_pcomboBox_Protocol->addItem(tr(kTypes[type].text), type);
    const auto enabled = Field::Number<std::uint8_t, 0>(m_struDDNSPara);
    const auto serverType = Field::Number<std::uint8_t, 1>(m_struDDNSPara);
    m_ui->m_pcheckBox_EnableDDNS->setChecked(enabled != 0);
    m_iDDNSType = serverType;
    ShowDDNS(m_iDDNSType);
    m_ui->m_pcomboBox_Protocol->setCurrentIndex(m_ui->m_pcomboBox_Protocol->findData(int(serverType)));
    ShowAllState(enabled != 0);
}

void CDDNSSettings::ShowDDNS(int iType)
{
    DDNSEntry entry{};
    // A type past the record's entries shows empty fields.
    ReadEntry(m_struDDNSPara, iType, entry);
    m_ui->m_plineEdit_ServerName->setText(Field::Text<112, 64>(entry));
    m_ui->m_plineEdit_Port->setText(QString::number(Field::Number<std::uint16_t, 176>(entry)));
    m_ui->m_plineEdit_UserName->setText(Field::Text<0, 32>(entry));
    m_ui->m_plineEdit_Password->setText(Field::Text<32, 16>(entry));
    m_ui->m_plineEdit_ConfirmPassword->setText(Field::Text<32, 16>(entry));
    m_ui->m_plineEdit_Domain->setText(Field::Text<48, 64>(entry));
    SetControlState();
}

void CDDNSSettings::GetDDNSIndex(int index)
{
    m_iDDNSType = m_ui->m_pcomboBox_Protocol->itemData(index).toInt();
    ShowDDNS(m_iDDNSType);
}

void CDDNSSettings::SetControlState()
{
    if (m_iDDNSType < 0 || m_iDDNSType >= int(std::size(kTypes)))
        return;
    const TypeFields& fields = kTypes[m_iDDNSType];
    m_ui->m_plineEdit_ServerName->setEnabled(fields.server);
    m_ui->m_plineEdit_Port->setEnabled(false);
    m_ui->m_plineEdit_UserName->setEnabled(fields.login);
    m_ui->m_plineEdit_Password->setEnabled(fields.login);
    m_ui->m_plineEdit_ConfirmPassword->setEnabled(fields.login);
    m_ui->m_plineEdit_Domain->setEnabled(fields.domain);
}

void CDDNSSettings::ShowAllState(bool bEnable)
{
    m_ui->m_pcomboBox_Protocol->setEnabled(bEnable);
    if (bEnable) {
        SetControlState();
        return;
    }
    for (QWidget* field : std::initializer_list<QWidget*>{m_ui->m_plineEdit_ServerName, m_ui->m_plineEdit_Port,
                                                          m_ui->m_plineEdit_UserName, m_ui->m_plineEdit_Password,
                                                          m_ui->m_plineEdit_ConfirmPassword, m_ui->m_plineEdit_Domain})
        field->setEnabled(false);
}

void CDDNSSettings::SetAllState()
{
    ShowAllState(m_ui->m_pcheckBox_EnableDDNS->isChecked());
}

int CDDNSSettings::CurrentType() const
{
    return m_ui->m_pcomboBox_Protocol->currentIndex() < 0 ? 0 : m_ui->m_pcomboBox_Protocol->currentData().toInt();
}

void CDDNSSettings::UpdateInfoFromUi()
{
    Field::SetNumber<std::uint8_t, 0>(m_struDDNSPara, std::uint8_t(m_ui->m_pcheckBox_EnableDDNS->isChecked() ? 1 : 0));
    Field::SetNumber<std::uint8_t, 1>(m_struDDNSPara, std::uint8_t(CurrentType()));
    DDNSEntry entry{};
    if (!ReadEntry(m_struDDNSPara, m_iDDNSType, entry))
        return;
    Field::SetText<112, 64>(entry, m_ui->m_plineEdit_ServerName->text());
    Field::SetText<0, 32>(entry, m_ui->m_plineEdit_UserName->text());
    Field::SetText<32, 16>(entry, m_ui->m_plineEdit_Password->text());
    Field::SetText<48, 64>(entry, m_ui->m_plineEdit_Domain->text());
    Field::SetNumber<std::uint16_t, 176>(entry, Field::Port(m_ui->m_plineEdit_Port->text()));
    WriteEntry(m_struDDNSPara, m_iDDNSType, entry);
}

QWidget* CDDNSSettings::FirstFault(QString& error, bool checkDynrelDomain) const
{
    if (!m_ui->m_pcheckBox_EnableDDNS->isChecked())
        return nullptr;
    const int type = CurrentType();
    const auto fault = [&error](QWidget* field, const char* text) {
        error = tr(text);
        return field;
    };
    const auto check = [&](QWidget* field, const QString& value, const char* empty, const char* quote) -> QWidget* {
        if (value.isEmpty())
            return fault(field, empty);
        if (value.contains(kQuote))
            return fault(field, quote);
        return nullptr;
    };
    if (type != kPeanutHull) {
        if (QWidget* field = check(m_ui->m_plineEdit_ServerName, m_ui->m_plineEdit_ServerName->text().trimmed(),
                                   QT_TR_NOOP("Server address cannot be empty."),
                                   QT_TR_NOOP("Server address cannot contain the following symbol (').")))
            return field;
        if (type == 0 || (type == kDynrel && !checkDynrelDomain))
            return nullptr;
    }
    if (type != kDynrel) {
        const QString password = m_ui->m_plineEdit_Password->text().trimmed();
        const QString confirmation = m_ui->m_plineEdit_ConfirmPassword->text().trimmed();
        const char* const emptyPassword = QT_TR_NOOP("Password cannot be empty.");
        const char* const quotedPassword = QT_TR_NOOP("Password cannot contain the following symbol (').");
        if (QWidget* field = check(m_ui->m_plineEdit_UserName, m_ui->m_plineEdit_UserName->text().trimmed(),
                                   QT_TR_NOOP("User name cannot be empty."),
                                   QT_TR_NOOP("User name cannot contain the following symbol (').")))
            return field;
        if (QWidget* field = check(m_ui->m_plineEdit_Password, password, emptyPassword, quotedPassword))
            return field;
        if (QWidget* field = check(m_ui->m_plineEdit_ConfirmPassword, confirmation, emptyPassword, quotedPassword))
            return field;
        if (password != confirmation)
            return fault(m_ui->m_plineEdit_ConfirmPassword, QT_TR_NOOP("The password you typed do not match."));
    }
    if (!m_ui->m_plineEdit_Domain->isEnabled())
        return nullptr;
    return check(m_ui->m_plineEdit_Domain, m_ui->m_plineEdit_Domain->text().trimmed(),
                 QT_TR_NOOP("Domain name cannot be empty."),
                 QT_TR_NOOP("Domain name cannot contain the following symbol (')."));
}

QWidget* CDDNSSettings::CheckInfo(QString& strError)
{
    return FirstFault(strError, true);
}

void CDDNSSettings::SlotSettings()
{
    QString error;
    if (QWidget* field = FirstFault(error, false)) {
        Corvane::ShowFieldFault(*field, error);
        return;
    }
    UpdateInfoFromUi();
    accept();
}

void CDDNSSettings::keyPressEvent(QKeyEvent* event)
{
    if (Corvane::IsConfirmKey(event->key()))
        SlotSettings();
    else
        CorvaGUIToolkit::CBaseDialogWithBottom::keyPressEvent(event);
}
