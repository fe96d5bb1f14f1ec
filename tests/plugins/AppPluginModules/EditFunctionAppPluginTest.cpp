// The edit-function plug-in module as the client loads it: it hands the
// client's own edit-function page, a dialog page, to the page host.
#include <gtest/gtest.h>

#include <QLibrary>
#include <QPluginLoader>

#include "logical/PublicInterface/IClientAppPluginAPI.h"
#include "support/BuildPaths.h"
#include "ui/MainWindow/AbstractDialog.h"
#include "ui/MainWindow/IAbstractAppUI.h"

namespace edit_function_app_plugin_test {

QString ModulePath()
{
    return corvane::test::DevicePluginDir() + QStringLiteral("/EditFunctionAppPlugin.so");
}

TEST(EditFunctionAppPluginTest, TheModuleBindsToTheClientsPageAndDialog)
{
    QLibrary module(ModulePath());
    module.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    ASSERT_TRUE(module.load()) << module.errorString().toStdString();
    EXPECT_EQ(module.resolve("_ZTVN7Corvane22CEditFunctionInterfaceE"), nullptr) << "a page of its own";
    EXPECT_EQ(module.resolve("_ZN7Corvane19CEditFunctionWidget16staticMetaObjectE"), nullptr) << "a dialog of its own";
}

TEST(EditFunctionAppPluginTest, ItsMainPageIsTheEditFunctionDialogPageWhileInitialised)
{
    QPluginLoader loader(ModulePath());
    auto* plugin = dynamic_cast<corvane::IClientAppPluginAPI*>(loader.instance());
    ASSERT_NE(plugin, nullptr) << loader.errorString().toStdString();
    EXPECT_EQ(plugin->GetPluginID(), "EditFunctionPlugin");
    corvane::IAbstractAppUI* ui = plugin->GetAppUI();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->GetMainWidget(), nullptr) << "before Initialize";

    ASSERT_TRUE(plugin->Initialize());
    corvane::IAbstractWidget* page = ui->GetMainWidget();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetFrameID(), QStringLiteral("EditFunction"));
    EXPECT_EQ(page->GetPanelDescription(), QStringLiteral("ADD/Delete common functions."));
    EXPECT_EQ(page->GetOperatorView(), nullptr) << "never a tab";
    EXPECT_NE(dynamic_cast<Corvane::CAbstractDialog*>(page), nullptr) << "page opening runs it as a dialog";
    EXPECT_EQ(ui->GetWidgetByFrameID("EditFunction"), page);
    EXPECT_EQ(ui->GetWidgetByFrameID("HeatMap"), nullptr);
    EXPECT_TRUE(ui->GetAuxiliaryName().isEmpty());

    plugin->Finalize();
    EXPECT_EQ(ui->GetMainWidget(), nullptr);
    EXPECT_EQ(ui->GetWidgetByFrameID("EditFunction"), nullptr);
}

}  // namespace edit_function_app_plugin_test
