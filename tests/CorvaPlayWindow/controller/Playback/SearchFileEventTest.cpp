// The search event record: the library's search states it stands for, and
// an equal copy on the receiving side of a queued connection.
#include "CorvaPlayWindow/controller/Playback/SearchFileEvent.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaType>
#include <QObject>

#include <optional>
#include <thread>

namespace search_file_event_test {

using CorvaPlayWindow::CSearchFileEvent;
using Rewindcore::CSearchObserver;

CSearchObserver::Param ParamOf(int state)
{
    CSearchObserver::Param param;
    param.state = CSearchObserver::StateType(state);
    param.struCamera.CameraID = 11;
    param.struCamera.CameraName = "Gate";
    param.iErrorModule = 1;
    param.iErrorCode = 3006;
    return param;
}

// Emits a record on another thread to a receiver on this one; the signal
// names the record by its full name.
class CRelay : public QObject
{
    Q_OBJECT

signals:
    void SignalSearchFileEvent(const CorvaPlayWindow::CSearchFileEvent& eventSearch);
};

TEST(SearchFileEventTest, TheLibrarysSearchStatesMapOntoTheRecordsStates)
{
    struct Case
    {
        int libraryState;
        std::int32_t recordState;
    };
    const Case cases[] = {
        {0, CSearchFileEvent::SearchStarted},
        {1, CSearchFileEvent::SearchInterrupted},
        {2, CSearchFileEvent::SearchFailed},
        {3, CSearchFileEvent::SearchSucceeded},
        {4, CSearchFileEvent::SearchNone},
        {11, CSearchFileEvent::SearchNone},
        {12, CSearchFileEvent::SkyletPlayException},
        {13, CSearchFileEvent::SkyletPlayNotice},
        {14, CSearchFileEvent::SkyletPlaySecondNotice},
        {15, CSearchFileEvent::SearchNone},
        {-1, CSearchFileEvent::SearchNone},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.recordState, CSearchFileEvent::SwitchPlaybackSearchStateType(ParamOf(c.libraryState)))
            << "library state " << c.libraryState;
        EXPECT_EQ(c.recordState, CSearchFileEvent(ParamOf(c.libraryState)).GetStateType())
            << "library state " << c.libraryState;
    }
}

TEST(SearchFileEventTest, ARecordIsAUserEventWithTheParametersCameraAndError)
{
    const CSearchFileEvent empty;
    EXPECT_EQ(QEvent::User, empty.type());
    EXPECT_EQ(CSearchFileEvent::SearchNone, empty.GetStateType());
    EXPECT_EQ(0, empty.GetErrorModule());
    EXPECT_EQ(0, empty.GetErrorCode());
    EXPECT_EQ(corvane::CameraStruct().CameraID, empty.GetCameraStruct().CameraID);
    EXPECT_NE(0, QMetaType::type("CorvaPlayWindow::CSearchFileEvent")) << "registered by its full name";

    const CSearchFileEvent failed(ParamOf(2));
    EXPECT_EQ(QEvent::User, failed.type());
    EXPECT_EQ("Gate", failed.GetCameraStruct().CameraName);
    EXPECT_EQ(1, failed.GetErrorModule());
    EXPECT_EQ(3006, failed.GetErrorCode());
}

TEST(SearchFileEventTest, ARecordEmittedOnAnotherThreadArrivesAsAnEqualCopy)
{
    CRelay relay;
    std::optional<CSearchFileEvent> received;
    QObject receiver;
    QObject::connect(&relay, &CRelay::SignalSearchFileEvent, &receiver,
                     [&](const CSearchFileEvent& eventSearch) { received = eventSearch; });
    std::thread library([&] { emit relay.SignalSearchFileEvent(CSearchFileEvent(ParamOf(2))); });
    library.join();
    EXPECT_FALSE(received.has_value()) << "queued to this thread";
    QCoreApplication::sendPostedEvents();
    ASSERT_TRUE(received.has_value());
    EXPECT_EQ(CSearchFileEvent::SearchFailed, received->GetStateType());
    EXPECT_EQ(11u, received->GetCameraStruct().CameraID);
    EXPECT_EQ("Gate", received->GetCameraStruct().CameraName);
    EXPECT_EQ(1, received->GetErrorModule());
    EXPECT_EQ(3006, received->GetErrorCode());
}

}  // namespace search_file_event_test

#include "SearchFileEventTest.moc"
