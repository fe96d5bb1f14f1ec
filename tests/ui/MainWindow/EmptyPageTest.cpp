#include "ui/MainWindow/EmptyPage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QLabel>
#include <QPointer>
#include <QWidget>

#include "CorvaGUIToolkit/DialogScript.h"
#include "logical/ProcessComm/VideoWallProcessComm/VideoWallProcessCommMgr.h"
#include "ui/MainWindow/PortalisInterface.h"
#include "ui/MainWindow/VideoWallClientInterface.h"
#include "ui/SystemOption/SystemOptionInterface.h"

namespace corvane::test {
namespace empty_page_test {

using PageFactory = std::function<IAbstractWidget*()>;

// A page that has only its names and icons yet.
class CNamedOnlyPage : public Corvane::CEmptyPage
{
public:
    CNamedOnlyPage()
        : CEmptyPage({"AccountManagement", "CUserManagementInterface", "Account Management",
                      "Add, modify, delete users, and assign operate permissions for them.",
                      ":/Corvane/ControlPanel/Images/ControlPanel/UserManagement.png", nullptr, nullptr})
    {
    }
};

QString ShownTitle(const QWidget* view)
{
    const auto* title = view->findChild<QLabel*>(QStringLiteral("m_pPageTitleLabel"));
    return title ? title->text() : QString();
}

TEST(EmptyPageTest, PagesNotInTheClientYetShowTheirNameInATab)
{
    const struct
    {
        const char* frameID;
        const char* name;
        bool ownView;
        PageFactory make;
    } cases[] = {
        {"AccountManagement", "Account Management", false, [] { return new CNamedOnlyPage; }},
    };
    for (const auto& c : cases) {
        std::unique_ptr<IAbstractWidget> page(c.make());
        EXPECT_EQ(page->GetFrameID(), QString::fromLatin1(c.frameID));
        EXPECT_EQ(page->GetTabName(), QString::fromLatin1(c.name)) << c.frameID;
        EXPECT_EQ(page->GetPanelName(), page->GetTabName()) << c.frameID;
        EXPECT_EQ(page->GetMenuName(), page->GetTabName()) << c.frameID;
        page->InitUi();
        page->InitUi();
        QPointer<QWidget> view = page->GetOperatorView();
        ASSERT_FALSE(view.isNull()) << c.frameID;
        EXPECT_EQ(view == dynamic_cast<QWidget*>(page.get()), c.ownView) << c.frameID;
        EXPECT_EQ(ShownTitle(view), QString::fromLatin1(c.name)) << c.frameID;
        EXPECT_EQ(view->findChildren<QLabel*>().size(), 1) << c.frameID << ": built once";
        EXPECT_TRUE(page->ShowView()) << c.frameID;
        EXPECT_FALSE(page->IsWorking()) << c.frameID;
        page.reset();
        EXPECT_TRUE(view.isNull()) << c.frameID << ": the view goes with its page";
    }
}

TEST(EmptyPageTest, AViewTakenAlongByItsWindowIsNotDeletedTwice)
{
    auto page = std::make_unique<CNamedOnlyPage>();
    {
        QWidget window;
        page->GetOperatorView()->setParent(&window);
    }
    EXPECT_EQ(page->GetOperatorView(), page->GetOperatorView()) << "a new view is made when needed";
    EXPECT_EQ(ShownTitle(page->GetOperatorView()), QStringLiteral("Account Management"));
}

TEST(EmptyPageTest, DialogPagesHaveNoViewAndOpenTheirDialog)
{
    Corvane::CSystemOptionInterface options;
    Corvane::CPortalisInterface portalis;
    Corvane::CVideoWallClientInterface videoWall;
    const struct
    {
        Corvane::CAbstractDialog* page;
        const char* frameID;
        const char* name;
        bool described;
    } cases[] = {
        {&options, "SystemOption", "System Option", true},
        {&portalis, "Portalis", "Portalis", true},
        {&videoWall, "VideoWall Client", "VideoWall Client", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.page->GetFrameID(), QString::fromLatin1(c.frameID));
        EXPECT_EQ(c.page->GetTabName(), QString::fromLatin1(c.name)) << c.frameID;
        EXPECT_EQ(c.page->GetPanelDescription().isEmpty(), !c.described) << c.frameID;
        EXPECT_EQ(c.page->GetOperatorView(), nullptr) << c.frameID;
        EXPECT_TRUE(c.page->ShowView()) << c.frameID;
    }
    EXPECT_EQ(portalis.GetPanelDescription(),
              QStringLiteral("All Portalis Operation, include Portalis Manager,Alarm,Event Manager"));

    CorvaGUIToolkit::CDialogScript::Clear();
    CorvaGUIToolkit::CDialogScript::Push(0);
    QWidget parent;
    portalis.ShowDialog(&parent);
    EXPECT_EQ(CorvaGUIToolkit::CDialogScript::PendingCount(), 1) << "the access-control client shows itself";
    videoWall.ShowDialog(&parent);
    EXPECT_TRUE(Foundry::CSingleton<Corvane::CVideoWallProcessCommMgr>::Instance()->HasVideoWallProcess());
    options.ShowDialog(&parent);
    ASSERT_EQ(CorvaGUIToolkit::CDialogScript::Journal().size(), 1u);
    EXPECT_EQ(CorvaGUIToolkit::CDialogScript::Journal().front().ClassName, QStringLiteral("CSystemOptionWidget"));
    CorvaGUIToolkit::CDialogScript::Clear();
}

}  // namespace empty_page_test
}  // namespace corvane::test
