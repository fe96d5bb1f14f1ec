// The frequent-person card: it keeps its own copy of the face, forgets it
// for an alarm without one, names the alarm's search record, and its two
// buttons ask for the library dialog and the details.
#include "ui/MainWindow/Title/Intelligent/FaceTools/HFPDFacePicsWidget.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QSignalSpy>

#include "logical/PublicInterface/IntelAlarmInfoStruct.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FaceAlarmPictures.h"

namespace hfpd_face_pics_widget_test {

using Corvane::CHFPDFacePicsWidget;

std::vector<corvane::AlarmPictureBufferInfo> Pictures(const QByteArray* face)
{
    std::vector<corvane::AlarmPictureBufferInfo> pictures(1);
    if (face) {
        pictures[0].pPicBuffer = face->constData();
        pictures[0].nPicLen = std::uint32_t(face->size());
    }
    return pictures;
}

QByteArray CardFace(CHFPDFacePicsWidget& card)
{
    char* bytes = nullptr;
    unsigned int length = 0;
    return card.GetImgBuffer(&bytes, length) ? QByteArray(bytes, int(length)) : QByteArray();
}

TEST(HFPDFacePicsWidgetTest, AttributeKeywordsBecomeTheirTextsJoinedBySpaces)
{
    const struct
    {
        const char* gender;
        const char* age;
        const char* glasses;
        const char* smile;
        const char* mask;
        const char* line;
    } cases[] = {
        {"", "", "", "", "", "    "},
        {"", "kid", "", "", "", " AgeGroup: Child   "},
        {"", "child", "", "", "", " AgeGroup: Youngster   "},
        {"", "middle", "", "", "", " AgeGroup: Midlife   "},
        {"", "middleAged", "", "", "", " AgeGroup: Midage   "},
        {"female", "old", "sunglasses", "no", "yes",
         "Gender: Female AgeGroup: Old With Sunglasses No Facial Expression With Gauze Mask"},
        {"Male", "unknown", "yes", "yes", "no", "  Wear Glasses Smiling No Gauze Mask"},
    };
    for (const auto& c : cases) {
        corvane::IntelAlarmInfoStruct data;
        data.strGender = c.gender;
        data.strAgeGroup = c.age;
        data.strGlasses = c.glasses;
        data.strSmile = c.smile;
        data.strMask = c.mask;
        EXPECT_EQ(Corvane::HFPDAttributeLine(data), QString::fromLatin1(c.line)) << c.line;
    }
}

TEST(HFPDFacePicsWidgetTest, ACardOffersOnlyMoreAndStaysEmptyForAnUnknownCamera)
{
    CHFPDFacePicsWidget card;
    card.show();
    const QList<QPushButton*> buttons = card.findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.front()->objectName(), QStringLiteral("m_pPbtMore"));
    EXPECT_FALSE(buttons.front()->isVisible()) << "no alarm yet";

    corvane::IntelAlarmInfoStruct data;
    data.strRecordID = "record-2";
    const QByteArray face = face_alarm_test::FaceJpeg(QSize(32, 40), Qt::red);
    card.ShowMultiHFPDPics(5, Pictures(&face), data, "2026-12-18 10:00:01", "Gate", nullptr);
    EXPECT_FALSE(buttons.front()->isVisible());
    char* bytes = nullptr;
    unsigned int length = 77;
    EXPECT_FALSE(card.GetImgBuffer(&bytes, length));
    EXPECT_EQ(length, 77u);
    EXPECT_FALSE(card.GetImgBuffer(nullptr, length));
    std::string record;
    unsigned int camera = 0;
    EXPECT_EQ(card.GetRecordDataIndex(record, camera), nullptr);
    EXPECT_EQ(record, "record-2");
    EXPECT_EQ(camera, 0xFFFFFFFFu) << "the camera ID of a known camera only";
}

}  // namespace hfpd_face_pics_widget_test
