#include "ui/Stornix/ChannelThumbnails.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTimer>

#include "CorvaGUIToolkit/PicBaseLabel.h"
#include "CorvaGUIToolkit/PicFrameList.h"
#include "CorvaGUIToolkit/TargetPath.h"
#include "DevicePlugins/MarbDeviceManager.h"
#include "DevicePlugins/SiteCapture.h"
#include "SimulatedSite/Site.h"
#include "logical/Common/InterfaceSet.h"
#include "support/BuildPaths.h"
#include "support/DataDirTest.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"

namespace channel_thumbnails_test {

using Corvane::CChannelThumbnails;
using Corvane::ChannelThumbnailRow;
using simsite::CSite;

constexpr int kLogin = 7;
constexpr char kRecorder[] = "NVR-THUMBS";

// The recorder (the first device of the maker-device manager) with four IP
// channels, Gate 1 to Yard 4; the channels write their captures at once
// unless a test holds them.
class ChannelThumbnailsTest : public corvane::test::DataDirTest
{
protected:
    void SetUp() override
    {
        DataDirTest::SetUp();
        Site()->Reset();
        simsite::DeviceInfo recorder{kRecorder, "Stornix", "10.0.0.9", 8000, 0};
        recorder.channels = {{"", 1, "Gate"}, {"", 2, "Hall"}, {"", 3, "Dock"}, {"", 4, "Yard"}};
        ASSERT_TRUE(Site()->AddDevice(kLogin, recorder));
        corvane::CInterfaceSet::Instance()->SetIAbstractMarbDeviceManager(&m_marb);
        // The client ships the placeholder picture into its data directory.
        QDir().mkpath(QFileInfo(CChannelThumbnails::PlaceholderPath()).path());
        ASSERT_TRUE(QFile::copy(corvane::test::SourcePath("resources/ChannelPicture/example_pic.png"),
                                CChannelThumbnails::PlaceholderPath()));
        m_frame.resize(1100, 700);
        m_thumbnails = std::make_unique<CChannelThumbnails>(&m_frame, nullptr);
    }
    void TearDown() override
    {
        m_thumbnails.reset();
        corvane::CInterfaceSet::Instance()->SetIAbstractMarbDeviceManager(nullptr);
        Site()->Reset();
        DataDirTest::TearDown();
    }
    static CSite* Site() { return CSite::Instance(); }
    static std::string ChannelGUID(int number)
    {
        return Site()->FindDeviceByGUID(kRecorder)->channels.at(std::size_t(number - 1)).guid;
    }
    static QString CaptureOf(int number)
    {
        return QString::fromStdString(DevicePlugins::CapturePathOf(ChannelGUID(number)));
    }
    static ChannelThumbnailRow Row(unsigned number)
    {
        const char* names[] = {"Gate", "Hall", "Dock", "Yard", "Nowhere"};
        return {number, names[number - 1], QStringLiteral("192.0.2.%1").arg(number), QString::number(number + 32)};
    }
    // Writes the channel's capture, as a finished snapshot would.
    static void WriteCapture(int number)
    {
        QDir().mkpath(QFileInfo(CaptureOf(number)).path());
        QImage picture(64, 36, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        ASSERT_TRUE(picture.save(CaptureOf(number), "JPG"));
    }
    QStringList Paths() const
    {
        QList<CorvaGUIToolkit::CPicBaseLabel*> labels;
        m_thumbnails->PicFrameList()->GetPicLabels(labels);
        QStringList paths;
        for (const CorvaGUIToolkit::CPicBaseLabel* label : labels)
            paths << label->GetPicPath();
        return paths;
    }
    QString Placeholder() const { return CChannelThumbnails::PlaceholderPath(); }
    void MatchAll()
    {
        for (unsigned number = 1; number <= 4; ++number)
            m_thumbnails->MatchChannel(Row(number));
    }

    DevicePlugins::CMarbDeviceManager m_marb;
    QWidget m_frame;
    std::unique_ptr<CChannelThumbnails> m_thumbnails;
};

TEST_F(ChannelThumbnailsTest, ARowShowsItsCaptureOrThePlaceholderAndOnlyTheMissingWait)
{
    WriteCapture(2);
    MatchAll();
    EXPECT_EQ(Paths(), (QStringList{Placeholder(), CaptureOf(2), Placeholder(), Placeholder()}));
    EXPECT_EQ(m_thumbnails->AwaitedCount(), 3) << "a channel whose file exists is never queued";
    EXPECT_FALSE(m_thumbnails->LoadPicTimer()->isActive()) << "no capture is asked while rows are built";
    QList<CorvaGUIToolkit::CPicBaseLabel*> labels;
    m_thumbnails->PicFrameList()->GetPicLabels(labels);
    EXPECT_EQ(m_thumbnails->PicFrameList()->GetPicTitle(labels.at(1)->GetLsh()), "Hall");
    EXPECT_EQ(m_thumbnails->PicFrameList()->GetRowTexts(labels.at(1)->GetLsh()),
              (QStringList{"IP: 192.0.2.2", "Channel No: 34"}));

    m_thumbnails->MatchChannel(Row(5));
    EXPECT_EQ(Paths().size(), 4) << "a row without a channel of the recorder gets no thumbnail";
    m_thumbnails->SetRefreshing(true);
    m_thumbnails->MatchChannel(Row(1));
    EXPECT_EQ(Paths().size(), 4) << "a list-mode reload makes none";
}

TEST_F(ChannelThumbnailsTest, TheTimerBringsEachPictureOrGivesUpOnAChannelThatCannotDeliver)
{
    ASSERT_TRUE(Site()->SetElementOnline(ChannelGUID(3), false));
    Site()->HoldCaptures(ChannelGUID(4), true);
    MatchAll();
    m_thumbnails->HideThumbnails();
    EXPECT_FALSE(m_thumbnails->LoadPicTimer()->isActive());

    m_thumbnails->ShowThumbnails();
    EXPECT_TRUE(m_thumbnails->IsSnapshot());
    EXPECT_TRUE(m_thumbnails->LoadPicTimer()->isActive());
    EXPECT_EQ(m_thumbnails->LoadPicTimer()->interval(), CChannelThumbnails::kLoadPicIntervalMs);

    m_thumbnails->OnLoadPicTimerOut();
    EXPECT_EQ(Paths(), (QStringList{CaptureOf(1), CaptureOf(2), Placeholder(), Placeholder()}))
        << "the offline channel leaves the queue with the placeholder";
    EXPECT_EQ(m_thumbnails->AwaitedCount(), 1) << "the held channel keeps being asked";
    EXPECT_TRUE(m_thumbnails->LoadPicTimer()->isActive());

    Site()->HoldCaptures(ChannelGUID(4), false);
    WriteCapture(4);
    m_thumbnails->OnLoadPicTimerOut();
    EXPECT_EQ(Paths().last(), CaptureOf(4));
    EXPECT_EQ(m_thumbnails->AwaitedCount(), 0);
    EXPECT_FALSE(m_thumbnails->LoadPicTimer()->isActive()) << "nothing awaited, the timer stops";
    corvane::test::Screenshot(QStringLiteral("recorder-channel-thumbnails"), &m_frame);

    m_thumbnails->HideThumbnails();
    m_thumbnails->ShowThumbnails();
    EXPECT_FALSE(m_thumbnails->LoadPicTimer()->isActive()) << "an empty queue starts no timer";
}

TEST_F(ChannelThumbnailsTest, AThumbnailRefreshAsksEveryRowAgainAndStopsAtAMissingChannel)
{
    MatchAll();
    m_thumbnails->ShowThumbnails();
    m_thumbnails->OnLoadPicTimerOut();
    ASSERT_EQ(m_thumbnails->AwaitedCount(), 0);

    Site()->HoldCaptures(ChannelGUID(1), true);
    Site()->HoldCaptures(ChannelGUID(2), true);
    m_thumbnails->Refresh({Row(1), Row(2)});
    EXPECT_EQ(m_thumbnails->AwaitedCount(), 2);
    EXPECT_TRUE(m_thumbnails->LoadPicTimer()->isActive());
    EXPECT_FALSE(m_thumbnails->IsSnapshot()) << "the refresh clears it when it ends";
    EXPECT_EQ(Paths().at(0), CaptureOf(1)) << "a thumbnail keeps its picture until the timer replaces it";

    m_thumbnails->Refresh({Row(1), Row(2)});
    EXPECT_EQ(m_thumbnails->AwaitedCount(), 2) << "a queued channel is queued once";
    m_thumbnails->Refresh({Row(5), Row(3)});
    EXPECT_EQ(m_thumbnails->AwaitedCount(), 2) << "a row without a channel ends the refresh at once";
}

TEST_F(ChannelThumbnailsTest, ADeletedChannelTakesOnlyItsOwnCaptureFileWithIt)
{
    WriteCapture(1);
    WriteCapture(2);
    MatchAll();
    // A plug-in's path is outside input: one leading out of the capture folder must not cost a file.
    const QString outside = DataDir() + QStringLiteral("ChannelCapture/../precious.jpg");
    QFile precious(DataDir() + QStringLiteral("precious.jpg"));
    ASSERT_TRUE(precious.open(QIODevice::WriteOnly));
    precious.close();
    QList<CorvaGUIToolkit::CPicBaseLabel*> labels;
    m_thumbnails->PicFrameList()->GetPicLabels(labels);
    labels.at(1)->SetPicture(labels.at(1)->GetLsh(), outside);

    struct Case
    {
        const char* shows;
        unsigned channel;
        QString file;
        bool removed;
    };
    const Case cases[] = {
        {"a capture in the capture folder is removed", 1, CaptureOf(1), true},
        {"a path out of the folder is kept", 2, precious.fileName(), false},
        {"the placeholder is no capture", 3, Placeholder(), false},
    };
    corvane::test::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        const int before = Paths().size();
        m_thumbnails->DeleteThumbnail(c.channel);
        EXPECT_EQ(Paths().size(), before - 1);
        EXPECT_EQ(QFileInfo::exists(c.file), !c.removed);
    }
    EXPECT_TRUE(precious.exists());
    EXPECT_TRUE(log.Contains("outside the capture folder"));
    EXPECT_TRUE(QFileInfo::exists(CaptureOf(2))) << "the channel's own capture is not the label's";
    EXPECT_EQ(Paths(), QStringList{Placeholder()});
}

TEST_F(ChannelThumbnailsTest, AChangedChannelIsAskedAgainOnlyWhileAwaited)
{
    m_thumbnails->MatchChannel(Row(2));
    m_thumbnails->RecaptureChannel(3);
    EXPECT_FALSE(QFileInfo::exists(CaptureOf(3))) << "a channel without a thumbnail is not asked";
    EXPECT_FALSE(m_thumbnails->LoadPicTimer()->isActive());
    m_thumbnails->RecaptureChannel(2);
    EXPECT_TRUE(QFileInfo::exists(CaptureOf(2)));
    EXPECT_TRUE(m_thumbnails->LoadPicTimer()->isActive());
    m_thumbnails->OnLoadPicTimerOut();
    EXPECT_EQ(Paths(), QStringList{CaptureOf(2)});
}

}  // namespace channel_thumbnails_test
