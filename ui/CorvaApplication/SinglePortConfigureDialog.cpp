#include "ui/CorvaApplication/SinglePortConfigureDialog.h"

#include <QPushButton>

#include "CorvaGUIToolkit/IntValidator.h"
#include "CorvaGUIToolkit/ToolTip.h"
#include "ui/CorvaApplication/PortOccupancy.h"
#include "ui_SinglePortConfigureDialog.h"

namespace Corvane {

CSinglePortConfigureDialog::CSinglePortConfigureDialog(const QString& port, const QString& owner, const Kind& kind,
                                                       QWidget* parent)
    : CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui::CSinglePortConfigureDialogUi>()),
      m_bRefuseZero(kind.RefuseZero)
{
    SetTitle(kind.Title);
    m_pUi->setupUi(GetSetUpUiWidget());
    ShowInformation(port, owner);
    m_pUi->m_pEdit->setText(port);
    m_pUi->m_pEdit->setValidator(new CorvaGUIToolkit::CIntValidator(1, kind.HighestPort, m_pUi->m_pEdit));
    m_pUi->m_pEdit->setToolTip(kind.RangeToolTip);
    setFixedSize(324, 190);
    m_pUi->m_pEdit->setFocus();
    SetCloseBtnVisible(true);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnOKBtnClicked()));
}

CSinglePortConfigureDialog::~CSinglePortConfigureDialog() = default;

void CSinglePortConfigureDialog::ShowInformation(const QString& port, const QString& owner)
{
    m_pUi->textBrowser->setPlainText(
        tr("The %1 port is the process of %2 occupation, please configure.").arg(port, owner));
}

QString CSinglePortConfigureDialog::PortText() const
{
    return m_pUi->m_pEdit->text().trimmed();
}

quint16 CSinglePortConfigureDialog::PortNumber() const
{
    return PortText().toUShort();
}

void CSinglePortConfigureDialog::OnOKBtnClicked()
{
    const QString port = PortText();
    if (port.isEmpty()) {
        ShowBalloon(tr("The port number can not be empty."));
        return;
    }
    if (m_bRefuseZero && PortNumber() == 0) {
        ShowBalloon(tr("Port ranges from 1 to 65535."));
        return;
    }
    QString owner;
    if (IsPortUsed(port.toUInt(), owner)) {
        ShowInformation(port, owner);
        return;
    }
    BeforeAccept(port);
    accept();
}

void CSinglePortConfigureDialog::ShowBalloon(const QString& text) const
{
    CorvaGUIToolkit::CToolTip::ShowText(m_pUi->m_pEdit->mapToGlobal(QPoint(0, 0)), text, m_pUi->m_pEdit);
}

}  // namespace Corvane
