#include "CorvaPlayWindow/ui/PTZ/InputPresetInfoDlg.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "CorvaGUIToolkit/ComboBox.h"
#include "CorvaGUIToolkit/RegExpValidator.h"
#include "CorvaGUIToolkit/ToolTip.h"
#include "CorvaGUIToolkit/ValidateLineEdit.h"

namespace {

constexpr int kPresetChoices = 256;

}  // namespace

void Ui_CInputPresetInfoClass::setupUi(QWidget* CInputPresetInfoClass)
{
    CInputPresetInfoClass->setObjectName(QStringLiteral("CInputPresetInfoClass"));
    CInputPresetInfoClass->resize(326, 85);
    gridLayout_2 = new QGridLayout(CInputPresetInfoClass);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout = new QGridLayout;
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    labelName = new QLabel(CInputPresetInfoClass);
    labelName->setObjectName(QStringLiteral("labelName"));
    labelName->setFixedWidth(90);
    m_pEditName = new CorvaGUIToolkit::CValidateLineEdit(CInputPresetInfoClass);
    m_pEditName->setObjectName(QStringLiteral("m_pEditName"));
    labelName->setBuddy(m_pEditName);
    m_pPresetlabel = new QLabel(CInputPresetInfoClass);
    m_pPresetlabel->setObjectName(QStringLiteral("m_pPresetlabel"));
    m_pPresetComboBox = new CorvaGUIToolkit::CComboBox(CInputPresetInfoClass);
    m_pPresetComboBox->setObjectName(QStringLiteral("m_pPresetComboBox"));
    gridLayout->addWidget(labelName, 0, 0);
    gridLayout->addWidget(m_pEditName, 0, 1);
    gridLayout->addWidget(m_pPresetlabel, 1, 0);
    gridLayout->addWidget(m_pPresetComboBox, 1, 1);
    gridLayout_2->addLayout(gridLayout, 0, 0);
    retranslateUi(CInputPresetInfoClass);
}

void Ui_CInputPresetInfoClass::retranslateUi(QWidget* CInputPresetInfoClass)
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("CInputPresetInfoClass", text); };
    CInputPresetInfoClass->setWindowTitle(tr("Form"));
    labelName->setText(tr("Name:"));
    m_pPresetlabel->setText(tr("Preset:"));
}

CInputPresetInfoDlg::CInputPresetInfoDlg(QWidget* parent, bool bNumberMode)
    : CorvaGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(new Ui_CInputPresetInfoClass)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetCloseBtnVisible(true);
    SetNameValidator(kDefaultNameLength);
    setFixedSize(324, 160);
    m_pUi->m_pEditName->setFocus();
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(ClickedOKBtn()));
    m_pUi->labelName->setVisible(!bNumberMode);
    m_pUi->m_pEditName->setVisible(!bNumberMode);
    m_pUi->m_pPresetlabel->setVisible(bNumberMode);
    m_pUi->m_pPresetComboBox->setVisible(bNumberMode);
    for (int n = 0; n < kPresetChoices; ++n)
        m_pUi->m_pPresetComboBox->addItem(tr("Preset ") + QString::asprintf("%02d", n + 1), n);
}

CInputPresetInfoDlg::~CInputPresetInfoDlg()
{
    delete m_pUi;
}

void CInputPresetInfoDlg::SetNameValidator(unsigned int length)
{
    m_pUi->m_pEditName->setValidator(new CorvaGUIToolkit::CRegExpValidator(int(length), m_pUi->m_pEditName));
}

void CInputPresetInfoDlg::SetName(QString name)
{
    m_pUi->m_pEditName->setText(name);
}

QString CInputPresetInfoDlg::GetName() const
{
    return m_pUi->m_pEditName->text().trimmed();
}

void CInputPresetInfoDlg::ClickedOKBtn()
{
    const QString name = GetName();
    const QPoint at = m_pUi->m_pEditName->mapToGlobal(QPoint(0, 0));
    if (!m_pUi->m_pEditName->isHidden() && name.isEmpty()) {
        CorvaGUIToolkit::CToolTip::ShowText(at, tr("Name cannot be empty."));
        return;
    }
    emit ClickedOKSig(name, m_pUi->m_pPresetComboBox->currentData().toInt(), at);
}

void CInputPresetInfoDlg::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select) {
        ClickedOKBtn();
        return;
    }
    CorvaGUIToolkit::CBaseDialogWithBottom::keyPressEvent(event);
}
