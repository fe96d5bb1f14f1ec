// Clicks on the cards of the face-comparison page, strip and history alike:
// a capture or frequent-person card opens "Add to face picture library" with
// its own face, a comparison card opens the details of the alarm it shows
// now, and a frequent-person card's details are fetched under the wait
// dialog, kept up at least 500 ms, with the error text on failure. A stream
// type is written only when every row is a camera the operator may configure.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QThread>
#include <QThreadPool>

#include "CorvaGUIToolkit/PicLabelList.h"
#include "FaceContrastAlarmPageFixture.h"
#include "logical/PublicInterface/IntelAlarmInfoStruct.h"
#include "support/Screenshot.h"
#include "support/ShownNotices.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlarmCardStrip.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FCtrastTreeView.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/SnapFaceWithTimeWidget.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/TwoFacePicsWidget.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/HFPDFacePicsWidget.h"

namespace face_contrast_page_test {

class AlameForFaceContrastDlgCardsTest : public CFaceContrastPageFixture
{
protected:
    // The details dialog fetches the person's pictures from the recorder.
    std::string RoofAddress() const override { return "192.0.2.9"; }

    void SetUp() override
    {
        CFaceContrastPageFixture::SetUp();
        CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->CloseAllNotices();
    }

    // The colour at the middle of the face the add-to-library dialog shows,
    // answered with a close.
    QColor FaceOffered(const std::function<void()>& click)
    {
        QColor shown;
        CorvaGUIToolkit::CDialogScript::Answer answer;
        answer.Key = QStringLiteral("Corvane::CAddToFaceLibDlg");
        answer.Fill = [&shown](CorvaGUIToolkit::CBaseDialog& dialog) {
            const QLabel* picture = dialog.findChild<QLabel*>(QStringLiteral("pPicWnd"));
            if (picture && !picture->pixmap(Qt::ReturnByValue).isNull())
                shown = picture->pixmap(Qt::ReturnByValue).toImage().pixelColor(picture->width() / 2,
                                                                                 picture->height() / 2);
        };
        answer.Result = QDialog::Rejected;
        CorvaGUIToolkit::CDialogScript::Push(answer);
        click();
        return shown;
    }

    static bool Reddish(const QColor& colour) { return colour.red() > 180 && colour.blue() < 80; }
    static bool Bluish(const QColor& colour) { return colour.blue() > 180 && colour.red() < 80; }

    static ClientAlarmEventRecord FrequentPulse(unsigned int camera, const std::string& record, QColor colour)
    {
        ClientAlarmEventRecord pulse = Pulse(kFrequentPerson, camera, 1, colour);
        pulse.intelInfo.strRecordID = record;
        return pulse;
    }

    // The frequent-person card of the strip that shows the first alarm.
    Corvane::CHFPDFacePicsWidget* FirstHFPDCard()
    {
        return static_cast<Corvane::CHFPDFacePicsWidget*>(Page().HFPDStrip().RealCards().front());
    }
};

TEST_F(AlameForFaceContrastDlgCardsTest, CaptureCardsOfStripAndHistoryOfferTheirOwnFace)
{
    Page().EnableFunction(true);
    Emit(Pulse(kFaceComparison, Cam("Roof"), 1, Qt::red));
    Emit(Pulse(kFaceComparison, Cam("Roof"), 1, Qt::blue));
    ShowAllQueued();
    auto* first = static_cast<Corvane::CSnapFaceWithTimeWidget*>(Page().SnapStrip().RealCards()[0]);
    auto* second = static_cast<Corvane::CSnapFaceWithTimeWidget*>(Page().SnapStrip().RealCards()[1]);
    auto* history = static_cast<Corvane::CSnapFaceWithTimeWidget*>(Page().SnapStrip().HistoryCards()[0]);
    EXPECT_TRUE(Reddish(FaceOffered([&] { emit first->SignalFrameClicked(); })));
    EXPECT_TRUE(Bluish(FaceOffered([&] { emit second->SignalFrameClicked(); })));
    EXPECT_TRUE(Reddish(FaceOffered([&] { emit history->SignalFrameClicked(); }))) << "the history card's own";
}

TEST_F(AlameForFaceContrastDlgCardsTest, FrequentPersonCardsOfferTheirFaceToo)
{
    Page().EnableFunction(true);
    Emit(FrequentPulse(Cam("Lift"), "task:1", Qt::blue));
    ShowAllQueued();
    auto* history = static_cast<Corvane::CHFPDFacePicsWidget*>(Page().HFPDStrip().HistoryCards()[0]);
    EXPECT_TRUE(Bluish(FaceOffered([&] { emit FirstHFPDCard()->SignalBtnAddToFaceLib(); })));
    EXPECT_TRUE(Bluish(FaceOffered([&] { emit history->SignalBtnAddToFaceLib(); })));
}

TEST_F(AlameForFaceContrastDlgCardsTest, AReusedHistoryCardShowsTheDetailsOfItsPresentAlarm)
{
    Page().EnableFunction(true);
    for (int i = 0; i <= Corvane::CAlarmCardStrip::kHistoryCap; ++i) {
        ClientAlarmEventRecord pulse = Pulse(kFaceComparison, Cam("Roof"), 2);
        pulse.intelInfo.strSimilarity = std::to_string(i % 100);
        pulse.intelInfo.strName = "Person " + std::to_string(i);
        Emit(pulse);
    }
    ShowAllQueued();
    ASSERT_EQ(Page().ContrastStrip().HistoryCards().size(), Corvane::CAlarmCardStrip::kHistoryCap);
    auto* reused = static_cast<Corvane::CTwoFacePicsWidget*>(Page().ContrastStrip().HistoryCards().back());
    QString name;
    CorvaGUIToolkit::CDialogScript::Answer answer;
    answer.Key = QStringLiteral("Corvane::CFaceContrastMoreDlg");
    answer.Fill = [&name](CorvaGUIToolkit::CBaseDialog& dialog) {
        name = dialog.findChild<QLabel*>(QStringLiteral("m_pLabelName"))->text();
    };
    CorvaGUIToolkit::CDialogScript::Push(answer);
    emit reused->SignalBtnMoreClick();
    EXPECT_EQ(name, QStringLiteral("Name:Person 100"));
}

TEST_F(AlameForFaceContrastDlgCardsTest, FrequentPersonDetailsComeOffTheGuiThreadOrSayWhyNot)
{
    const std::string record = FrequentRecord();
    Page().EnableFunction(true);
    Emit(FrequentPulse(Cam("Roof"), record, Qt::red));
    Emit(FrequentPulse(Cam("Roof"), "no-such-task:1", Qt::red));
    ShowAllQueued();
    std::vector<int> pauses;
    std::vector<bool> pausedOffGui;
    Page().SetDetailPause([&](int ms) {
        pauses.push_back(ms);
        pausedOffGui.push_back(QThread::currentThread() != qApp->thread());
    });

    int cards = 0;
    CorvaGUIToolkit::CDialogScript::Answer answer;
    answer.Key = QStringLiteral("CHFPDSubPicture");
    answer.Fill = [&cards](CorvaGUIToolkit::CBaseDialog& dialog) {
        // The faces, then the first capture's background, arrive from the
        // device in the background.
        for (int fetch = 0; fetch < 2; ++fetch) {
            QThreadPool::globalInstance()->waitForDone();
            QApplication::sendPostedEvents();
        }
        cards = dialog.findChildren<CorvaGUIToolkit::CPicLabel*>().size();
        corvane::test::Screenshot(QStringLiteral("frequent-person-details"), &dialog);
    };
    CorvaGUIToolkit::CDialogScript::Push(answer);
    emit FirstHFPDCard()->SignalHFPDBtnMoreClick();
    EXPECT_GT(cards, 0) << "the person's appearances";
    EXPECT_EQ(pauses, std::vector<int>{500}) << "the wait dialog stays up at least 500 ms";
    EXPECT_EQ(pausedOffGui, std::vector<bool>{true});
    EXPECT_TRUE(corvane::test::ShownNotices().isEmpty());

    auto* failing = static_cast<Corvane::CHFPDFacePicsWidget*>(Page().HFPDStrip().RealCards()[1]);
    emit failing->SignalHFPDBtnMoreClick();
    const QStringList notices = corvane::test::ShownNotices();
    ASSERT_EQ(notices.size(), 1);
    const QString prefix = QStringLiteral("Obtaining details failed.");
    EXPECT_TRUE(notices[0].startsWith(prefix) && notices[0].size() > prefix.size()) << notices[0].toStdString();
    EXPECT_EQ(pauses.size(), 1u) << "no pause after a failed search";
}

TEST_F(AlameForFaceContrastDlgCardsTest, APageClosedDuringADetailsFetchWaitsForItAndShowsNothing)
{
    const std::string record = FrequentRecord();
    Page().EnableFunction(true);
    Emit(FrequentPulse(Cam("Roof"), record, Qt::red));
    ShowAllQueued();
    bool fetched = false;
    Page().SetDetailPause([&](int) {
        // The page closes on the GUI thread while the fetch is still running.
        QMetaObject::invokeMethod(&Page(), "close", Qt::BlockingQueuedConnection);
        fetched = true;
    });
    CorvaGUIToolkit::CDialogScript::Answer details;
    details.Key = QStringLiteral("CHFPDSubPicture");
    CorvaGUIToolkit::CDialogScript::Push(details);
    emit FirstHFPDCard()->SignalHFPDBtnMoreClick();
    EXPECT_TRUE(fetched);
    EXPECT_FALSE(Page().isVisible());
    EXPECT_EQ(CorvaGUIToolkit::CDialogScript::PendingCount(), 1) << "no details dialog over a closed page";
    CorvaGUIToolkit::CDialogScript::Clear();
    EXPECT_TRUE(corvane::test::ShownNotices().isEmpty());
}

TEST_F(AlameForFaceContrastDlgCardsTest, AFrequentPersonCardShowsItsAlarmAndEmptiesForAnUnknownCamera)
{
    Page().EnableFunction(true);
    ClientAlarmEventRecord pulse = FrequentPulse(Cam("Roof"), "task:4", Qt::red);
    pulse.intelInfo.dwFrequency = 3;
    pulse.intelInfo.strAgeGroup = "kid";
    Emit(pulse);
    ShowAllQueued();
    Corvane::CHFPDFacePicsWidget* card = FirstHFPDCard();
    const auto text = [card](const char* name) { return card->findChild<QLabel*>(QLatin1String(name))->text(); };
    EXPECT_FALSE(card->findChild<QPushButton*>(QStringLiteral("m_pPbtMore"))->isHidden());
    EXPECT_TRUE(text("m_pLabelChannel").startsWith(QStringLiteral("Camera: "))) << text("m_pLabelChannel").toStdString();
    EXPECT_TRUE(text("m_pLabelTime").startsWith(QStringLiteral("Snaped Time: 20")));
    EXPECT_EQ(text("m_pLabelOccurrences"), QStringLiteral("Frequency: 3"));
    EXPECT_EQ(text("m_pLabelDetail"), QStringLiteral(" AgeGroup: Child   "));
    std::string record;
    unsigned int camera = 0;
    EXPECT_NE(card->GetRecordDataIndex(record, camera), nullptr);
    EXPECT_EQ(camera, Cam("Roof"));

    // The same card given an alarm of a camera the client does not know.
    card->ShowMultiHFPDPics(987654, {}, pulse.intelInfo, QStringLiteral("2026-12-18 10:00:00"), QStringLiteral("X"),
                            nullptr);
    EXPECT_TRUE(card->findChild<QPushButton*>(QStringLiteral("m_pPbtMore"))->isHidden())
        << "no details of a person the card no longer shows";
    EXPECT_TRUE(text("m_pLabelChannel").isEmpty());
    char* bytes = nullptr;
    unsigned int length = 0;
    EXPECT_FALSE(card->GetImgBuffer(&bytes, length));
}

TEST_F(AlameForFaceContrastDlgCardsTest, DetailsOfACameraTheClientDoesNotKnowFailAtOnce)
{
    Page().EnableFunction(true);
    Emit(FrequentPulse(987654, "task:1", Qt::red));
    ShowAllQueued();
    emit FirstHFPDCard()->SignalHFPDBtnMoreClick();
    EXPECT_EQ(corvane::test::ShownNotices(), QStringList({QStringLiteral("Obtaining details failed.")}));
}

TEST_F(AlameForFaceContrastDlgCardsTest, AStreamTypeIsWrittenOnlyWhenEveryRowMayBeSet)
{
    auto* tree = Page().findChild<CFCtrastTreeView*>(QStringLiteral("pCameraTreeViewWidget"));
    auto* proxy = qobject_cast<QSortFilterProxyModel*>(tree->GetModel());
    ASSERT_NE(proxy, nullptr);
    const QModelIndex group = proxy->mapFromSource(CameraRow(Cam("Roof")).parent());
    const auto streamOf = [this](const char* channel) { return int(m_client->GetICameraByID(Cam(channel))->GetStreamType()); };
    const int before = streamOf("Roof");
    const int wanted = before == 1 ? 0 : 1;

    m_users.everyRight = false;
    emit tree->SignelModelIndexList({group}, corvane::Stream::StreamType(wanted));
    for (const char* channel : {"Roof", "Attic", "Stairs", "Lift"})
        EXPECT_EQ(streamOf(channel), before) << channel << ": no camera configuration right, nothing written";
    EXPECT_FALSE(corvane::test::ShownNotices().contains(
        QStringLiteral("Save successful. It will take effect after reconnecting.")));

    m_users.everyRight = true;
    emit tree->SignelModelIndexList({group}, corvane::Stream::StreamType(wanted));
    for (const char* channel : {"Roof", "Attic", "Stairs", "Lift"})
        EXPECT_EQ(streamOf(channel), wanted) << channel;
}

}  // namespace face_contrast_page_test
