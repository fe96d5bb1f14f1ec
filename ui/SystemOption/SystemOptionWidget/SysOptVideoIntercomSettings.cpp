#include "ui/SystemOption/SystemOptionWidget/SysOptVideoIntercomSettings.h"

#include <QFileDialog>
#include <QIntValidator>

#include "CorvaGUIToolkit/TextConvert.h"
#include "SystemOption/SystemOptionWidget/ui_SysOptWidget.h"
#include "logical/System/SystemConfig.h"

namespace Corvane {

namespace {

constexpr int kMaxPath = 260;

// One of the three call times: its field, its range and its store.
struct CallTime
{
    CorvaGUIToolkit::CLineEdit* Ui::CSysOptWidget::*field;
    unsigned minimum;
    unsigned maximum;
    std::uint32_t (corvane::ISystemConfig::*get)() const;
    bool (corvane::CSystemConfig::*set)(std::uint32_t);
};

const CallTime kCallTimes[] = {
    {&Ui::CSysOptWidget::m_peditRingOutTime, 15, 60, &corvane::ISystemConfig::GetVideoIntercomRingOutTime,
     &corvane::CSystemConfig::SetVideoIntercomRingOutTime},
    {&Ui::CSysOptWidget::m_pedMaxCallTimeWithIndoor, 120, 600,
     &corvane::ISystemConfig::GetVideoIntercomMaxCallTimeWithIndoor,
     &corvane::CSystemConfig::SetVideoIntercomMaxCallTimeWithIndoor},
    {&Ui::CSysOptWidget::m_pedMaxCallTimeWithOutdoor, 90, 120,
     &corvane::ISystemConfig::GetVideoIntercomMaxCallTimeWithOutdoor,
     &corvane::CSystemConfig::SetVideoIntercomMaxCallTimeWithOutdoor},
};

unsigned Seconds(const QLineEdit* field)
{
    return field->text().toUInt();
}

QString ShownRingFile(const corvane::CSystemConfig& config)
{
    return CBaseSysOpt::ShownFile(CorvaGUIToolkit::ConvertToUnicode(config.GetVideoIntercomCallRingFile(), nullptr));
}

}  // namespace

CSysOptVideoIntercomSettings::CSysOptVideoIntercomSettings(Ui::CSysOptWidget& ui, QWidget* parent, int loginId)
    : CBaseSysOpt(ui, parent, loginId)
{
    UpdateUi();
    if (!HasWritePermission())
        m_ui.m_pStackedWidget->widget(m_ui.m_pStackedWidget->indexOf(m_ui.pageIntercom))->setEnabled(false);
}

bool CSysOptVideoIntercomSettings::Load()
{
    const corvane::CSystemConfig* config = SystemConfig();
    if (!config)
        return false;
    m_ui.m_pcbCallRing->clear();
    m_ui.m_pcbCallRing->addItem(ShownRingFile(*config));
    m_ui.m_pcbCallRing->SetFileMode(QFileDialog::ExistingFile);
    m_ui.m_pcbCallRing->SetTitle(tr("Open Audio File"));
    m_ui.m_pcbCallRing->SetFilter(tr("Audio Files") + QStringLiteral("(*.wav)"));
    for (const CallTime& time : kCallTimes) {
        QLineEdit* field = m_ui.*time.field;
        field->setText(QString::number((config->*time.get)()));
        // The page owns the validator: a reload replaces it.
        delete field->validator();
        field->setValidator(new QIntValidator(static_cast<int>(time.minimum), static_cast<int>(time.maximum), this));
        field->setToolTip(QStringLiteral("%1 - %2").arg(time.minimum).arg(time.maximum));
    }
    m_ui.m_pComboBox_CardReader->clear();
    m_ui.m_pComboBox_CardReader->addItem(tr("Desktop Card Enrollment Station"), 0);
    m_ui.m_pComboBox_CardReader->addItem(tr("USB Card Enrollment Reader"), 1);
    m_ui.m_pComboBox_CardReader->setCurrentIndex(m_ui.m_pComboBox_CardReader->findData(config->GetCardReaderType()));
    m_ui.m_pComboBox_CardReader->hide();
    m_ui.label_28->hide();
    m_bLoaded = true;
    return true;
}

bool CSysOptVideoIntercomSettings::IsChanged() const
{
    const corvane::CSystemConfig* config = SystemConfig();
    if (!config)
        return false;
    if (m_ui.m_pcbCallRing->currentText() != ShownRingFile(*config))
        return true;
    for (const CallTime& time : kCallTimes) {
        if (Seconds(m_ui.*time.field) != (config->*time.get)())
            return true;
    }
    return m_ui.m_pComboBox_CardReader->currentData().toUInt() != static_cast<unsigned>(config->GetCardReaderType());
}

bool CSysOptVideoIntercomSettings::Save(SavedResult& result)
{
    corvane::CSystemConfig* config = SystemConfig();
    if (!config)
        return false;
    const std::string file = CorvaGUIToolkit::ConvertFromUnicode(m_ui.m_pcbCallRing->currentText(), nullptr);
    config->SetVideoIntercomCallRingFile(file.substr(0, file.find('\0')));
    for (const CallTime& time : kCallTimes)
        (config->*time.set)(Seconds(m_ui.*time.field));
    const unsigned reader = m_ui.m_pComboBox_CardReader->currentData().toUInt();
    result.bRestartNeeded = reader != static_cast<unsigned>(config->GetCardReaderType());
    config->SetCardReaderType(static_cast<corvane::ISystemConfig::CardReaderType>(reader));
    config->Save();
    result.iResult = 1;
    return true;
}

bool CSysOptVideoIntercomSettings::CheckInputValid() const
{
    if (m_ui.m_pcbCallRing->currentText().size() > kMaxPath)
        return RefuseField(m_ui.m_pcbCallRing, tr("File path size can not big than 260."));
    for (const CallTime& time : kCallTimes) {
        if (Seconds(m_ui.*time.field) < time.minimum)
            return RefuseField(m_ui.*time.field, tr("The time is not in the Range!"));
    }
    return true;
}

}  // namespace Corvane
