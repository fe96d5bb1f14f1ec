#include "ui/SystemOption/SystemOptionWidget/NTPSettings.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPushButton>

#include "CorvaGUIToolkit/IntValidator.h"
#include "CorvaGUIToolkit/RegExpValidator.h"
#include "ui/SystemOption/SystemOptionWidget/DeviceRecordField.h"
#include "ui/SystemOption/SystemOptionWidget/FieldFault.h"
#include "SystemOption/SystemOptionWidget/ui_NTPSettings.h"

namespace {

namespace Field = Corvane::RecordField;

struct Zone
{
    int value;  // whole hours from GMT, or a code from 2001 for a zone with minutes
    const char* text;
};

const Zone kZones[] = {
    {-12, QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-12:00)Eniwetok, Kwajalein")},
    {-11, QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-11:00) Midway Island, Samoa")},
    {-10, QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-10:00) Hawaii")},
    {-9, QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-09:00) Alaska")},
    {-8, QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-08:00) Pacific Time (US & Canada), Tijuana")},
    {-7, QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-07:00) Mountain Time (US & Canada), Arizona")},
    {-6, QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-06:00) Central Time (US & Canada), Mexico City")},
    {-5, QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-05:00) Eastern Time (US & Canada), Bogota, Lima, Qto")},
    {2001, QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-04:30) Caracas")},
    {-4, QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-04:00) Atlantic Time (Canada), Caracas, La Paz")},
    {2002, QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-03:30) Newfoundland")},
    {-3, QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-03:00) Brassila, Buenos Aires, Georgetown, Falkland Is")},
    {-2, QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-02:00) Mid-Atlantic, Ascension Is., St. Helena")},
    {-1, QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-01:00) Azores, Cape Verde Islands")},
    {0, QT_TRANSLATE_NOOP("CNTPSettings", "(GMT) Dublin, Edinburgh, London")},
    {0, QT_TRANSLATE_NOOP("CNTPSettings", "(GMT) Casablanca, Monrovia, Lisbon")},
    {1, QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+01:00) Amsterdam, Berlin, Brussels, Madrid, Paris, Rome")},
    {2, QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+02:00) Cairo, Helsinki, Kaliningrad, South Africa")},
    {3, QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+03:00) Baghdad, Riyadh, Moscow, Nairobi")},
    {2003, QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+03:30) Teheran")},
    {4, QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+04:00) Abu Dhabi, Baku, Muscat, Tbilisi")},
    {2004, QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+04:30) Kabul")},
    {5, QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+05:00) Ekaterinburg, Islamabad, Karachi, Tashkent")},
    {2005, QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+05:30) Madras, Bombay, New Delhi")},
    {2006, QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+05:45) Kathmandu")},
    {6, QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+06:00) Almaty, Colombo, Dhaka, Novosibirsk")},
    {2007, QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+06:30) Rangoon")},
    {7, QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+07:00) Bangkok, Hanoi, Jakarta")},
    {8, QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+08:00) Beijing, Hong Kong, Perth, Singapore, Taipei")},
    {9, QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+09:00) Osaka, Sapporo, Seoul, Tokyo, Yakutsk")},
    {2008, QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+09:30) Darwin, Arteleku")},
    {10, QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+10:00) Canberra, Guam, Melbourne, Sydney, Vladivostok")},
    {11, QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+11:00) Magadan, New Caledonia, Solomon Islands")},
    {12, QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+12:00) Auckland, Wellington, Fiji, Marshall Island")},
    {13, QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+13:00) Nuku'alofa")},
};

// The zones with minutes, by code - 2001.
constexpr int kFirstCode = 2001;
constexpr int kCodeHours[] = {-4, -3, 3, 4, 5, 5, 6, 9};
constexpr int kCodeMinutes[] = {30, 30, 30, 30, 30, 45, 30, 30};

// The zone value of a difference: its code when it has minutes, the hours
// when it has none; 0 for a difference no zone has.
int ZoneValue(int hours, int minutes)
{
    if (minutes == 0)
        return hours;
    for (int code = 0; code < int(std::size(kCodeHours)); ++code) {
        if (kCodeHours[code] == hours && kCodeMinutes[code] == minutes)
            return kFirstCode + code;
    }
    return 0;
}

constexpr std::size_t kServer = 0;
constexpr std::size_t kInterval = 64;
constexpr std::size_t kEnabled = 66;
constexpr std::size_t kHours = 67;
constexpr std::size_t kMinutes = 68;
constexpr std::size_t kPort = 70;

}  // namespace

CNTPSettings::CNTPSettings(QWidget* parent)
    : CorvaGUIToolkit::CBaseDialogWithBottom(parent), m_ui(std::make_unique<Ui_DlgNTPSettings>())
{
    m_ui->setupUi(GetSetUpUiWidget());
    setFixedSize(510, 290);
    SetCloseBtnVisible(true);
    m_ui->m_pcheckBox_Adjust->hide();
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(SlotSettings()));
    for (const Zone& zone : kZones)
        m_ui->m_pcomboBox_Zone->addItem(tr(zone.text), zone.value);
    m_ui->m_pcomboBox_Zone->view()->setFixedWidth(400);
    m_ui->m_pcomboBox_Zone->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_ui->m_pspinBox_Hour->setRange(-12, 13);
    m_ui->m_pspinBox_Minutes->setRange(0, 59);
    m_ui->m_pspinBox_Hour->setEnabled(false);
    m_ui->m_pspinBox_Minutes->setEnabled(false);
    m_ui->m_plineEdit_Server->setValidator(new CorvaGUIToolkit::CRegExpValidator(64, this));
    m_ui->m_plineEdit_Port->setValidator(new CorvaGUIToolkit::CIntValidator(1, 65535, this));
    m_ui->m_plineEdit_Port->setToolTip(tr("NTP port ranges from 1 to 65535."));
    m_ui->m_plineEdit_Time->setValidator(new CorvaGUIToolkit::CIntValidator(1, 10080, this));
    m_ui->m_plineEdit_Time->setToolTip(tr("NTP synchronization interval ranges from 1 to 10080."));
    connect(m_ui->m_pcheckBox_Enable, &QCheckBox::stateChanged, this, &CNTPSettings::SetAllState);
    connect(m_ui->m_pcomboBox_Zone, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CNTPSettings::GetZoneTime);
    ShowAllState(m_ui->m_pcheckBox_Enable->isChecked());
}

CNTPSettings::~CNTPSettings() = default;

void CNTPSettings::ShowNTPInfo()
{
    const bool enabled = Field::Number<std::uint8_t, kEnabled>(m_struNTPPara) != 0;
    m_ui->m_pcheckBox_Enable->setChecked(enabled);
    m_ui->m_plineEdit_Server->setText(Field::Text<kServer, 64>(m_struNTPPara));
    m_ui->m_plineEdit_Port->setText(QString::number(Field::Number<std::uint16_t, kPort>(m_struNTPPara)));
    const std::uint16_t interval = Field::Number<std::uint16_t, kInterval>(m_struNTPPara);
    m_ui->m_plineEdit_Time->setText(QString::number(interval == 0 ? 1 : interval));
    const int hours = Field::Number<std::int8_t, kHours>(m_struNTPPara);
    const int minutes = Field::Number<std::int8_t, kMinutes>(m_struNTPPara);
    m_ui->m_pcomboBox_Zone->setCurrentIndex(m_ui->m_pcomboBox_Zone->findData(ZoneValue(hours, minutes)));
    // The record's own difference, whichever zone it selected.
    m_ui->m_pspinBox_Hour->setValue(hours);
    m_ui->m_pspinBox_Minutes->setValue(minutes);
    ShowAllState(enabled);
}

void CNTPSettings::GetZoneTime()
{
    const int value = m_ui->m_pcomboBox_Zone->currentData().toInt();
    const int code = value - kFirstCode;
    const bool withMinutes = code >= 0 && code < int(std::size(kCodeHours));
    m_ui->m_pspinBox_Hour->setValue(value <= 2000 ? value : withMinutes ? kCodeHours[code] : 0);
    m_ui->m_pspinBox_Minutes->setValue(withMinutes ? kCodeMinutes[code] : 0);
}

void CNTPSettings::ShowAllState(bool bEnable)
{
    for (QWidget* field : std::initializer_list<QWidget*>{m_ui->m_plineEdit_Server, m_ui->m_plineEdit_Port,
                                                          m_ui->m_plineEdit_Time, m_ui->m_pcomboBox_Zone})
        field->setEnabled(bEnable);
    if (!bEnable)
        m_ui->m_pspinBox_Minutes->setEnabled(false);
}

void CNTPSettings::SetAllState()
{
    ShowAllState(m_ui->m_pcheckBox_Enable->isChecked());
}

void CNTPSettings::ShowTimeDifference()
{
    const bool minutes = Field::Number<std::int8_t, kMinutes>(m_struNTPPara) != 0;
    m_ui->m_pcheckBox_Adjust->setChecked(minutes);
    m_ui->m_pspinBox_Minutes->setEnabled(minutes);
}

void CNTPSettings::GetCheckState()
{
    m_ui->m_pspinBox_Minutes->setEnabled(m_ui->m_pcheckBox_Adjust->isChecked());
}

void CNTPSettings::UpdateInfoFromUi()
{
    Field::SetNumber<std::uint8_t, kEnabled>(m_struNTPPara, std::uint8_t(m_ui->m_pcheckBox_Enable->isChecked() ? 1 : 0));
    Field::SetText<kServer, 64>(m_struNTPPara, m_ui->m_plineEdit_Server->text());
    Field::SetNumber<std::uint16_t, kPort>(m_struNTPPara, Field::Port(m_ui->m_plineEdit_Port->text()));
    Field::SetNumber<std::uint16_t, kInterval>(m_struNTPPara, Field::Port(m_ui->m_plineEdit_Time->text()));
    Field::SetNumber<std::int8_t, kHours>(m_struNTPPara, std::int8_t(m_ui->m_pspinBox_Hour->value()));
    Field::SetNumber<std::int8_t, kMinutes>(m_struNTPPara, std::int8_t(m_ui->m_pspinBox_Minutes->value()));
}

QWidget* CNTPSettings::CheckInfo(QString& strError)
{
    if (!m_ui->m_pcheckBox_Enable->isChecked())
        return nullptr;
    const auto fault = [&strError](QWidget* field, const char* text) {
        strError = tr(text);
        return field;
    };
    const QString server = m_ui->m_plineEdit_Server->text().trimmed();
    if (server.isEmpty())
        return fault(m_ui->m_plineEdit_Server, QT_TR_NOOP("Server name cannot be empty."));
    if (server.contains(QLatin1Char('\'')))
        return fault(m_ui->m_plineEdit_Server, QT_TR_NOOP("Server name cannot contain the following symbol (')."));
    const QString port = m_ui->m_plineEdit_Port->text().trimmed();
    if (port.isEmpty())
        return fault(m_ui->m_plineEdit_Port, QT_TR_NOOP("Port cannot be empty."));
    if (Field::Port(port) == 0)
        return fault(m_ui->m_plineEdit_Port, QT_TR_NOOP("Port range is 1 to 65535."));
    const QString interval = m_ui->m_plineEdit_Time->text().trimmed();
    if (interval.isEmpty())
        return fault(m_ui->m_plineEdit_Time, QT_TR_NOOP("Interval cannot be empty."));
    const int minutes = interval.toShort();
    if (minutes < 1 || minutes > 10080)
        return fault(m_ui->m_plineEdit_Time, QT_TR_NOOP("Synchronization interval ranges from 1 to 10080."));
    return nullptr;
}

void CNTPSettings::SlotSettings()
{
    QString error;
    if (QWidget* field = CheckInfo(error)) {
        Corvane::ShowFieldFault(*field, error);
        return;
    }
    UpdateInfoFromUi();
    accept();
}

void CNTPSettings::keyPressEvent(QKeyEvent* event)
{
    if (Corvane::IsConfirmKey(event->key()))
        SlotSettings();
    else
        CorvaGUIToolkit::CBaseDialogWithBottom::keyPressEvent(event);
}
