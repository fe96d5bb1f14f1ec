#pragma once

// The base of page entries whose widget is made on first view.

#include "ui/MainWindow/PageNames.h"
#include "ui/MainWindow/PageOnFirstView.h"

class QWidget;

namespace Corvane {

// A page of fixed texts whose widget is made when its view is first asked for
// after InitUi (see CPageOnFirstView) and is told of a user change through
// the updater, if one is given. It runs no work of its own. GUI thread.
class CFirstViewPage : public CIdleNamedPage<>
{
public:
    ~CFirstViewPage() override;
    CFirstViewPage(const CFirstViewPage&) = delete;
    CFirstViewPage& operator=(const CFirstViewPage&) = delete;

    // Null before InitUi and once the page is gone; the first call after
    // InitUi makes the page.
    QWidget* GetOperatorView() const override;
    void InitUi() override;
    void UpdateAfterSwitchUser() override;

protected:
    CFirstViewPage(const PageTexts& texts, CPageOnFirstView::Maker maker, CPageOnFirstView::Updater afterUserSwitch = {});

    // The page if it was made, without making it.
    QWidget* BuiltPage() const { return m_page.Built(); }

private:
    mutable CPageOnFirstView m_page;
};

}  // namespace Corvane
