#include "ui/MainWindow/EmptyPage.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace Corvane {

CEmptyPage::CEmptyPage(const PageTexts& texts) : CEmptyPage(texts, nullptr) {}

CEmptyPage::CEmptyPage(const PageTexts& texts, QWidget* selfView) : m_texts(texts), m_pSelfView(selfView) {}

CEmptyPage::~CEmptyPage()
{
    delete m_pView.data();
}

QString CEmptyPage::GetFrameID() const
{
    return m_texts.FrameID();
}

QString CEmptyPage::GetName() const
{
    return m_texts.Translate(m_texts.name);
}

QString CEmptyPage::GetPanelName() const
{
    return GetName();
}

QString CEmptyPage::GetPanelDescription() const
{
    return m_texts.Translate(m_texts.description);
}

QPixmap CEmptyPage::GetPanelIcon() const
{
    return PageTexts::Picture(m_texts.panelIcon);
}

QString CEmptyPage::GetTabName() const
{
    return GetName();
}

QPixmap CEmptyPage::GetTabIcon() const
{
    return PageTexts::Picture(m_texts.tabIcon);
}

QString CEmptyPage::GetMenuName() const
{
    return GetName();
}

QPixmap CEmptyPage::GetMenuIcon() const
{
    return PageTexts::Picture(m_texts.menuIcon);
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
    auto* title = new QLabel(GetName(), view);
    title->setObjectName(QStringLiteral("m_pPageTitleLabel"));
    title->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(view);
    layout->addWidget(title);
}

}  // namespace Corvane
