#include "ui/AlarmEvent/EventModel.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QDateTime>
#include <QStandardItem>

#include <thread>

#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"

namespace corvane::test {
namespace event_model_test {

using Corvane::CEventModel;

// Delivers what was posted to the model, as its thread's event loop would.
void DeliverPosted(CEventModel& model)
{
    QCoreApplication::sendPostedEvents(&model, 0);
}

TEST(EventModelTest, TwoColumnsShowTheTimeAndTheMessageWithItsWhiteSpaceSimplified)
{
    CEventModel model;
    ASSERT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "Time");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Description");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 129);

    const QDateTime time(QDate(2024, 3, 5), QTime(7, 8, 9));
    model.AddEvent(QStringLiteral("Device  offline\n"), time);
    EXPECT_EQ(model.rowCount(), 0) << "the row is added when the posted message is delivered";
    DeliverPosted(model);

    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.index(0, 0).data().toString(), "2024-03-05 07:08:09");
    EXPECT_EQ(model.index(0, 1).data().toString(), "Device offline");
    EXPECT_EQ(model.index(0, 1).data(Qt::ToolTipRole).toString(), "Device  offline\n");
    for (int column = 0; column < 2; ++column) {
        EXPECT_EQ(model.item(0, column)->foreground().color(), QColor(255, 0, 0, 255));
        EXPECT_FALSE(model.item(0, column)->isEditable());
    }
}

TEST(EventModelTest, TheThousandAndFirstMessageDropsTheFirst)
{
    CEventModel model;
    const QDateTime time = QDateTime::currentDateTime();
    for (int message = 1; message <= 1001; ++message)
        model.AddEvent(QString::number(message), time);
    DeliverPosted(model);
    ASSERT_EQ(model.rowCount(), 1000);
    EXPECT_EQ(model.index(0, 1).data().toString(), "1001");
    EXPECT_EQ(model.index(999, 1).data().toString(), "2");
}

TEST(EventModelTest, MessagesOfAWorkerThreadKeepTheirOrder)
{
    CEventModel model;
    std::thread worker([&model] {
        model.AddEvent(QStringLiteral("first"), QDateTime::currentDateTime());
        model.AddEvent(QStringLiteral("second"), QDateTime::currentDateTime());
    });
    worker.join();
    DeliverPosted(model);
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.index(0, 1).data().toString(), "second");
    EXPECT_EQ(model.index(1, 1).data().toString(), "first");
}

TEST(EventModelTest, TheInformationManagersEventsAreListed)
{
    CEventModel model;
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowEventInformation(
        QStringLiteral("Camera renamed"));
    DeliverPosted(model);
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.index(0, 1).data().toString(), "Camera renamed");
}

}  // namespace event_model_test
}  // namespace corvane::test
