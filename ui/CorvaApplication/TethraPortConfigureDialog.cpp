#include "ui/CorvaApplication/TethraPortConfigureDialog.h"

#include <QPushButton>

#include "CorvaGUIToolkit/IntValidator.h"
#include "CorvaGUIToolkit/ToolTip.h"
#include "ui/CorvaApplication/ConfirmKey.h"
#include "ui/CorvaApplication/PortOccupancy.h"
#include "ui_TethraPortConfigureDialog.h"

namespace Corvane {

namespace {

constexpr int kLowestPort = 2000;
constexpr int kHighestPort = 65535;

void ShowBalloon(QLineEdit* edit, const QString& text)
{
    CorvaGUIToolkit::CToolTip::ShowText(edit->mapToGlobal(QPoint(0, 0)), text, edit);
}

}  // namespace

CTethraPortConfigureDialog::CTethraPortConfigureDialog(const QString& cmsPort, const QString& amsPort,
                                                       const QString& cmsOwner, const QString& amsOwner,
                                                       QWidget* parent)
    : CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui::CTethraPortConfigureDialogUi>())
{
    SetTitle(tr("Tethra Port Configure"));
    m_pUi->setupUi(GetSetUpUiWidget());
    m_pUi->labelCMS->setText(tr("Tethra CMS Port") + QStringLiteral(":"));
    m_pUi->labelAMS->setText(tr("Tethra AMS Port") + QStringLiteral(":"));
    ShowInformation(cmsPort, amsPort, cmsOwner, amsOwner);

    m_pUi->m_pLineEditCMSPort->setText(cmsPort);
    m_pUi->m_pLineEditAMSPort->setText(amsPort);
    for (QLineEdit* edit : {m_pUi->m_pLineEditCMSPort, m_pUi->m_pLineEditAMSPort}) {
        edit->setValidator(new CorvaGUIToolkit::CIntValidator(1, kHighestPort, edit));
        edit->setToolTip(tr("Port numbers range from 2000 to 65535."));
    }

    setFixedSize(324, 240);
    SetCloseBtnVisible(true);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnOKBtnClicked()));
}

CTethraPortConfigureDialog::~CTethraPortConfigureDialog() = default;

void CTethraPortConfigureDialog::ShowInformation(const QString& cmsPort, const QString& amsPort,
                                                 const QString& cmsOwner, const QString& amsOwner)
{
    const QString sentence = tr("The %1 port is the process of %2 occupation, please configure.");
    QString text;
    if (!cmsOwner.isEmpty())
        text += sentence.arg(cmsPort, cmsOwner) + QStringLiteral("\n");
    if (!amsOwner.isEmpty())
        text += sentence.arg(amsPort, amsOwner);
    m_pUi->textBrowser->setPlainText(text);
}

QString CTethraPortConfigureDialog::GetTethraCMSPortString() const
{
    return m_pUi->m_pLineEditCMSPort->text().trimmed();
}

QString CTethraPortConfigureDialog::GetTethraAMSPortString() const
{
    return m_pUi->m_pLineEditAMSPort->text().trimmed();
}

void CTethraPortConfigureDialog::keyPressEvent(QKeyEvent* event)
{
    if (IsConfirmKey(*event))
        OnOKBtnClicked();
    else
        CBaseDialogWithBottom::keyPressEvent(event);
}

void CTethraPortConfigureDialog::OnOKBtnClicked()
{
    const QString cms = GetTethraCMSPortString();
    const QString ams = GetTethraAMSPortString();
    if (!CheckPortText(cms, m_pUi->m_pLineEditCMSPort) || !CheckPortText(ams, m_pUi->m_pLineEditAMSPort))
        return;
    if (cms == ams) {
        m_pUi->textBrowser->setPlainText(tr("TethraCMSPort conflicts with TethraAMSPort, please configure."));
        return;
    }
    QString cmsOwner;
    QString amsOwner;
    const bool cmsTaken = IsTaken(cms, cmsOwner);
    const bool amsTaken = IsTaken(ams, amsOwner);
    if (cmsTaken || amsTaken) {
        ShowInformation(cms, ams, cmsOwner, amsOwner);
        return;
    }
    accept();
}

bool CTethraPortConfigureDialog::CheckPortText(const QString& port, QLineEdit* edit) const
{
    if (port.isEmpty()) {
        ShowBalloon(edit, tr("The port number can not be empty."));
        return false;
    }
    const int number = port.toInt();
    if (number < kLowestPort || number > kHighestPort) {
        ShowBalloon(edit, tr("Port numbers range from 2000 to 65535."));
        return false;
    }
    return true;
}

bool CTethraPortConfigureDialog::IsTaken(const QString& port, QString& owner) const
{
    if (!IsPortUsed(port.toUInt(), owner))
        return false;
    if (owner.isEmpty())
        owner = tr("unknown program");
    return true;
}

}  // namespace Corvane
