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

TEST(HFPDFacePicsWidgetTest, TheCardKeepsItsCopyAndForgetsItForAnAlarmWithoutAFace)
{
    CHFPDFacePicsWidget card;
    corvane::IntelAlarmInfoStruct data;
    data.strRecordID = "record-1";
    {
        const QByteArray face = face_alarm_test::FaceJpeg(QSize(32, 40), Qt::red);
        card.ShowMultiHFPDPics(4, Pictures(&face), data, "2026-12-18 10:00:00", "Gate_Recorder", nullptr);
        EXPECT_EQ(CardFace(card), face);
    }
    EXPECT_EQ(CardFace(card), face_alarm_test::FaceJpeg(QSize(32, 40), Qt::red)) << "the alarm's bytes are gone";
    std::string record;
    unsigned int camera = 0;
    card.GetRecordDataIndex(record, camera);
    EXPECT_EQ(record, "record-1");
    EXPECT_EQ(camera, 4u);

    data.strRecordID = "record-2";
    card.ShowMultiHFPDPics(5, Pictures(nullptr), data, "2026-12-18 10:00:01", "Gate_Recorder", nullptr);
    EXPECT_TRUE(CardFace(card).isEmpty()) << "no earlier person's face with the new texts";
    card.GetRecordDataIndex(record, camera);
    EXPECT_EQ(record, "record-2");
}

TEST(HFPDFacePicsWidgetTest, TheButtonsAskForTheLibraryAndTheDetails)
{
    CHFPDFacePicsWidget card;
    const struct
    {
        const char* button;
        const char* signal;
    } cases[] = {{"m_pBtnAddToFaceLib", SIGNAL(SignalBtnAddToFaceLib())},
                 {"m_pBtnMore", SIGNAL(SignalHFPDBtnMoreClick())}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        QSignalSpy spy(&card, c.signal);
        auto* button = card.findChild<QPushButton*>(QLatin1String(c.button));
        ASSERT_NE(button, nullptr);
        button->click();
        EXPECT_EQ(spy.count(), 1);
    }
}

}  // namespace hfpd_face_pics_widget_test
