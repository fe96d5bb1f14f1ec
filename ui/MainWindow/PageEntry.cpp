#include "ui/MainWindow/PageEntry.h"

#include <QWidget>

namespace Corvane {

namespace {

corvane::IAbstractWidget* AsPage(QWidget* view)
{
    return dynamic_cast<corvane::IAbstractWidget*>(view);
}

}  // namespace

CPageEntry::CPageEntry(const PageTexts& texts, Maker maker)
    : CPageNames(texts),
      m_page([maker = std::move(maker)] { return maker()->GetOperatorView(); },
             [](QWidget* view) { AsPage(view)->UpdateAfterSwitchUser(); })
{
    // As a page made with the registry, it has a view before any InitUi.
    m_page.Want();
}

CPageEntry::~CPageEntry() = default;

corvane::IAbstractWidget* CPageEntry::Built() const
{
    return AsPage(m_page.Built());
}

QWidget* CPageEntry::GetOperatorView() const
{
    return m_page.View();
}

void CPageEntry::InitUi()
{
    m_page.Want();
}

bool CPageEntry::ShowView()
{
    corvane::IAbstractWidget* page = Built();
    return !page || page->ShowView();
}

void CPageEntry::HideView()
{
    if (corvane::IAbstractWidget* page = Built())
        page->HideView();
}

void CPageEntry::UpdateAfterSwitchUser()
{
    m_page.SwitchUser();
}

bool CPageEntry::IsWorking() const
{
    const corvane::IAbstractWidget* page = Built();
    return page && page->IsWorking();
}

void CPageEntry::StopWorking()
{
    if (corvane::IAbstractWidget* page = Built())
        page->StopWorking();
}

QString CPageEntry::GetWorkInfomation() const
{
    const corvane::IAbstractWidget* page = Built();
    return page ? page->GetWorkInfomation() : QString();
}

void CPageEntry::Close()
{
    if (corvane::IAbstractWidget* page = Built())
        page->Close();
}

}  // namespace Corvane
