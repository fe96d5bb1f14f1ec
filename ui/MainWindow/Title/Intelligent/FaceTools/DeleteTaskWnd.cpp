#include "ui/MainWindow/Title/Intelligent/FaceTools/DeleteTaskWnd.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "CorvaGUIToolkit/Label.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/FaceToolsResources.h"

CDeleteTaskWnd::CDeleteTaskWnd(QWidget* parent) : CBaseDialogWithBottom(parent)
{
    Corvane::InitFaceToolsResources();
    QWidget* content = GetSetUpUiWidget();
    content->setObjectName(QStringLiteral("CDeleteTaskWnd"));
    content->setWindowTitle(tr("CSelectDevice"));
    content->resize(459, 118);
    auto* row = new QHBoxLayout(content);
    auto* frame = new QFrame(content);
    auto* inner = new QHBoxLayout(frame);
    m_pIconLabel = new QLabel(frame);
    m_pIconLabel->setObjectName(QStringLiteral("m_pIconLabel"));
    m_pIconLabel->setMinimumSize(54, 54);
    m_pIconLabel->setPixmap(QPixmap(QStringLiteral(":/CorvaGUIToolkit/Dialog/Images/Dialog/Info.png")));
    m_pLabel = new CorvaGUIToolkit::CLabel(frame);
    m_pLabel->setObjectName(QStringLiteral("label"));
    m_pLabel->setFixedHeight(50);
    m_pLabel->setWordWrap(true);
    m_pLabel->setText(tr("Are you sure to cancel the task you selected?"));
    inner->addWidget(m_pIconLabel);
    inner->addWidget(m_pLabel, 1);
    row->addStretch();
    row->addWidget(frame);
    row->addStretch();
    SetConfirmBtnVisible(true);
    SetCancelBtnVisible(true);
    SetCloseBtnVisible(true);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnApplyBtn()), Qt::AutoConnection);
    ReConnect(GetCancelBtn(), SIGNAL(clicked()), this, SLOT(OnCancelBtn()), Qt::AutoConnection);
    ReConnect(GetCloseBtn(), SIGNAL(clicked()), this, SLOT(OnCancelBtn()), Qt::AutoConnection);
}

CDeleteTaskWnd::~CDeleteTaskWnd() = default;

void CDeleteTaskWnd::SetWndShowText(QString text)
{
    m_pLabel->setText(text);
}

void CDeleteTaskWnd::OnApplyBtn()
{
    m_bKeepTask = true;
    accept();
}

void CDeleteTaskWnd::OnCancelBtn()
{
    m_bKeepTask = false;
    close();
}
