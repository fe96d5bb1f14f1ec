#include "ui/MainWindow/EmptyPage.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace Corvane {

CEmptyPage::CEmptyPage(const PageTexts& texts) : CEmptyPage(texts, nullptr) {}

CEmptyPage::CEmptyPage(const PageTexts& texts, QWidget* selfView) : CIdlePage(texts), m_pSelfView(selfView) {}

CEmptyPage::~CEmptyPage()
{
    delete m_pView.data();
}

QWidget* CEmptyPage::GetOperatorView() const
{
    if (m_pSelfView) {
        FillView(m_pSelfView);
        return m_pSelfView;
    }
    if (!m_pView) {
        auto* view = new QFrame;
        view->setObjectName(QStringLiteral("m_pEmptyPageView"));
        FillView(view);
        m_pView = view;
    }
    return m_pView.data();
}

void CEmptyPage::InitUi()
{
    GetOperatorView();
}

void CEmptyPage::FillView(QWidget* view) const
{
    if (view->findChild<QLabel*>(QStringLiteral("m_pPageTitleLabel"), Qt::FindDirectChildrenOnly))
        return;
    auto* title = new QLabel(Name(), view);
    title->setObjectName(QStringLiteral("m_pPageTitleLabel"));
    title->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(view);
    layout->addWidget(title);
}

}  // namespace Corvane
