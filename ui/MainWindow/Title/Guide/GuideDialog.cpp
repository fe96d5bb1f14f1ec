#include "ui/MainWindow/Title/Guide/GuideDialog.h"

#include "ui/MainWindow/Title/Guide/AbstractGuideDelegate.h"
#include "ui/MainWindow/Title/Guide/AlarmGuideDelegate.h"
#include "ui/MainWindow/Title/Guide/GuideDelegate.h"

namespace Corvane {

CGuideDialog::CGuideDialog(QWidget* parent, int type)
    : CGuideDialog(parent, type, [type](Ui::CGuideDialogClass* form) -> std::unique_ptr<CAbstractGuideDelegate> {
          if (type == kAlarmHostGuide)
              return std::make_unique<CAlarmGuideDelegate>(form);
          return std::make_unique<CGuideDelegate>(form);
      })
{
}

CGuideDialog::CGuideDialog(QWidget* parent, int type, const DelegateMaker& makeDelegate)
    : CBaseDialog(parent), m_iGuideType(type)
{
    m_ui.setupUi(GetSetUpUiWidget());
    SetTitle(tr("Guide"));
    SetCloseBtnVisible(true);
    m_pDelegate = makeDelegate(&m_ui);
    m_pDelegate->Home();
    connect(m_ui.pHomeBtn, &QPushButton::clicked, this, &CGuideDialog::OnHome);
    connect(m_ui.pPreviousBtn, &QPushButton::clicked, this, &CGuideDialog::OnPrevious);
    connect(m_ui.pNextBtn, &QPushButton::clicked, this, &CGuideDialog::OnNext);
    connect(m_ui.pCloseBtn, &QPushButton::clicked, this, &CGuideDialog::OnFinished);
    connect(m_ui.pLinkBtn, &QPushButton::clicked, this, &CGuideDialog::OnNext);
    setFixedSize(1000, 732);
}

// The delegate goes before the pages, which the stack deletes afterwards.
CGuideDialog::~CGuideDialog() = default;

void CGuideDialog::OnHome()
{
    if (m_pDelegate)
        m_pDelegate->Home();
}

void CGuideDialog::OnPrevious()
{
    if (m_pDelegate)
        m_pDelegate->Previous();
}

void CGuideDialog::OnNext()
{
    if (m_pDelegate)
        m_pDelegate->Next();
}

void CGuideDialog::OnFinished()
{
    if (!m_pDelegate)
        return;
    if (m_pDelegate->Finished())
        accept();
    else
        reject();
}

}  // namespace Corvane
