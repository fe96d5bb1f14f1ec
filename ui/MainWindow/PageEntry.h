#pragma once

#include <functional>

#include <QString>

#include "ui/MainWindow/PageNames.h"
#include "ui/MainWindow/PageOnFirstView.h"

namespace Corvane {

// The registry's entry for a page widget that is itself a page: it answers
// with the page's names and icons (the name is the panel, tab and menu name),
// and the page is made when its view is first asked for, then stands as one
// made at start would (a user change before it reaches it once made). A page
// a window deleted comes back after the next InitUi. Owned by the registry.
class CPageEntry : public CPageNames<>
{
public:
    // The page the maker returns is its own operator view.
    using Maker = std::function<corvane::IAbstractWidget*()>;

    CPageEntry(const PageTexts& texts, Maker maker);
    ~CPageEntry() override;
    CPageEntry(const CPageEntry&) = delete;
    CPageEntry& operator=(const CPageEntry&) = delete;

    // The first call makes the page.
    QWidget* GetOperatorView() const override;
    void InitUi() override;
    bool ShowView() override;
    void HideView() override;
    void UpdateAfterSwitchUser() override;
    bool IsWorking() const override;
    void StopWorking() override;
    QString GetWorkInfomation() const override;
    void Close() override;

private:
    // The page when it was made, without making it.
    corvane::IAbstractWidget* Built() const;

    mutable CPageOnFirstView m_page;
};

}  // namespace Corvane
