#include "ui/LocalLog/LogSearchInterface.h"

#include <gtest/gtest.h>

#include <memory>

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QTranslator>
#include <QWidget>

#include "support/BuildPaths.h"
#include "support/DataDirTest.h"
#include "ui/LocalLog/LocalLogWidget.h"
#include "ui/LocalLog/LogSearchWidget.h"

namespace corvane::test {
namespace log_search_interface_test {

using LogSearchInterfaceTest = DataDirTest;

TEST_F(LogSearchInterfaceTest, TheFirstInitUiMakesThePageAndTheModuleDeletesIt)
{
    auto module = std::make_unique<Corvane::CLogSearchInterface>();
    EXPECT_EQ(module->GetOperatorView(), nullptr);
    module->UpdateAfterSwitchUser();
    EXPECT_EQ(module->GetOperatorView(), nullptr) << "a user switch makes no page";

    module->InitUi();
    QPointer<QWidget> page = module->GetOperatorView();
    ASSERT_FALSE(page.isNull());
    EXPECT_NE(qobject_cast<Corvane::CLocalLogWidget*>(page), nullptr);
    module->InitUi();
    EXPECT_EQ(module->GetOperatorView(), page.data()) << "one page";
    EXPECT_FALSE(module->GetTabIcon().isNull());
    EXPECT_TRUE(module->ShowView());
    EXPECT_FALSE(module->IsWorking());
    EXPECT_TRUE(module->GetWorkInfomation().isEmpty());

    module.reset();
    EXPECT_TRUE(page.isNull()) << "the page goes with its module";
}

TEST_F(LogSearchInterfaceTest, APageDeletedByItsWindowIsForgottenAndMadeAgain)
{
    Corvane::CLogSearchInterface module;
    module.InitUi();
    {
        QWidget tab;
        module.GetOperatorView()->setParent(&tab);
    }
    EXPECT_EQ(module.GetOperatorView(), nullptr);
    module.UpdateAfterSwitchUser();
    module.InitUi();
    EXPECT_NE(module.GetOperatorView(), nullptr) << "a fresh page";
}

TEST_F(LogSearchInterfaceTest, TheNamesFollowTheTranslationAndTheFrameDoesNot)
{
    Corvane::CLogSearchInterface module;
    EXPECT_EQ(module.GetFrameID(), "LocalLog");
    EXPECT_EQ(module.GetPanelName(), "Log Search");
    EXPECT_EQ(module.GetPanelDescription(), "Search, view and backup of local and remote logs.");

    QTranslator french;
    ASSERT_TRUE(french.load(QStringLiteral("LogSearchInterfaceTest"), TestTranslationDir()));
    QCoreApplication::installTranslator(&french);
    const QString frame = module.GetFrameID();
    const QString panel = module.GetPanelName();
    const QString tab = module.GetTabName();
    const QString menu = module.GetMenuName();
    QCoreApplication::removeTranslator(&french);

    EXPECT_EQ(frame, "LocalLog");
    EXPECT_EQ(panel, "Recherche de journaux");
    EXPECT_EQ(tab, panel);
    EXPECT_EQ(menu, panel);
}

TEST_F(LogSearchInterfaceTest, TheDialogFormHoldsOnePageAtItsFixedSize)
{
    Corvane::CLogSearchWidget dialog(nullptr);
    dialog.show();
    EXPECT_EQ(dialog.GetTitle(), "Log Search");
    EXPECT_EQ(dialog.size(), QSize(800, 600));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_TRUE(dialog.GetCloseBtn()->isVisible());
    EXPECT_EQ(dialog.findChildren<Corvane::CLocalLogWidget*>().size(), 1);
}

}  // namespace log_search_interface_test
}  // namespace corvane::test
