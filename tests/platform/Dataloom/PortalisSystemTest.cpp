// The embedded access-control client and the page and dialog requests that
// the public client controller passes on to the main window.
#include "Dataloom/PublicClientController.h"

#include <gtest/gtest.h>

#include <thread>

#include <QCoreApplication>
#include <QSignalSpy>

namespace portalis_system_test {

TEST(PortalisSystemTest, StartsOnlyWithItsLibraryAndLivesInTheGivenWindow)
{
    CPublicClientController controller;
    QWidget mainWindow;
    EXPECT_FALSE(controller.InitPortalisSystem(1, "GreyRedSkin")) << "no library loaded";
    controller.CreatePortalisSystemWindow(&mainWindow);
    EXPECT_EQ(controller.GetPortalisSystemWindow(), nullptr) << "no window without the client";

    controller.SetPortalisLibLoaded(true);
    controller.MovePortalisSystemWindow(QRect(1, 30, 1022, 774));
    ASSERT_TRUE(controller.InitPortalisSystem(1, "GreyRedSkin"));
    EXPECT_EQ(controller.GetPortalisSystemLanguageType(), 1);
    controller.CreatePortalisSystemWindow(&mainWindow);
    QWidget* window = controller.GetPortalisSystemWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->parentWidget(), &mainWindow);
    EXPECT_EQ(window->geometry(), QRect(1, 30, 1022, 774));
    controller.CreatePortalisSystemWindow(&mainWindow);
    EXPECT_EQ(controller.GetPortalisSystemWindow(), window) << "one window";

    mainWindow.show();
    EXPECT_FALSE(window->isVisible());
    controller.ShowPortalisSystemWindow(1);
    EXPECT_TRUE(window->isVisible());
    controller.MovePortalisSystemWindow(QRect(1, 30, 1278, 1030));
    EXPECT_EQ(window->geometry(), QRect(1, 30, 1278, 1030));
    controller.ShowPortalisSystemWindow(0);
    EXPECT_FALSE(window->isVisible());

    controller.UnInitPortalisSystem();
    EXPECT_EQ(controller.GetPortalisSystemWindow(), nullptr);
    EXPECT_FALSE(controller.IsPortalisSystemStarted());
    EXPECT_TRUE(mainWindow.findChildren<QWidget*>("PortalisSystemWindow").isEmpty());
}

TEST(PortalisSystemTest, RequestsReachTheMainWindowAsSignals)
{
    CPublicClientController controller;
    QWidget mainWindow;
    controller.SetMainWindowPtr(&mainWindow);
    EXPECT_EQ(controller.GetMainWindowPtr(), &mainWindow);

    QSignalSpy email(&controller, &CPublicClientController::SignalShowEmailConfig);
    QSignalSpy time(&controller, &CPublicClientController::SignalCheckDeviceTime);
    QSignalSpy scale(&controller, &CPublicClientController::SignalPlayWindowScaleType);
    QSignalSpy attendance(&controller, &CPublicClientController::SignalShowAttendanceFrame);
    QSignalSpy alarms(&controller, &CPublicClientController::SignalShowDealAlarmFrame);
    QSignalSpy doors(&controller, &CPublicClientController::SignalShowStatusMonitorFrame);
    QSignalSpy back(&controller, &CPublicClientController::SignalShowReturnBtn);
    std::vector<std::string> frameArguments;
    QObject::connect(&controller, &CPublicClientController::SignalShowFrame,
                     [&frameArguments](std::string start, std::string endFrame, std::string endPlugin, std::string guid,
                                       unsigned int entity, bool door) {
                         frameArguments = {
                             start, endFrame, endPlugin, guid, std::to_string(entity), door ? "door" : "no door"};
                     });

    controller.ShowFrame("Map", "AlarmEvent", "", "GUID-1", 7, true);
    controller.ShowEmailConfig(&mainWindow);
    controller.CheckDeviceTime(nullptr);
    controller.SetPlayWindowScaleType(2);
    controller.ShowAttendanceFrame();
    controller.ShowDealAlarmFrame();
    controller.ShowStatusMonitorFrame();
    controller.ShowReturnBtn();

    EXPECT_EQ(frameArguments, (std::vector<std::string>{"Map", "AlarmEvent", "", "GUID-1", "7", "door"}));
    ASSERT_EQ(email.count(), 1);
    EXPECT_EQ(email[0][0].value<QWidget*>(), &mainWindow);
    ASSERT_EQ(time.count(), 1);
    EXPECT_EQ(time[0][0].value<QWidget*>(), nullptr);
    ASSERT_EQ(scale.count(), 1);
    EXPECT_EQ(scale[0][0].toInt(), 2);
    for (const QSignalSpy* spy : {&attendance, &alarms, &doors, &back})
        EXPECT_EQ(spy->count(), 1);
}

// The receiver does the work on its own thread and the worker waits for it.
class CGroupCleaner : public QObject
{
public:
    std::vector<std::string> removed;
    void Remove(corvane::StrGUID guid) { removed.push_back(guid); }
};

TEST(PortalisSystemTest, RemovingADevicesResourcesWaitsForTheGuiThread)
{
    CPublicClientController controller;
    CGroupCleaner cleaner;
    QObject::connect(&controller, &CPublicClientController::SignalDeleteAcsGroupResource, &cleaner,
                     &CGroupCleaner::Remove, Qt::BlockingQueuedConnection);
    bool returned = false;
    std::thread worker([&] {
        controller.DeleteAcsGroupResource("GUID-ACS-1");
        returned = true;
    });
    while (cleaner.removed.empty())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    worker.join();
    EXPECT_TRUE(returned);
    EXPECT_EQ(cleaner.removed, std::vector<std::string>{"GUID-ACS-1"});
}

}  // namespace portalis_system_test
