#include "ui/ResourceManage/ChannelCaptureList.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "CorvaGUIToolkit/PicBaseLabel.h"
#include "CorvaGUIToolkit/PicLabelList.h"
#include "CorvaGUIToolkit/PictureGroup.h"
#include "CorvaGUIToolkit/SnapShotDialog.h"
#include "CorvaGUIToolkit/TargetPath.h"
#include "CorvaGUIToolkit/ItemDataRole.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/IMarbDeviceManagerModel.h"
#include "ResourceOperatorTest.h"
#include "SimulatedSite/Site.h"
#include "ui/Public/PublicWidget/EncodeDeviceCombinationModel.h"
#include "ui/ResourceManage/CaptureFolder.h"

namespace channel_capture_list_test {

using CorvaGUIToolkit::CPicBaseLabel;
using CorvaGUIToolkit::CPictureGroup;

const QString kPlaceholder = QStringLiteral("ChannelCapture/example_pic.png");

// The import page's encoding devices with the logged-in roof recorder
// (Roof, Attic, Stairs, Lift), whose captures the site writes at once
// unless a test holds them.
class ChannelCaptureListTest : public resource_operator_test::ResourceOperatorTest
{
protected:
    void SetUp() override
    {
        ResourceOperatorTest::SetUp();
        ASSERT_TRUE(AddRoofRecorder(7));
        m_model = std::make_unique<CEncodeDeviceCombinationModel>(
            nullptr, CEncodeDeviceCombinationModel::EncodeDeviceCombinationModelParam{false, true, true});
        m_list = std::make_unique<CChannelCaptureList>(nullptr);
        m_list->resize(460, 600);
    }
    void TearDown() override
    {
        m_list.reset();
        m_model.reset();
        ResourceOperatorTest::TearDown();
    }

    QModelIndex Roof() const
    {
        for (int row = 0; row < m_model->rowCount(); ++row) {
            if (m_model->index(row, 0).data(CorvaGUIToolkit::DeviceGUIDRole).toString() == "REC-9")
                return m_model->index(row, 0);
        }
        ADD_FAILURE() << "no roof recorder";
        return {};
    }
    std::string ChannelGUID(int row) const
    {
        return m_model->index(row, 0, Roof()).data(Dataloom::ChannelGUIDRole).toString().toStdString();
    }
    unsigned int RoofGroup() const
    {
        for (unsigned int id = 1; id < 64; ++id) {
            if (Group().GroupTitle(id) == QStringLiteral("Roof Recorder"))
                return id;
        }
        return CPictureGroup::kNoGroup;
    }
    CPictureGroup& Group() const { return *m_list->PictureGroup(); }
    QList<CPicBaseLabel*> RoofLabels() const
    {
        CorvaGUIToolkit::CPicLabelList* list = nullptr;
        return Group().GetPicListbyLsh(RoofGroup(), &list) ? list->GetPicLabels() : QList<CPicBaseLabel*>();
    }
    QStringList RoofPaths() const
    {
        QStringList paths;
        for (const CPicBaseLabel* label : RoofLabels())
            paths << label->GetPicPath();
        return paths;
    }
    void Tick() { QMetaObject::invokeMethod(m_list.get(), "OnLoadCaptureTimerOut"); }
    static QString CaptureFolder() { return CorvaGUIToolkit::GetTargetPathFile(QStringLiteral("ChannelCapture")); }

    std::unique_ptr<CEncodeDeviceCombinationModel> m_model;
    std::unique_ptr<CChannelCaptureList> m_list;
};

TEST_F(ChannelCaptureListTest, CapturesAskedAtBuildArriveAtATickAndTheTimerStops)
{
    m_list->SetDeviceModel(m_model.get());
    ASSERT_NE(RoofGroup(), CPictureGroup::kNoGroup);
    EXPECT_EQ(RoofLabels().size(), 4);
    EXPECT_TRUE(m_list->CaptureTimer()->isActive());
    EXPECT_EQ(m_list->CaptureTimer()->interval(), 500);

    Deliver();  // the captures' reports reach the rows
    Tick();
    EXPECT_FALSE(m_list->CaptureTimer()->isActive());
    for (const CPicBaseLabel* label : RoofLabels()) {
        EXPECT_TRUE(QFileInfo(label->GetPicPath()).isFile()) << label->GetPicPath().toStdString();
        EXPECT_EQ(label->GetWaiting(), 0);
    }
    EXPECT_TRUE(m_model->index(0, 0, Roof()).data(Dataloom::CapturePathRole).isValid());
}

TEST_F(ChannelCaptureListTest, ADeviceWaitsUntilEveryChannelHasAPictureOrThePlaceholder)
{
    Site().HoldCaptures(ChannelGUID(1), true);
    ASSERT_TRUE(Site().SetElementOnline(ChannelGUID(2), false));
    m_list->SetDeviceModel(m_model.get());
    Deliver();
    const QStringList built = RoofPaths();

    // The offline channel shows the placeholder while the held one waits.
    Tick();
    Tick();
    EXPECT_TRUE(m_list->CaptureTimer()->isActive());
    EXPECT_GT(RoofLabels().at(1)->GetWaiting(), 0);
    EXPECT_GT(RoofLabels().at(1)->GetWaiting(), 1) << "the waiting counter grows at every tick";
    EXPECT_TRUE(RoofLabels().at(2)->GetPicPath().endsWith(kPlaceholder));
    EXPECT_EQ(RoofLabels().at(1)->GetPicPath(), built.at(1)) << "the waiting thumbnail keeps its path";

    // The held capture arrives: the group is rebuilt once and the timer stops.
    const QString held = CaptureFolder() + QStringLiteral("/held.jpg");
    QImage(8, 8, QImage::Format_RGB32).save(held, "JPG");
    m_model->GetMarbDeviceMgrModel()->SetChannelCapturePath(ChannelGUID(1), held);
    Tick();
    EXPECT_FALSE(m_list->CaptureTimer()->isActive());
    EXPECT_EQ(RoofLabels().at(1)->GetPicPath(), held);
    EXPECT_EQ(RoofLabels().at(1)->GetWaiting(), 0);
}

TEST_F(ChannelCaptureListTest, AChannelThatGoesOfflineWhileAwaitedEndsTheWait)
{
    Site().HoldCaptures(ChannelGUID(3), true);
    m_list->SetDeviceModel(m_model.get());
    Deliver();
    Tick();
    ASSERT_TRUE(m_list->CaptureTimer()->isActive());

    ASSERT_TRUE(Site().SetElementOnline(ChannelGUID(3), false));
    // The plug-in reports the state from its own thread; the device model may
    // hear of it a little after the group tree, so the timer ticks until then.
    ASSERT_TRUE(WaitForCameraState("Lift_Roof Recorder", false, true));
    EXPECT_TRUE(QTest::qWaitFor(
        [this] {
            Tick();
            return !m_list->CaptureTimer()->isActive();
        },
        5000));
    EXPECT_TRUE(RoofLabels().at(3)->GetPicPath().endsWith(kPlaceholder));
}

TEST_F(ChannelCaptureListTest, ADeviceWithEveryCaptureOnDiskIsNeverPending)
{
    m_list->SetDeviceModel(m_model.get());
    Deliver();
    Tick();
    ASSERT_FALSE(m_list->CaptureTimer()->isActive());

    CChannelCaptureList second(nullptr);
    second.SetDeviceModel(m_model.get());
    EXPECT_FALSE(second.CaptureTimer()->isActive()) << "captures on disk are reused";
}

TEST_F(ChannelCaptureListTest, RefreshThrowsTheCapturesAwayAndWaitsForNewOnes)
{
    m_list->SetDeviceModel(m_model.get());
    Deliver();
    Tick();
    const QString first = RoofLabels().at(0)->GetPicPath();
    ASSERT_TRUE(QFileInfo(first).isFile());
    Site().HoldCaptures(ChannelGUID(0), true);

    QSignalSpy imports(m_list.get(), &CChannelCaptureList::SignalPictureListImport);
    emit Group().SignalTitleBtnClicked(0, RoofGroup());
    EXPECT_FALSE(QFileInfo(first).exists()) << "the old capture is deleted";
    EXPECT_TRUE(m_list->CaptureTimer()->isActive());
    Deliver();
    Tick();
    EXPECT_GT(RoofLabels().at(0)->GetWaiting(), 0);
    EXPECT_TRUE(imports.isEmpty());

    emit Group().SignalTitleBtnClicked(1, RoofGroup());
    ASSERT_EQ(imports.size(), 1);
    EXPECT_EQ(imports.at(0).at(0).value<QModelIndex>(), Roof());
}

TEST_F(ChannelCaptureListTest, SelectedThumbnailsGiveTheirChannelRowsAndOpenInTheViewer)
{
    m_list->SetDeviceModel(m_model.get());
    Deliver();
    Tick();
    QList<QModelIndex> none;
    ASSERT_TRUE(m_list->GetSelectedChannels(none));
    EXPECT_TRUE(none.isEmpty());
    emit Group().SignalPicDbClicked(0);
    EXPECT_EQ(m_list->findChild<CorvaGUIToolkit::CSnapShotDialog*>(), nullptr) << "nothing selected";

    RoofLabels().at(3)->SetSelected(true);
    RoofLabels().at(1)->SetSelected(true);
    QList<QModelIndex> channels;
    ASSERT_TRUE(m_list->GetSelectedChannels(channels));
    EXPECT_EQ(channels, (QList<QModelIndex>{m_model->index(1, 0, Roof()), m_model->index(3, 0, Roof())}));

    emit Group().SignalPicDbClicked(RoofLabels().at(1)->GetLsh());
    auto* viewer = m_list->findChild<CorvaGUIToolkit::CSnapShotDialog*>();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->GetSnapFile(), RoofLabels().at(1)->GetPicPath());
    EXPECT_EQ(m_log.Types(), std::vector<int>{900});

    // A capture gone from disk is told, not shown, and not logged.
    ASSERT_TRUE(QFile::remove(RoofLabels().at(1)->GetPicPath()));
    emit Group().SignalPicDbClicked(RoofLabels().at(1)->GetLsh());
    EXPECT_EQ(OpenNotices(), QStringList{"Snapshot File does not exist."});
    EXPECT_EQ(m_log.Types(), std::vector<int>{900});

    emit m_list->SignalMoveToNextChannel();
    QList<QModelIndex> moved;
    m_list->GetSelectedChannels(moved);
    EXPECT_EQ(moved, QList<QModelIndex>{m_model->index(3, 0, Roof())}) << "the selection moves past the last";
}

TEST_F(ChannelCaptureListTest, ImportButtonsFollowTheGroupManagementRight)
{
    m_list->SetDeviceModel(m_model.get());
    const auto importButtons = [this] {
        QList<bool> enabled;
        for (QToolButton* button : Group().findChildren<QToolButton*>()) {
            if (button->toolTip() == QStringLiteral("Import to Group"))
                enabled << button->isEnabled();
        }
        return enabled;
    };
    ASSERT_FALSE(importButtons().isEmpty());
    m_operator.refused = {corvane::Permission::GroupManage};
    m_list->UpdateStatus();
    EXPECT_FALSE(importButtons().contains(true));
    m_operator.refused.clear();
    m_list->UpdateStatus();
    EXPECT_FALSE(importButtons().contains(false));
}

TEST_F(ChannelCaptureListTest, RemovingAPendingDeviceRowTakesItsGroupAndEntry)
{
    Site().HoldCaptures(ChannelGUID(0), true);
    m_list->SetDeviceModel(m_model.get());
    const int groups = Group().GroupCount();
    ASSERT_TRUE(Site().RemoveDevice(7));
    m_model->GetMarbDeviceMgrModel()->Refresh();
    Deliver();
    EXPECT_EQ(Group().GroupCount(), groups - 1);
    Tick();
    EXPECT_FALSE(m_list->CaptureTimer()->isActive());
}

// A capture path is the plug-in's word: only files in the capture folder go.
TEST_F(ChannelCaptureListTest, OnlyFilesInTheCaptureFolderAreDeleted)
{
    QDir().mkpath(CaptureFolder());
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString precious = outside.filePath(QStringLiteral("precious.txt"));
    QFile(precious).open(QIODevice::WriteOnly);
    const QString inside = CaptureFolder() + QStringLiteral("/old.jpg");
    QFile(inside).open(QIODevice::WriteOnly);
    const QString link = CaptureFolder() + QStringLiteral("/link.jpg");
    ASSERT_TRUE(QFile::link(precious, link));
    const struct
    {
        const char* what;
        QString path;
        bool removed;
    } cases[] = {
        {"a file outside", precious, false},
        {"a way out through ..", CaptureFolder() + QStringLiteral("/../../") + QDir(CaptureFolder()).relativeFilePath(precious), false},
        {"a link inside to a file outside", link, false},
        {"no file", CaptureFolder() + QStringLiteral("/none.jpg"), false},
        {"a capture", inside, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(capture_folder::RemoveChannelCapture(c.path), c.removed);
    }
    EXPECT_TRUE(QFileInfo(precious).isFile());
    EXPECT_FALSE(QFileInfo(inside).exists());
}

}  // namespace channel_capture_list_test
