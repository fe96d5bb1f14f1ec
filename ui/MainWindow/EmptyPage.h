#pragma once

#include <QPointer>
#include <QString>

#include "ui/MainWindow/PageNames.h"

class QWidget;

namespace Corvane {

// A page whose content is not built yet: it takes its place in the
// registry, the control panel and the menus, and its tab shows an empty view
// with the page's name. The derived page gives its texts and icons, the
// texts translated in the derived class's context. GUI thread.
class CEmptyPage : public CIdleNamedPage<>
{
public:
    explicit CEmptyPage(const PageTexts& texts);
    ~CEmptyPage() override;
    CEmptyPage(const CEmptyPage&) = delete;
    CEmptyPage& operator=(const CEmptyPage&) = delete;

    // Built on first use, so that a page opened before InitUi still shows.
    QWidget* GetOperatorView() const override;
    void InitUi() override;

protected:
    // For a page that is a widget itself: its name is shown in that widget,
    // which stays the page's own object.
    CEmptyPage(const PageTexts& texts, QWidget* selfView);

private:
    void FillView(QWidget* view) const;

    QWidget* const m_pSelfView;
    // Made by the page when it is not its own view; a tab's stack may take it
    // along when its window goes first.
    mutable QPointer<QWidget> m_pView;
};

}  // namespace Corvane
