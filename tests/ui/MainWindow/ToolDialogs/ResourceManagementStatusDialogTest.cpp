#include "ui/MainWindow/ToolDialogs/ResourceManagementStatusDialog.h"

#include <gtest/gtest.h>

#include <memory>

#include <QAbstractItemModel>
#include <QApplication>
#include <QHeaderView>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TableView.h"
#include "DevicePlugins/MarbDeviceManager.h"
#include "DevicePlugins/SkyletManager.h"
#include "Dataloom/PublicClientController.h"
#include "NuvexSDK/NuvexSDK.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Singleton.h"
#include "logical/Entity/GroupManager.h"
#include "support/CameraGroupsSite.h"
#include "support/ClientLook.h"
#include "support/DataDirTest.h"
#include "support/Screenshot.h"
#include "support/ShownNotices.h"

namespace corvane::test {
namespace resource_status_dialog_test {

using Corvane::CResourceManagementStatusDialog;
using simsite::DeviceFamily;
using simsite::DeviceInfo;
using Rows = std::vector<std::vector<QString>>;

// Two encoders, a storage server and an access controller of the maker, two
// cloud devices; three groups sharing five cameras.
class ResourceStatusDialogTest : public DataDirTest
{
protected:
    void SetUp() override
    {
        DataDirTest::SetUp();
        CloseToolkitNotices();
        Site().Reset();
        const DeviceInfo devices[] = {
            Device("ENC-1", DeviceFamily::Marb, corvane::Device::EncodeDevice),
            Device("ENC-2", DeviceFamily::Marb, corvane::Device::EncodeDevice),
            Device("SS-1", DeviceFamily::Marb, corvane::Device::StorageServer),
            Device("ACS-1", DeviceFamily::Marb, corvane::Device::AccessControlDevice),
            Device("CLOUD-1", DeviceFamily::Cloud, -1),
            Device("CLOUD-2", DeviceFamily::Cloud, -1),
        };
        for (const DeviceInfo& device : devices)
            ASSERT_TRUE(Site().AddDevice(device)) << device.guid;
        m_pGroups = std::make_unique<CCameraGroupsSite>(3, 5);
        m_pMarb = std::make_unique<DevicePlugins::CMarbDeviceManager>(Site());
        m_pSkylet = std::make_unique<DevicePlugins::CSkyletManager>(Site());
    }

    void TearDown() override
    {
        CloseToolkitNotices();
        m_pGroups.reset();
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
        m_pSkylet.reset();
        m_pMarb.reset();
        Site().Reset();
        DataDirTest::TearDown();
    }

    static DeviceInfo Device(const char* guid, DeviceFamily family, int category)
    {
        DeviceInfo device;
        device.guid = guid;
        device.name = guid;
        device.address = std::string("10.0.0.") + std::to_string(++s_nAddress);
        device.port = 8000;
        device.family = family;
        device.category = category;
        return device;
    }

    static simsite::CSite& Site() { return *simsite::CSite::Instance(); }
    static CPublicClientController* Controller()
    {
        return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    }

    void GiveManagers(bool marb, bool skylet)
    {
        Controller()->InitAlarmListener(marb ? m_pMarb.get() : nullptr, nullptr, nullptr,
                                        skylet ? m_pSkylet.get() : nullptr,
                                        nullptr, nullptr);
    }

    static Rows TableOf(const CResourceManagementStatusDialog& dialog)
    {
        const QAbstractItemModel* model = dialog.findChild<CorvaGUIToolkit::CTableView*>("mResourceTable")->model();
        Rows rows;
        for (int row = 0; row < model->rowCount(); ++row) {
            rows.emplace_back();
            for (int column = 0; column < model->columnCount(); ++column)
                rows.back().push_back(model->index(row, column).data().toString());
        }
        return rows;
    }

    static QString Cameras() { return QString::number(Foundry::CSingleton<CGroupManager>::Instance()->GetMaxCameraCount()); }

    static inline int s_nAddress = 0;
    std::unique_ptr<DevicePlugins::CMarbDeviceManager> m_pMarb;
    std::unique_ptr<DevicePlugins::CSkyletManager> m_pSkylet;
    std::unique_ptr<CCameraGroupsSite> m_pGroups;
};

TEST_F(ResourceStatusDialogTest, CountsEachKindOfResourceAgainstItsLimit)
{
    GiveManagers(true, true);
    CResourceManagementStatusDialog dialog(nullptr);
    dialog.InitResourceStatusTable();
    const QString cloud = Controller()->GetSkyletTrans() + " Device";
    EXPECT_EQ(TableOf(dialog), (Rows{{"Encoding Device", "2", "256"},
                                     {"Storage Server Management", "1", "16"},
                                     {cloud, "2", "256"},
                                     {"Group", "3", "256"},
                                     {"Camera", "5", Cameras()},
                                     {"Alarm Input", "0", "1024"}}));
    EXPECT_EQ(dialog.size(), QSize(790, 660));
    EXPECT_EQ(dialog.GetTitle(), "Resources Overview");
    const QAbstractItemModel* model = dialog.findChild<CorvaGUIToolkit::CTableView*>("mResourceTable")->model();
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(model->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 129) << column;
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "Used");
    EXPECT_TRUE(ShownToolkitNotices().isEmpty());
    Screenshot(QStringLiteral("resources-overview"), &dialog);
}

TEST_F(ResourceStatusDialogTest, EveryResourceNameShowsWholeInTheClientsFont)
{
    const ClientLook look;
    GiveManagers(true, true);
    CResourceManagementStatusDialog dialog(nullptr);
    dialog.InitResourceStatusTable();
    dialog.show();
    auto* table = dialog.findChild<CorvaGUIToolkit::CTableView*>("mResourceTable");
    for (int column = 0; column < 3; ++column)
        EXPECT_GE(table->columnWidth(column), 250) << column;
    QApplication::processEvents();
    const int rowHeight = table->visualRect(table->model()->index(0, 0)).height();
    table->doItemsLayout();
    EXPECT_EQ(table->visualRect(table->model()->index(0, 0)).height(), rowHeight) << "rows as the style sheet sets";
    const int shown = table->columnWidth(0);
    table->resizeColumnToContents(0);
    EXPECT_GE(shown, table->columnWidth(0)) << "Storage Server Management is not cut";
}

// Every run reads the counts afresh: a device added since shows.
TEST_F(ResourceStatusDialogTest, EachRunRefillsTheTable)
{
    GiveManagers(true, true);
    CResourceManagementStatusDialog dialog(nullptr);
    dialog.InitResourceStatusTable();
    ASSERT_TRUE(Site().AddDevice(Device("ENC-3", DeviceFamily::Marb, corvane::Device::EncodeDevice)));
    dialog.InitResourceStatusTable();
    const Rows rows = TableOf(dialog);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], (std::vector<QString>{"Encoding Device", "3", "256"}));
}

TEST_F(ResourceStatusDialogTest, WithoutADeviceManagerTheTableStaysEmpty)
{
    const struct
    {
        const char* shows;
        bool marb;
        bool skylet;
    } cases[] = {
        {"no device manager", false, false},
        {"the cloud-device manager missing", true, false},
        {"the maker-device manager missing", false, true},
    };
    for (const auto& c : cases) {
        CloseToolkitNotices();
        GiveManagers(c.marb, c.skylet);
        CResourceManagementStatusDialog dialog(nullptr);
        dialog.InitResourceStatusTable();
        EXPECT_TRUE(TableOf(dialog).empty()) << c.shows;
        EXPECT_EQ(ShownToolkitNotices(), QStringList{"Initialize data failed."}) << c.shows;
    }
}

// A manager that counts nothing leaves its rows at 0 but the storage-server
// limit, which is the client's own; one without maxima of its own makes the
// dialog taller.
TEST_F(ResourceStatusDialogTest, WhatTheDeviceManagersCannotTellStaysZero)
{
    GiveManagers(true, true);
    Site().ScriptOutcome("MarbDevicePlugin.GetDeviceStatistics", simsite::Outcome::Failure(NVX_ERR_PARAMETER));
    Site().ScriptOutcome("MarbDevicePlugin.IsDeviceCountLimited", simsite::Outcome::Failure(NVX_ERR_PARAMETER));
    Site().ScriptOutcome("SkyletDevicePlugin.GetMaxSkyletDeviceCount", simsite::Outcome::Failure(NVX_ERR_PARAMETER));
    CResourceManagementStatusDialog dialog(nullptr);
    dialog.InitResourceStatusTable();
    const Rows rows = TableOf(dialog);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], (std::vector<QString>{"Encoding Device", "0", "0"}));
    EXPECT_EQ(rows[1], (std::vector<QString>{"Storage Server Management", "0", "16"}));
    EXPECT_EQ(rows[2][1], "2") << "the cloud manager still lists its devices";
    EXPECT_EQ(rows[2][2], "0");
    EXPECT_EQ(rows[3], (std::vector<QString>{"Group", "3", "256"}));
    EXPECT_EQ(dialog.size(), QSize(790, 685));
}

}  // namespace resource_status_dialog_test
}  // namespace corvane::test
