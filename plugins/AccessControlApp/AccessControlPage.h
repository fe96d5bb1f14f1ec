#pragma once

#include <functional>

#include <QPointer>

#include "AccessControlApp/AccessControlAppPlugin.h"
#include "ui/MainWindow/PageNames.h"

namespace AccessControlApp {

// The main page of an access-control plug-in: its frame ID and look, and a
// view built when first asked for, not by InitUi. The page owns the view, wherever a window or a
// wizard holds it meanwhile. GUI thread.
class CAccessControlPage final : public Corvane::CIdlePage<corvane::IAbstractWidget>
{
public:
    CAccessControlPage(QString frameID, PageLook look, std::function<QWidget*()> makeView);
    ~CAccessControlPage() override;
    CAccessControlPage(const CAccessControlPage&) = delete;
    CAccessControlPage& operator=(const CAccessControlPage&) = delete;

    QString GetFrameID() const override { return m_strFrameID; }
    QString GetPanelName() const override { return m_look.name; }
    QString GetPanelDescription() const override { return m_look.description; }
    QPixmap GetPanelIcon() const override { return QPixmap(m_look.icon); }
    QString GetTabName() const override { return m_look.name; }
    QPixmap GetTabIcon() const override { return QPixmap(m_look.icon); }
    QString GetMenuName() const override { return m_look.name; }
    QPixmap GetMenuIcon() const override { return QPixmap(m_look.icon); }
    // Builds the view on the first call.
    QWidget* GetOperatorView() const override;
    void InitUi() override;

private:
    const QString m_strFrameID;
    const PageLook m_look;
    const std::function<QWidget*()> m_makeView;
    mutable QPointer<QWidget> m_pView;
};

}  // namespace AccessControlApp
