#include "Dataloom/RemoteConfigWindow.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/PublicClientController.h"
#include "SimulatedSite/Site.h"
#include "support/Screenshot.h"

namespace remote_config_window_test {

using Dataloom::CRemoteConfigWindow;
using simsite::CSite;

constexpr std::uint32_t kDiskQuota = 1278;
constexpr int kQuotaChannel = 255;

// A storage server logged in under 7 whose quota record says 20 % pictures,
// 70 % records and 10 % additional information, and a camera not logged in.
class RemoteConfigWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Site()->Reset();
        simsite::DeviceInfo server;
        server.guid = "CVR-1";
        server.name = "Storage 1";
        server.address = "192.0.2.50";
        server.port = 8000;
        server.model = "CVR-64";
        server.serialNo = "SN0050";
        server.loginID = 7;
        server.category = 2;
        ASSERT_TRUE(Site()->AddDevice(server));
        simsite::DeviceInfo camera;
        camera.guid = "CAM-1";
        camera.name = "Gate";
        camera.address = "192.0.2.51";
        ASSERT_TRUE(Site()->AddDevice(camera));
        m_quota = *Site()->Config().Read("CVR-1", kDiskQuota, kQuotaChannel);
        m_quota[28] = 20;
        m_quota[76] = 70;
        m_quota[124] = 10;
        m_quota[150] = 0x5A;
        ASSERT_TRUE(Site()->Config().Write("CVR-1", kDiskQuota, kQuotaChannel, m_quota));
    }
    void TearDown() override
    {
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
        Site()->Reset();
    }

    static CSite* Site() { return CSite::Instance(); }
    static std::array<QSpinBox*, 3> QuotaBoxes(CRemoteConfigWindow& window)
    {
        const QList<QSpinBox*> boxes = window.findChildren<QSpinBox*>();
        return {boxes.value(0), boxes.value(1), boxes.value(2)};
    }
    static QStringList Texts(QWidget* page)
    {
        QStringList texts;
        for (const QLabel* label : page->findChildren<QLabel*>())
            texts << label->text();
        return texts;
    }

    std::vector<std::uint8_t> m_quota;
};

TEST_F(RemoteConfigWindowTest, OpensAtTheLocatedNodeOnceAndShowsTheServerQuota)
{
    CPublicClientController* controller = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    std::vector<std::pair<CRemoteConfigWindow::Page, std::array<int, 3>>> shown;
    const auto look = [&shown](CorvaGUIToolkit::CBaseDialog& dialog) {
        auto& window = static_cast<CRemoteConfigWindow&>(dialog);
        const auto boxes = QuotaBoxes(window);
        shown.push_back({window.CurrentPage(), {boxes[0]->value(), boxes[1]->value(), boxes[2]->value()}});
        if (window.CurrentPage() == CRemoteConfigWindow::QuotaPage)
            corvane::test::Screenshot(QStringLiteral("remote-configuration-quota"), &window);
    };
    CorvaGUIToolkit::CDialogScript::Push({QStringLiteral("Dataloom::CRemoteConfigWindow"), 0, look});
    CorvaGUIToolkit::CDialogScript::Push({QStringLiteral("Dataloom::CRemoteConfigWindow"), 0, look});

    controller->SetRemoteLocateToNode(41, 3);
    controller->ShowRemoteConfig("CVR-1", nullptr, 0, false, false);
    controller->ShowRemoteConfig("CVR-1", nullptr, 0, false, false);

    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].first, CRemoteConfigWindow::QuotaPage);
    EXPECT_EQ(shown[0].second, (std::array<int, 3>{20, 70, 10}));
    EXPECT_EQ(shown[1].first, CRemoteConfigWindow::InformationPage) << "the located node is used once";
}

TEST_F(RemoteConfigWindowTest, SavingTheQuotaChangesOnlyTheRatios)
{
    CRemoteConfigWindow window("CVR-1", 0, nullptr);
    QuotaBoxes(window)[1]->setValue(60);
    window.findChild<QPushButton*>(QStringLiteral("m_pBtnSaveQuota"))->click();

    std::vector<std::uint8_t> expected = m_quota;
    expected[76] = 60;
    EXPECT_EQ(*Site()->Config().Read("CVR-1", kDiskQuota, kQuotaChannel), expected);
}

TEST_F(RemoteConfigWindowTest, AQuotaTheDeviceDoesNotAnswerIsUnknownNotZero)
{
    struct Case
    {
        const char* shows;
        std::string guid;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"a refused read", "CVR-1", [] { Site()->Config().SetFault("CVR-1", kDiskQuota, {23, 0}); }},
        {"a short read", "CVR-1",
         [] {
             // The clock is read first.
             Site()->ScriptOutcome("NVX_GetDVRConfig", simsite::Outcome::Success());
             Site()->ScriptOutcome("NVX_GetDVRConfig", simsite::Outcome::Length(40));
         }},
        {"a device not logged in", "CAM-1", [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        c.arrange();
        CRemoteConfigWindow window(c.guid, 0, nullptr);
        for (QSpinBox* box : QuotaBoxes(window))
            EXPECT_FALSE(box->isEnabled());
        const auto* pages = window.findChild<QStackedWidget*>(QStringLiteral("m_pPages"));
        EXPECT_TRUE(Texts(pages->widget(CRemoteConfigWindow::QuotaPage)).contains(
            QStringLiteral("The quota of this device is unknown.")));
        window.findChild<QPushButton*>(QStringLiteral("m_pBtnSaveQuota"))->click();
        EXPECT_TRUE(Site()->GetCalls("NVX_SetDVRConfig").empty()) << "nothing is written over an unread record";
        Site()->Config().ClearFault("CVR-1", kDiskQuota);
    }
}

TEST_F(RemoteConfigWindowTest, ARefusedClockIsToldAndAnAcceptedOneShown)
{
    CRemoteConfigWindow window("CVR-1", 0, nullptr);
    window.ShowPage(CRemoteConfigWindow::TimePage);
    auto* sync = window.findChild<QPushButton*>(QStringLiteral("m_pBtnSyncTime"));
    QWidget* page = window.findChild<QStackedWidget*>(QStringLiteral("m_pPages"))->widget(CRemoteConfigWindow::TimePage);
    EXPECT_TRUE(Texts(page).contains(QStringLiteral("Not set")));

    Site()->Config().SetFault("CVR-1", 432, {23, 0});
    sync->click();
    EXPECT_FALSE(Texts(page).contains(QStringLiteral("Saved.")));
    EXPECT_TRUE(Texts(page).contains(QStringLiteral("Not set")));

    Site()->Config().ClearFault("CVR-1", 432);
    sync->click();
    EXPECT_TRUE(Texts(page).contains(QStringLiteral("Saved.")));
    EXPECT_FALSE(Texts(page).contains(QStringLiteral("Not set")));
}

TEST_F(RemoteConfigWindowTest, ADeviceOrAccountNotOnTheSiteIsSaidSo)
{
    CRemoteConfigWindow device("GONE", 0, nullptr);
    EXPECT_TRUE(Texts(&device).contains(QStringLiteral("The device is not on the site.")));
    CRemoteConfigWindow account(std::int64_t(99), nullptr);
    EXPECT_TRUE(Texts(&account).contains(QStringLiteral("The cloud account is not on the site.")));
}

TEST_F(RemoteConfigWindowTest, EveryPagesNameShowsWholeInTheList)
{
    CRemoteConfigWindow window("CVR-1", 0, nullptr);
    window.show();
    const auto* list = window.findChild<QListWidget*>("m_pPageList");
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->count(), 0);
    for (int row = 0; row < list->count(); ++row) {
        EXPECT_LE(list->sizeHintForIndex(list->model()->index(row, 0)).width(), list->viewport()->width())
            << list->item(row)->text().toStdString() << " is not cut";
    }
}

TEST_F(RemoteConfigWindowTest, ACloudUserSeesTheDevicesOfItsAccount)
{
    ASSERT_TRUE(Site()->AddCloudAccount({3, "Shop", "shop-user", 4242}));
    simsite::DeviceInfo cloud;
    cloud.guid = "CLOUD-1";
    cloud.name = "Till";
    cloud.serialNo = "C0001";
    cloud.family = simsite::DeviceFamily::Cloud;
    cloud.accountID = 3;
    ASSERT_TRUE(Site()->AddDevice(cloud));

    CRemoteConfigWindow window(std::int64_t(4242), nullptr);
    const QStringList texts = Texts(&window);
    EXPECT_TRUE(texts.contains(QStringLiteral("Shop")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Till  C0001")));
}

// A security control panel's window has its input, output and report pages,
// each at its own node; other devices open at their information there.
TEST_F(RemoteConfigWindowTest, ASecurityControlPanelHasItsInputOutputAndReportPages)
{
    simsite::DeviceInfo panel;
    panel.guid = "AH-1";
    panel.name = "Vault Panel";
    panel.category = 101;
    panel.loginID = 9;
    panel.zones = {{"", 1, "Vault Door"}, {"", 2, "Corridor"}};
    panel.alarmOutputs = {{"", 1, "Siren"}};
    panel.alarmOutputs[0].opened = true;
    ASSERT_TRUE(Site()->AddDevice(panel));
    const struct
    {
        const char* what;
        const char* device;
        int parentItem;
        CRemoteConfigWindow::Page page;
        QStringList texts;
    } cases[] = {
        {"the panel's input", "AH-1", 25, CRemoteConfigWindow::AlarmInputPage, {"Vault Door", "Corridor"}},
        {"the panel's output", "AH-1", 26, CRemoteConfigWindow::AlarmOutputPage, {"Siren  On"}},
        {"the panel's report", "AH-1", 27, CRemoteConfigWindow::AlarmReportPage,
         {"The device reports no upload settings."}},
        {"a camera at the input node", "CAM-1", 25, CRemoteConfigWindow::InformationPage, {}},
        {"a server at the report node", "CVR-1", 27, CRemoteConfigWindow::InformationPage, {}},
    };
    CPublicClientController* controller = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    for (const auto& c : cases) {
        int shown = -1;
        int pages = 0;
        QStringList texts;
        CorvaGUIToolkit::CDialogScript::Push(
            {QStringLiteral("Dataloom::CRemoteConfigWindow"), 0, [&](CorvaGUIToolkit::CBaseDialog& dialog) {
                 auto& window = static_cast<CRemoteConfigWindow&>(dialog);
                 shown = int(window.CurrentPage());
                 auto* stack = window.findChild<QStackedWidget*>(QStringLiteral("m_pPages"));
                 pages = stack->count();
                 texts = Texts(stack->currentWidget());
                 if (c.page == CRemoteConfigWindow::AlarmInputPage)
                     corvane::test::Screenshot(QStringLiteral("guide-alarmhost-remote-input"), &window);
             }});
        controller->SetRemoteLocateToNode(-1, c.parentItem);
        controller->ShowRemoteConfig(c.device, nullptr, 0, false, false);
        EXPECT_EQ(shown, int(c.page)) << c.what;
        EXPECT_EQ(pages, c.page == CRemoteConfigWindow::InformationPage ? 4 : 7) << c.what;
        for (const QString& text : c.texts)
            EXPECT_TRUE(texts.contains(text)) << c.what << ": " << text.toStdString();
    }
}

}  // namespace remote_config_window_test
