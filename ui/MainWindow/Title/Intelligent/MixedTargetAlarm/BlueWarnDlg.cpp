#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/BlueWarnDlg.h"

#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixedTargetAlarmResources.h"
#include "ui_BlueWarnDlg.h"

namespace Corvane {

BlueWarnDlg::BlueWarnDlg(QWidget* parent) : QDialog(parent), m_pUi(std::make_unique<Ui_BlueWarnDlg>())
{
    InitMixedTargetAlarmResources();
    m_pUi->setupUi(this);
    // Only the rounded frame shows.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    connect(m_pUi->btnSave, &QPushButton::clicked, this, &BlueWarnDlg::OnBtnOk);
    connect(m_pUi->btnCancel, &QPushButton::clicked, this, &BlueWarnDlg::OnBtnCancel);
    connect(m_pUi->btnClose, &QPushButton::clicked, this, &BlueWarnDlg::OnBtnCancel);
    SetTitle(tr("Warn"));
}

BlueWarnDlg::~BlueWarnDlg() = default;

void BlueWarnDlg::SetTitle(const QString& title)
{
    m_pUi->label_2->setText(title);
}

void BlueWarnDlg::SetContent(const QString& content)
{
    m_pUi->label->setText(content);
}

void BlueWarnDlg::OnBtnOk()
{
    accept();
}

void BlueWarnDlg::OnBtnCancel()
{
    reject();
}

}  // namespace Corvane
