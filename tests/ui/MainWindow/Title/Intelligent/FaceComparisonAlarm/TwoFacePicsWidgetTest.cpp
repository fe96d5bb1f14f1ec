#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/TwoFacePicsWidget.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "CorvaGUIToolkit/ElideLabel.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/ClientConfigManager.h"
#include "FaceAlarmPictures.h"
#include "logical/PublicInterface/AlarmPictureBufferInfo.h"
#include "logical/PublicInterface/IntelAlarmInfoStruct.h"
#include "ui/AlarmEvent/AlarmPictureWnd.h"

namespace two_face_pics_widget_test {

using Corvane::CTwoFacePicsWidget;
using face_alarm_test::FaceJpeg;

const char kMatchIcon[] = "ContrastSuccessful60.png";
const char kNoMatchIcon[] = "ContrastFaile60.png";

class TwoFacePicsWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_configDir.isValid());
        QFile setup(m_configDir.filePath("Setup.xml"));
        ASSERT_TRUE(setup.open(QIODevice::WriteOnly | QIODevice::Truncate));
        setup.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Config/>");
        setup.close();
        ASSERT_TRUE(Config()->LoadConfigXml(setup.fileName()));
        m_pictures = {FaceJpeg(QSize(96, 120), QColor(200, 160, 140)), FaceJpeg(QSize(102, 126), QColor(60, 90, 200)),
                      FaceJpeg(QSize(50, 50), Qt::black)};
    }

    void TearDown() override
    {
        m_pCard.reset();
        CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::ReleaseInstance();
    }

    static Dataloom::CClientConfigManager* Config()
    {
        return CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::Instance();
    }

    CTwoFacePicsWidget& Card()
    {
        if (!m_pCard) {
            m_pCard = std::make_unique<CTwoFacePicsWidget>();
            m_pCard->resize(437, 425);
            m_pCard->show();
        }
        return *m_pCard;
    }

    // The first n test pictures as the model's record hands them to the card.
    std::vector<corvane::AlarmPictureBufferInfo> Pictures(int n) const
    {
        std::vector<corvane::AlarmPictureBufferInfo> pictures;
        for (int i = 0; i < n; ++i) {
            corvane::AlarmPictureBufferInfo picture;
            picture.pPicBuffer = m_pictures[i].constData();
            picture.nPicLen = std::uint32_t(m_pictures[i].size());
            pictures.push_back(picture);
        }
        return pictures;
    }

    static corvane::IntelAlarmInfoStruct Person(const char* similarity, const char* name, const char* library)
    {
        corvane::IntelAlarmInfoStruct data;
        data.strSimilarity = similarity;
        data.strName = name;
        data.strLibraryName = library;
        return data;
    }

    const CAlarmPictureWnd& Window(const char* name) { return *Card().findChild<CAlarmPictureWnd*>(name); }
    const CAlarmPictureWnd& Captured() { return Window("m_pFaceResultPic_1"); }
    const CAlarmPictureWnd& Library() { return Window("m_pFaceResultPic_2"); }
    QLabel& Label(const char* name) { return *Card().findChild<QLabel*>(name); }
    QString FullText(const char* name) { return Card().findChild<CorvaGUIToolkit::CElideLabel*>(name)->GetFullText(); }
    bool Shown(const char* name) { return !Card().findChild<QWidget*>(name)->isHidden(); }
    QColor Colour(const char* name) { return Label(name).palette().color(QPalette::Active, QPalette::WindowText); }

    static QSize EmptyPictureSize() { return QImage(":/Corvane/Icon/Images/Public/Icon/EmptyPicture.png").size(); }

    QTemporaryDir m_configDir;
    std::vector<QByteArray> m_pictures;
    std::unique_ptr<CTwoFacePicsWidget> m_pCard;
};

TEST_F(TwoFacePicsWidgetTest, TheResultFollowsThePictureCount)
{
    struct Case
    {
        const char* what;
        int pictures;
        corvane::IntelAlarmInfoStruct data;
        bool matched;
        QSize library;  // empty: the built-in empty picture
        const char* icon;
        const char* similar;  // null: hidden
        const char* prompt;   // null: hidden
        bool libraryName;
    };
    corvane::IntelAlarmInfoStruct stranger = Person("", "", "");
    stranger.strResultText = "Stranger";
    const Case cases[] = {
        {"a match", 2, Person("87", "Wang Fang", "Staff"), true, QSize(102, 126), kMatchIcon, "87%", nullptr, true},
        {"a third picture is ignored", 3, Person("91", "Li Na", "Staff"), true, QSize(102, 126), kMatchIcon, "91%",
         nullptr, true},
        {"a match without a similarity", 2, Person("", "Li Na", "Staff"), true, QSize(102, 126), kMatchIcon, "%",
         nullptr, true},
        {"an unrecognised face", 1, Person("", "", ""), false, QSize(), kNoMatchIcon, nullptr, "Unrecognized", false},
        {"an unrecognised face with the device's text", 1, stranger, false, QSize(), kNoMatchIcon, nullptr, "Stranger",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Card().ShowMultiFacePics(0, Pictures(c.pictures), c.data, "2026-12-18 09:30:01", "Gate_NVR");

        EXPECT_EQ(Captured().GetShownImage().size(), QSize(96, 120));
        EXPECT_EQ(Library().GetShownImage().size(), c.library.isValid() ? c.library : EmptyPictureSize());
        EXPECT_TRUE(Card().GetResultIcon()->isVisible());
        EXPECT_TRUE(Card().GetResultIcon()->styleSheet().contains(c.icon))
            << Card().GetResultIcon()->styleSheet().toStdString();
        EXPECT_EQ(Shown("frame"), c.similar != nullptr);
        EXPECT_EQ(Shown("m_pLabel_Similar"), c.similar != nullptr);
        if (c.similar) {
            EXPECT_EQ(Label("m_pLabel_Similar").text(), c.similar);
            EXPECT_EQ(Colour("m_pLabel_Similar"), QColor(Qt::green));
            EXPECT_EQ(Label("m_pLabel_Recognize").text(), "Similarity");
        }
        EXPECT_EQ(Shown("m_pLabelPromtSucc"), c.prompt != nullptr);
        if (c.prompt) {
            EXPECT_EQ(Label("m_pLabelPromtSucc").text(), c.prompt);
            EXPECT_EQ(Colour("m_pLabelPromtSucc"), QColor(Qt::red));
        }
        EXPECT_EQ(Shown("m_pLable_FDName"), c.libraryName);
        if (c.libraryName) {
            EXPECT_EQ(FullText("m_pLable_FDName"), "Face Picture Library Name:Staff");
        }
        const Corvane::TwoFacePicsMoreInfo more = Card().GetMoreInfo();
        EXPECT_EQ(more.bMatched, c.matched);
        EXPECT_EQ(more.struIntelAlarmData.strSimilarity, c.data.strSimilarity);
        EXPECT_TRUE(Card().IsAlarmPics());
    }
}

TEST_F(TwoFacePicsWidgetTest, TimeCameraAndNameLinesCarryTheirLabelsOnlyWithAValue)
{
    Card().ShowMultiFacePics(0, Pictures(2), Person("80", "Wang Fang", ""), "2026-12-18 09:30:01", "Gate_NVR");
    EXPECT_EQ(Label("m_pLable_Time").text(), "Snaped Time:2026-12-18 09:30:01");
    EXPECT_EQ(FullText("m_pLable_Camera"), "Camera:Gate_NVR");
    EXPECT_EQ(FullText("m_pLable_Name"), "Name:Wang Fang");
    EXPECT_EQ(FullText("m_pLable_FDName"), "");

    Card().ShowMultiFacePics(0, Pictures(2), Person("80", "", "Staff"), "", "_NVR");
    EXPECT_EQ(Label("m_pLable_Time").text(), "");
    EXPECT_EQ(FullText("m_pLable_Camera"), "Camera:_NVR");
    EXPECT_EQ(FullText("m_pLable_Name"), "");
}

// Camera, person and library names of any length stay inside the card.
TEST_F(TwoFacePicsWidgetTest, LongNamesEndInAnEllipsisWithTheWholeNameAsTooltip)
{
    const std::string longName(80, 'W');
    Card().ShowMultiFacePics(0, Pictures(2), Person("80", longName.c_str(), longName.c_str()), "t",
                             QString::fromStdString(longName));
    for (const char* name : {"m_pLable_Camera", "m_pLable_Name", "m_pLable_FDName"}) {
        SCOPED_TRACE(name);
        const QLabel& label = Label(name);
        EXPECT_LE(label.width(), Card().width());
        EXPECT_LE(label.fontMetrics().horizontalAdvance(label.text()), label.contentsRect().width());
        EXPECT_TRUE(label.text().endsWith(QChar(0x2026)));
        EXPECT_EQ(label.toolTip(), FullText(name));
    }
}

// A comparison alarm without pictures has no result; what the previous alarm
// showed must not stand for it.
TEST_F(TwoFacePicsWidgetTest, AnAlarmWithoutPicturesClearsThePreviousAlarmsFacesAndSimilarity)
{
    Card().ShowMultiFacePics(0, Pictures(2), Person("87", "Wang Fang", "Staff"), "t1", "Gate_NVR");
    Card().ShowMultiFacePics(0, Pictures(0), Person("", "", ""), "t2", "Gate_NVR");

    EXPECT_TRUE(Captured().GetShownImage().isNull());
    EXPECT_TRUE(Library().GetShownImage().isNull());
    EXPECT_FALSE(Card().GetResultIcon()->isVisible());
    EXPECT_FALSE(Shown("frame"));
    EXPECT_FALSE(Shown("m_pLabelPromtSucc"));
    EXPECT_EQ(Label("m_pLabel_Similar").text(), "");
    const Corvane::TwoFacePicsMoreInfo more = Card().GetMoreInfo();
    EXPECT_FALSE(more.bMatched);
    EXPECT_TRUE(more.byCapturePicture.isEmpty());
    EXPECT_TRUE(more.byLibraryPicture.isEmpty());

    Card().resize(500, 440);
    QCoreApplication::processEvents();
    EXPECT_FALSE(Card().GetResultIcon()->isVisible()) << "a resize brings no result back";
}

TEST_F(TwoFacePicsWidgetTest, APictureThatDoesNotDecodeLeavesItsWindowEmpty)
{
    Card().ShowMultiFacePics(0, Pictures(2), Person("87", "Wang Fang", "Staff"), "t1", "Gate_NVR");
    const QByteArray broken("not a picture");
    std::vector<corvane::AlarmPictureBufferInfo> pictures = Pictures(2);
    pictures[0].pPicBuffer = broken.constData();
    pictures[0].nPicLen = std::uint32_t(broken.size());
    Card().ShowMultiFacePics(0, pictures, Person("75", "Li Na", "Staff"), "t2", "Gate_NVR");

    EXPECT_TRUE(Captured().GetShownImage().isNull()) << "not the previous alarm's face";
    EXPECT_EQ(Library().GetShownImage().size(), QSize(102, 126));
    EXPECT_EQ(Label("m_pLabel_Similar").text(), "75%");
}

TEST_F(TwoFacePicsWidgetTest, TheDetailsGetCopiesThatOutliveTheCardsNextAlarm)
{
    corvane::IntelAlarmInfoStruct data = Person("87", "Wang Fang", "Staff");
    corvane::IntelAlarmInfoStruct::IntelAlarmFaceInfo face;
    face.struFacePic.pPicBuffer = m_pictures[0].constData();
    face.struFacePic.nPicLen = std::uint32_t(m_pictures[0].size());
    data.vecFaceInfo.push_back(face);
    Card().ShowMultiFacePics(0, Pictures(2), data, "t1", "Gate_NVR");
    const Corvane::TwoFacePicsMoreInfo more = Card().GetMoreInfo();
    ASSERT_EQ(more.struIntelAlarmData.vecFaceInfo.size(), 1u);
    EXPECT_FALSE(more.struIntelAlarmData.vecFaceInfo[0].struFacePic.HasPicture()) << "no pointer at the caller's bytes";
    unsigned int length = 0;
    const unsigned char* stored = Captured().GetPicBuffer(length);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(more.byCapturePicture, QByteArray(reinterpret_cast<const char*>(stored), int(length)));
    EXPECT_EQ(QImage::fromData(more.byLibraryPicture).size(), QSize(102, 126));
    EXPECT_EQ(more.strTime, "t1");
    EXPECT_EQ(more.strCamera, "Gate_NVR");
    EXPECT_EQ(more.struIntelAlarmData.strName, "Wang Fang");

    Card().ShowMultiFacePics(0, Pictures(1), Person("", "", ""), "t2", "Gate_NVR");
    EXPECT_EQ(QImage::fromData(more.byCapturePicture).size(), QSize(96, 120));
    EXPECT_EQ(QImage::fromData(Card().GetMoreInfo().byLibraryPicture).size(), EmptyPictureSize());
}

TEST_F(TwoFacePicsWidgetTest, ClearingEmptiesOnlyTheCapturedFace)
{
    Card().ShowMultiFacePics(0, Pictures(2), Person("87", "Wang Fang", "Staff"), "t1", "Gate_NVR");
    Card().ClearAlarmPics();

    EXPECT_FALSE(Card().IsAlarmPics());
    EXPECT_TRUE(Captured().GetShownImage().isNull());
    EXPECT_EQ(Library().GetShownImage().size(), QSize(102, 126));
    EXPECT_EQ(Label("m_pLabel_Similar").text(), "87%");
    EXPECT_TRUE(Card().GetResultIcon()->isVisible());
}

TEST_F(TwoFacePicsWidgetTest, TheIconSitsOnTheCapturedFacesRightEdgeAfterEveryResize)
{
    Card().ShowMultiFacePics(0, Pictures(1), Person("", "", ""), "t1", "Gate_NVR");
    for (const QSize& size : {QSize(437, 425), QSize(600, 380), QSize(300, 500)}) {
        SCOPED_TRACE(size.width());
        Card().resize(size);
        QCoreApplication::processEvents();
        const QRect face = Captured().geometry();
        EXPECT_EQ(Card().GetResultIcon()->pos(), QPoint(face.x() + face.width() - 30, face.height() - 60));
        EXPECT_TRUE(Card().GetResultIcon()->isVisible());
        EXPECT_EQ(Library().GetShownImage().size(), EmptyPictureSize());
        EXPECT_TRUE(Card().GetResultIcon()->styleSheet().contains(kNoMatchIcon));
    }
}

TEST_F(TwoFacePicsWidgetTest, TheMoreButtonIsOfferedOnlyToAChineseClient)
{
    struct Case
    {
        const char* language;
        bool offered;
    };
    const Case cases[] = {{"0", false}, {"1", true}, {"2", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        m_pCard.reset();
        ASSERT_TRUE(Config()->SaveConfigXml(Dataloom::CClientConfigManager::Language, c.language, true));
        EXPECT_FALSE(Shown("btnMore")) << "hidden until an alarm shows";
        Card().ShowMultiFacePics(0, Pictures(2), Person("87", "Wang Fang", "Staff"), "t1", "Gate_NVR");
        Card().ShowMultiFacePics(0, Pictures(1), Person("", "", ""), "t2", "Gate_NVR");
        EXPECT_EQ(Shown("btnMore"), c.offered);
        if (!c.offered)
            continue;
        QSignalSpy more(&Card(), &CTwoFacePicsWidget::SignalBtnMoreClick);
        QTest::mouseClick(Card().findChild<QPushButton*>("btnMore"), Qt::LeftButton);
        EXPECT_EQ(more.count(), 1);
    }
}

}  // namespace two_face_pics_widget_test
