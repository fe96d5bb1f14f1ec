#include "ui/MainWindow/Title/AutoBackupWidget.h"

#include <array>

#include <QFileDialog>
#include <QTime>

#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/ToolTip.h"
#include "controller/DBOperation/DataBaseBackup.h"
#include "libFoundry/Singleton.h"
#include "logical/System/AutoBackupManager.h"
#include "ui_AutoBackupWidget.h"

namespace Corvane {
namespace {

corvane::CAutoBackupManager* AutoBackupManager()
{
    return Foundry::CSingleton<corvane::CAutoBackupManager>::Instance();
}

// The day boxes, Monday first: box i stands for bit i of the mask.
std::array<QCheckBox*, 7> AutoBackupDays(const Ui::CAutoBackupWidget& ui)
{
    return {ui.m_pCheckBox_Monday, ui.m_pCheckBox_Tuesday,  ui.m_pCheckBox_Wednesday, ui.m_pCheckBox_Thursday,
            ui.m_pCheckBox_Friday, ui.m_pCheckBox_Saturday, ui.m_pCheckBox_Sunday};
}

}  // namespace

CAutoBackupWidget::CAutoBackupWidget(QWidget* parent) : QWidget(parent), m_pUi(std::make_unique<Ui::CAutoBackupWidget>())
{
    m_pUi->setupUi(this);
    for (QLabel* label : {static_cast<QLabel*>(m_pUi->m_pLabel_Date), static_cast<QLabel*>(m_pUi->m_pLabel_Time),
                          static_cast<QLabel*>(m_pUi->m_pLabel_Path)})
        label->setText(label->text() + tr(":"));
    m_pUi->m_pLabel_Kept->setText(
        tr("Only the newest %1 backups are kept.").arg(corvane::CDataBaseBackup::kKeptBackups));
    // The box is narrower than most absolute folders: its tip names the whole one.
    connect(m_pUi->m_pComboBox_Path, &QComboBox::currentTextChanged, m_pUi->m_pComboBox_Path, &QWidget::setToolTip);
    InitUI();
    InitData();
}

CAutoBackupWidget::~CAutoBackupWidget() = default;

void CAutoBackupWidget::InitUI()
{
    connect(m_pUi->m_pCheckBox_Enable, &QCheckBox::clicked, this, &CAutoBackupWidget::OnEnableChanged,
            Qt::UniqueConnection);
}

void CAutoBackupWidget::InitData()
{
    corvane::CAutoBackupManager::AutoBackupParams params;
    AutoBackupManager()->GetAutoBackupParams(params);
    m_pUi->m_pCheckBox_Enable->setChecked(params.enable);
    SetWeekday(params.weekdayMask);
    m_pUi->m_pTimeEdit->setTime(QTime::fromString(QString::fromStdString(params.time), Qt::TextDate));
    m_pUi->m_pComboBox_Path->SetFileMode(QFileDialog::Directory);
    m_pUi->m_pComboBox_Path->clear();
    m_pUi->m_pComboBox_Path->addItem(CorvaGUIToolkit::ConvertToUnicode(params.folder));
    OnEnableChanged();
}

int CAutoBackupWidget::GetWeekday() const
{
    int mask = 0;
    const auto days = AutoBackupDays(*m_pUi);
    for (std::size_t i = 0; i < days.size(); ++i) {
        if (days[i]->isChecked())
            mask |= 1 << i;
    }
    return mask;
}

void CAutoBackupWidget::SetWeekday(int mask)
{
    const auto days = AutoBackupDays(*m_pUi);
    for (std::size_t i = 0; i < days.size(); ++i)
        days[i]->setChecked((mask & (1 << i)) != 0);
}

void CAutoBackupWidget::OnEnableChanged()
{
    const bool enabled = m_pUi->m_pCheckBox_Enable->isChecked();
    for (QCheckBox* day : AutoBackupDays(*m_pUi))
        day->setEnabled(enabled);
    m_pUi->m_pTimeEdit->setEnabled(enabled);
    m_pUi->m_pComboBox_Path->setEnabled(enabled);
}

// The folder is checked even for a backup that is off: what is stored is
// what the next enabled backup writes into.
bool CAutoBackupWidget::CheckValid()
{
    if (m_pUi->m_pCheckBox_Enable->isChecked() && GetWeekday() == 0) {
        CorvaGUIToolkit::CToolTip::ShowText(m_pUi->m_pCheckBox_Monday->mapToGlobal(QPoint(0, 0)),
                                            tr("Please select date."));
        return false;
    }
    const QString problem = corvane::CDataBaseBackup::CheckFolder(m_pUi->m_pComboBox_Path->currentText());
    return problem.isEmpty() || RefusePath(problem);
}

bool CAutoBackupWidget::RefusePath(const QString& text)
{
    m_pUi->m_pComboBox_Path->setFocus();
    CorvaGUIToolkit::CToolTip::ShowText(m_pUi->m_pComboBox_Path->mapToGlobal(QPoint(0, 0)), text);
    return false;
}

bool CAutoBackupWidget::OnApply()
{
    if (!CheckValid())
        return false;
    // Read again, so that the time of the last backup keeps its value.
    corvane::CAutoBackupManager::AutoBackupParams params;
    AutoBackupManager()->GetAutoBackupParams(params);
    params.enable = m_pUi->m_pCheckBox_Enable->isChecked();
    params.weekdayMask = GetWeekday();
    params.time = m_pUi->m_pTimeEdit->time().toString(Qt::TextDate).toUtf8().toStdString();
    const std::string folder = CorvaGUIToolkit::ConvertFromUnicode(m_pUi->m_pComboBox_Path->currentText());
    params.folder = folder.substr(0, folder.find('\0'));
    AutoBackupManager()->SetAutoBackupParams(params);
    emit SignalAccept();
    return true;
}

}  // namespace Corvane
