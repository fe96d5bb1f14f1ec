#include "ui/Stornix/ImportCameraInterface.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QAbstractItemView>
#include <QPushButton>
#include <QTest>

#include "CorvaGUIToolkit/DialogScript.h"
#include "RecorderPageTest.h"
#include "support/Screenshot.h"
#include "ui/MainWindow/ViewElementManager.h"
#include "ui/MainWindow/ViewStoregeManager.h"
#include "ui/Stornix/CameraImportDialog.h"
#include "ui/Stornix/CameraImportWidget.h"
#include "ui/Stornix/DiskConfigDialog.h"
#include "ui/Stornix/DiskConfigInterface.h"
#include "ui/Stornix/DiskConfigWidget.h"

namespace recorder_panels_test {

using Corvane::CDialogPage;
using CorvaGUIToolkit::CBaseDialogWithBottom;
using CorvaGUIToolkit::CDialogScript;

class RecorderPanelsTest : public corvane::test::RecorderPageTest
{
protected:
    void TearDown() override
    {
        CDialogScript::Clear();
        Corvane::CViewElementManager::ReleaseInstance();
        Corvane::CViewStoregeManager::Instance()->UnInit();
        RecorderPageTest::TearDown();
    }

    static QStringList ManagementPages()
    {
        Corvane::CViewStoregeManager::Instance()->UnInit();
        Corvane::CViewElementManager::ReleaseInstance();
        Corvane::CViewStoregeManager::Instance()->Init();
        Corvane::CViewElementManager::Instance()->Init();
        QVector<Corvane::CViewElement> elements;
        Corvane::CViewElementManager::Instance()->GetViewElements(Corvane::IControlPanelManager::ManagementView,
                                                                  elements);
        QStringList pages;
        for (const Corvane::CViewElement& element : elements)
            pages.append(element.GetFrameID());
        return pages;
    }
};

TEST_F(RecorderPanelsTest, EachPanelNamesItsPageAndOpensItInItsOwnHostDialog)
{
    struct Case
    {
        const char* name;
        std::function<std::unique_ptr<CDialogPage>()> make;
        const char* frameID;
        const char* panelName;
        const char* description;
        const char* dialogClass;
        const char* title;
        bool confirmShown;
        std::function<bool(QWidget*)> holdsPage;
    };
    const Case cases[] = {
        {"channels", [] { return std::make_unique<Corvane::CImportCameraInterface>(); }, "Import Camera", "Import Camera",
         "Camera add, modify, delete and equipment.", "Corvane::CCameraImportDialog", "Camera Import", false,
         [](QWidget* d) { return d->findChild<Corvane::CCameraImportWidget*>() != nullptr; }},
        {"disks", [] { return std::make_unique<Corvane::CDiskConfigInterface>(); }, "DiskManagement", "Disk Management",
         "Configure video storage location and space.", "Corvane::CDiskConfigDialog", "Disk Management", true,
         [](QWidget* d) { return d->findChild<Corvane::CDiskConfigWidget*>() != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<CDialogPage> panel = c.make();
        EXPECT_EQ(panel->GetFrameID(), c.frameID);
        EXPECT_EQ(panel->GetPanelName(), c.panelName);
        EXPECT_EQ(panel->GetTabName(), c.panelName);
        EXPECT_EQ(panel->GetMenuName(), c.panelName);
        EXPECT_EQ(panel->GetPanelDescription(), c.description);
        EXPECT_FALSE(panel->GetPanelIcon().isNull());
        EXPECT_FALSE(panel->GetTabIcon().isNull());
        EXPECT_FALSE(panel->GetMenuIcon().isNull());
        EXPECT_EQ(panel->GetOperatorView(), nullptr);
        bool checked = false;
        CDialogScript::Push({c.dialogClass, QDialog::Rejected, [&](CorvaGUIToolkit::CBaseDialog& dialog) {
                                 auto& host = static_cast<CBaseDialogWithBottom&>(dialog);
                                 checked = true;
                                 EXPECT_EQ(host.windowTitle(), c.title);
                                 EXPECT_EQ(host.GetCancelBtn()->text(), "Close");
                                 EXPECT_EQ(!host.GetConfirmBtn()->isHidden(), c.confirmShown);
                                 EXPECT_EQ(host.size(), QSize(800, 600));
                                 EXPECT_TRUE(c.holdsPage(&host));
                             }});
        panel->ShowDialog(nullptr);
        EXPECT_TRUE(checked) << "the dialog came up";
    }
}

TEST_F(RecorderPanelsTest, TheControlPanelOffersTheRecorderPagesOnlyWithTheRecorder)
{
    const QStringList withRecorder = ManagementPages();
    EXPECT_TRUE(withRecorder.contains("Import Camera"));
    EXPECT_TRUE(withRecorder.contains("DiskManagement"));

    // Another maker device first: an ordinary client.
    Site()->Reset();
    ASSERT_TRUE(Site()->AddDevice(kRecorderLogin, simsite::DeviceInfo{"NVR-1", "Recorder", "10.0.0.9", 8000, 0}));
    const QStringList without = ManagementPages();
    EXPECT_FALSE(without.contains("Import Camera"));
    EXPECT_FALSE(without.contains("DiskManagement"));
    EXPECT_TRUE(without.contains("SystemOption"));
}

TEST_F(RecorderPanelsTest, TheChannelPageInBothViews)
{
    Corvane::CCameraImportDialog dialog(nullptr);
    auto* page = dialog.findChild<Corvane::CCameraImportWidget*>();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page->IsLoading(); }, 30000));
    EXPECT_EQ(page->findChild<QAbstractItemView*>("m_pTreeView")->model()->rowCount(), 3);
    corvane::test::Screenshot(QStringLiteral("recorder-channels-list"), &dialog);
    page->findChild<QPushButton*>("m_pShowModeBtn")->click();
    corvane::test::Screenshot(QStringLiteral("recorder-channels-thumbnails"), &dialog);
    EXPECT_EQ(page->findChild<QPushButton*>("m_pShowModeBtn")->toolTip(), "List");
}

}  // namespace recorder_panels_test
