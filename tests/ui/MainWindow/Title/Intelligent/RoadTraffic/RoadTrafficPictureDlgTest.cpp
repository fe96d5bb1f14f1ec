// The picture viewer over the site's traffic camera: the pictures of one
// capture fetched, stepped through, and saved without replacing a file.
#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficPictureDlg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "NuvexSDK/NuvexSDK.h"
#include "SimulatedSite/RoadTrafficCaptures.h"
#include "SimulatedSite/Site.h"
#include "tests/ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficTestSupport.h"
#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficPictureArea.h"

namespace Corvane {
namespace road_traffic_picture_dlg_test {

using corvane::test::AnswerFolder;
using corvane::test::CloseInformationNotices;
using corvane::test::InformationNotices;

constexpr int kLogin = 62;
constexpr char kGuid[] = "GUID-VIEW";

// "name***size" of picture i of the capture in the slot.
QString Entry(std::int64_t slot, int picture)
{
    const simsite::RoadTrafficPictureRef ref{1, slot, picture};
    return QString::fromStdString(simsite::RoadTrafficPictureName(ref)) + "***" +
           QString::number(simsite::RoadTrafficPictureSize(kGuid, ref));
}

// The first slot from 14000000 whose capture has at least count pictures.
std::int64_t SlotWith(int count)
{
    std::int64_t slot = 14000000;
    while (simsite::RoadTrafficCaptureAt(kGuid, 1, slot).pictureCount < count)
        ++slot;
    return slot;
}

class RoadTrafficPictureDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        simsite::CSite::Instance()->Reset();
        ASSERT_TRUE(simsite::CSite::Instance()->AddDevice(kLogin, {kGuid, "Traffic", "10.0.0.62", 8000, 1}));
        CloseInformationNotices();
    }
    void TearDown() override
    {
        CloseInformationNotices();
        simsite::CSite::Instance()->Reset();
    }

    template <class T>
    T* Child(const char* name)
    {
        T* child = m_dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    void Show(const QStringList& entries)
    {
        ASSERT_TRUE(m_dialog.SetSearchCondition(kLogin, entries.join("###")));
        m_dialog.show();
        QApplication::processEvents();
    }
    QStringList Thumbnails()
    {
        QStringList shown;
        for (auto* cell : m_dialog.findChildren<CRoadTrafficPictureArea*>()) {
            auto* label = cell->findChild<QLabel*>();
            shown << (!label->pixmap(Qt::ReturnByValue).isNull() ? QStringLiteral("picture") : label->text());
        }
        return shown;
    }

    CRoadTrafficPictureDlg m_dialog;
};

TEST_F(RoadTrafficPictureDlgTest, OnePictureShowsAloneAndCanBeSavedAtOnce)
{
    const std::int64_t slot = SlotWith(1);
    Show({Entry(slot, 0)});

    EXPECT_EQ(m_dialog.size(), QSize(984, 660));
    for (const char* name : {"m_pToolButtonPrevious", "m_pToolButtonNext", "m_pCheckBoxSelectCurrent",
                             "m_pCheckBoxSelectAll", "m_pFrameAllPicture"})
        EXPECT_TRUE(Child<QWidget>(name)->isHidden()) << name;
    EXPECT_TRUE(Child<QPushButton>("m_pPushButtonDownLoad")->isEnabled());
    auto* label = Child<QLabel>("m_pPictureLabel");
    EXPECT_FALSE(label->pixmap(Qt::ReturnByValue).isNull());

    QTemporaryDir folder;
    AnswerFolder(folder.path());
    QTest::mouseClick(Child<QPushButton>("m_pPushButtonDownLoad"), Qt::LeftButton);
    const QString file = simsite::RoadTrafficPictureName({1, slot, 0}).c_str() + QStringLiteral(".jpg");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{file});
    EXPECT_EQ(QFileInfo(folder.filePath(file)).size(), simsite::RoadTrafficPictureSize(kGuid, {1, slot, 0}));
    EXPECT_TRUE(InformationNotices().contains("Picture(s) are downloaded."));
}

TEST_F(RoadTrafficPictureDlgTest, SeveralPicturesAreSteppedThroughInACircle)
{
    const std::int64_t slot = SlotWith(2);
    Show({Entry(slot, 0), Entry(slot, 1)});

    EXPECT_EQ(m_dialog.size(), QSize(1024, 800));
    EXPECT_EQ(Thumbnails(), (QStringList{"picture", "picture"}));
    auto* download = Child<QPushButton>("m_pPushButtonDownLoad");
    EXPECT_FALSE(download->isEnabled());

    QTest::mouseClick(Child<QToolButton>("m_pToolButtonPrevious"), Qt::LeftButton);
    EXPECT_EQ(m_dialog.GetCurrentIndex(), 1);  // from the first to the last
    QTest::mouseClick(Child<QToolButton>("m_pToolButtonNext"), Qt::LeftButton);
    EXPECT_EQ(m_dialog.GetCurrentIndex(), 0);  // from the last to the first
    QTest::mouseClick(m_dialog.findChildren<CRoadTrafficPictureArea*>().at(1)->findChild<QLabel*>(), Qt::LeftButton);
    EXPECT_EQ(m_dialog.GetCurrentIndex(), 1);

    QTest::mouseClick(Child<QCheckBox>("m_pCheckBoxSelectCurrent"), Qt::LeftButton);
    EXPECT_TRUE(download->isEnabled());
    QTest::mouseClick(Child<QCheckBox>("m_pCheckBoxSelectCurrent"), Qt::LeftButton);
    EXPECT_FALSE(download->isEnabled());
}

TEST_F(RoadTrafficPictureDlgTest, AFailedPictureShowsWhyAndSavingAllStillSavesTheOthers)
{
    const std::int64_t slot = SlotWith(2);
    // The same picture twice, and one the device does not have.
    Show({Entry(slot, 0), Entry(slot, 0), "missing_picture***100"});

    ASSERT_EQ(m_dialog.GetPictures().size(), 3u);
    EXPECT_TRUE(m_dialog.GetPictures()[2].strErrorText.startsWith("Getting the picture failed."));
    EXPECT_EQ(Thumbnails().at(2), m_dialog.GetPictures()[2].strErrorText);
    QTest::mouseClick(Child<QToolButton>("m_pToolButtonPrevious"), Qt::LeftButton);
    EXPECT_EQ(Child<QLabel>("m_pPictureLabel")->text(), m_dialog.GetPictures()[2].strErrorText);

    QTemporaryDir folder;
    QFile earlier(folder.filePath(simsite::RoadTrafficPictureName({1, slot, 0}).c_str() + QStringLiteral(".jpg")));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("kept");
    earlier.close();

    QTest::mouseClick(Child<QCheckBox>("m_pCheckBoxSelectCurrent"), Qt::LeftButton);
    QTest::mouseClick(Child<QCheckBox>("m_pCheckBoxSelectAll"), Qt::LeftButton);
    AnswerFolder(folder.path());
    QTest::mouseClick(Child<QPushButton>("m_pPushButtonDownLoad"), Qt::LeftButton);

    // "Select All" wins; the file already there is kept, the two copies get names of their own.
    const QString stem = simsite::RoadTrafficPictureName({1, slot, 0}).c_str();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{stem + ".jpg", stem + "_1.jpg", stem + "_2.jpg"}));
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), "kept");
    EXPECT_TRUE(InformationNotices().filter("Downloading picture(s) failed.").size() == 1);
}

TEST_F(RoadTrafficPictureDlgTest, EntriesWithoutAPictureSizeAreLeftOut)
{
    const std::int64_t slot = SlotWith(2);
    Show({Entry(slot, 0), "no_size", "negative***-5", Entry(slot, 1)});
    ASSERT_EQ(m_dialog.GetPictures().size(), 2u);
    EXPECT_TRUE(m_dialog.GetPictures()[0].strErrorText.isEmpty());
    EXPECT_TRUE(m_dialog.GetPictures()[1].strErrorText.isEmpty());
}

}  // namespace road_traffic_picture_dlg_test
}  // namespace Corvane
