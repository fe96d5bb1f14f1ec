// The frequent-person search manager over the recorder of the playback
// library's tests: the result search waits in a chase dialog whose pool task
// looks at the search on a clock the test drives.
#include "ui/MainWindow/Title/Intelligent/FaceTools/HFPDSearchManager.h"

#include <gtest/gtest.h>

#include <QThreadPool>
#include <QWidget>

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "CorvaGUIToolkit/BaseDialog.h"
#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaPlayWindow/controller/Playback/PictureSearchSite.h"
#include "SimulatedSite/FrequentPersonSite.h"
#include "support/SignalLog.h"

namespace hfpd_search_manager_test {

using namespace picture_search_site;
using corvane::CHFPDSearchManager;
using CorvaGUIToolkit::CDialogScript;
using Names = corvane::test::SignalLog::Names;

class HFPDSearchManagerTest : public CPictureSearchControllerTest
{
protected:
    void SetUp() override
    {
        CPictureSearchControllerTest::SetUp();
        CDialogScript::Clear();
        m_manager = std::make_unique<CHFPDSearchManager>();
        m_log.Watch(*m_manager, &CHFPDSearchManager::SignalSearchFileStart, "start");
        m_log.Watch(*m_manager, &CHFPDSearchManager::SignalSearchFileComplete, "complete");
        // Each look of the wait moves the library's clock by the look's
        // pause, unless the test's look holds it.
        m_manager->SetWaitPause([this](int ms) {
            ++m_looks;
            if (!m_onLook || m_onLook())
                Advance(ms);
        });
    }

    void TearDown() override
    {
        QThreadPool::globalInstance()->waitForDone();
        m_manager.reset();
        CDialogScript::Clear();
        CPictureSearchControllerTest::TearDown();
    }

    std::string FinishedTask()
    {
        std::string id;
        EXPECT_TRUE(m_manager->CreatHFPDSearchTask(&Camera(), {DeviceTime(kBegin), DeviceTime(kEnd), {"1"}}, id));
        Settle(simsite::kFrequentTaskMs);
        return id;
    }

    static int WaitDialogs()
    {
        int shown = 0;
        for (const CDialogScript::Shown& dialog : CDialogScript::Journal())
            shown += dialog.ClassName == QLatin1String("CorvaGUIToolkit::CChaseDialog");
        return shown;
    }

    std::unique_ptr<CHFPDSearchManager> m_manager;
    corvane::test::SignalLog m_log;
    std::atomic<int> m_looks{0};
    std::function<bool()> m_onLook;
    CRecorderDevice m_device;
};

TEST_F(HFPDSearchManagerTest, AResultSearchWaitsForItsEndAndKeepsTheTotal)
{
    const std::string id = FinishedTask();
    m_manager->SearchTaskHFPDResult({id, 0, 15}, &Camera(), nullptr);
    EXPECT_FALSE(m_manager->IsSearching());
    EXPECT_EQ(m_log.Take(), (Names{"start", "complete"}));
    EXPECT_EQ(WaitDialogs(), 1);
    EXPECT_GE(m_looks.load(), 1);
    const auto page = m_manager->GetSearchTaskHFPDData(1, 15);
    ASSERT_FALSE(page.empty());
    EXPECT_GE(m_manager->GetSearchTaskHFPDTotal(), page.size());
    EXPECT_EQ(m_manager->GetLastCamera(), &Camera());
    EXPECT_EQ(m_manager->GetLastDevice(), nullptr);
}

TEST_F(HFPDSearchManagerTest, WithoutCameraAndDeviceNothingIsAskedOrShown)
{
    m_manager->SearchTaskHFPDResult({"hfpd-1", 0, 15}, nullptr, nullptr);
    EXPECT_TRUE(m_log.Take().empty());
    EXPECT_EQ(WaitDialogs(), 0);
    EXPECT_EQ(m_manager->GetSearchTaskHFPDTotal(), 0u) << "no result search ran";
}

TEST_F(HFPDSearchManagerTest, ARefusedSearchEndsTheWaitAtItsFirstLook)
{
    corvane::CameraStruct record = CameraRecord();
    record.ChannelGUID = "not-on-the-site";
    CSiteCamera stranger(record);
    m_manager->SearchTaskHFPDResult({"hfpd-1", 0, 15}, &stranger, nullptr);
    EXPECT_EQ(m_log.Take(), (Names{"start"}));
    EXPECT_EQ(m_looks.load(), 0);
    EXPECT_FALSE(m_manager->IsSearching());
}

// The device's answer is held back: the first look holds the clock (and,
// but for the cancel request, the task) until the wait has ended.
TEST_F(HFPDSearchManagerTest, AWaitEndsByCancelOrLimitAndTheSearchIsInterrupted)
{
    const std::string id = FinishedTask();
    const struct
    {
        const char* shows;
        bool dialogCancel;
        bool cancelRequest;
        int limitMs;
    } cases[] = {
        {"Cancel of the wait dialog", true, false, 60000},
        {"a cancel request during the wait", false, true, 60000},
        {"the wait's limit", false, false, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        auto gate = std::make_shared<std::promise<void>>();
        std::shared_future<void> opened = gate->get_future().share();
        m_onLook = [this, opened, cancel = c.cancelRequest] {
            if (cancel) {
                m_manager->OnCancelSearch();
                return false;
            }
            opened.wait();
            return true;
        };
        m_manager->SetWaitLimit(c.limitMs);
        if (c.dialogCancel) {
            CDialogScript::Answer answer;
            answer.Key = QStringLiteral("CorvaGUIToolkit::CChaseDialog");
            answer.Fill = [](CorvaGUIToolkit::CBaseDialog& dialog) { dialog.reject(); };
            CDialogScript::Push(answer);
        }
        m_manager->SearchTaskHFPDResult({id, 0, 15}, &Camera(), nullptr);
        gate->set_value();
        QThreadPool::globalInstance()->waitForDone();
        m_onLook = nullptr;
        Settle(1000);
        EXPECT_FALSE(m_manager->IsSearching());
        EXPECT_EQ(m_log.Take(), (Names{"start", "complete"}));
        EXPECT_TRUE(m_manager->GetSearchTaskHFPDData(1, 15).empty()) << "interrupted before the device answered";
    }
    // The next search is not cut short by anything left of those.
    m_manager->SetWaitLimit(60000);
    m_manager->SearchTaskHFPDResult({id, 0, 15}, &Camera(), nullptr);
    EXPECT_FALSE(m_manager->GetSearchTaskHFPDData(1, 15).empty());
}

TEST_F(HFPDSearchManagerTest, ACancelAskedWhileNoSearchRunsDoesNotCutTheNextOne)
{
    const std::string id = FinishedTask();
    m_manager->OnCancelSearch();
    m_manager->SearchTaskHFPDResult({id, 0, 15}, &Camera(), nullptr);
    EXPECT_EQ(m_log.Take(), (Names{"start", "complete"}));
    EXPECT_FALSE(m_manager->GetSearchTaskHFPDData(1, 15).empty());
}

TEST_F(HFPDSearchManagerTest, TaskOperationsReachTheTaskOnTheCameraOrTheDevice)
{
    std::string id;
    ASSERT_TRUE(m_manager->CreatHFPDSearchTask(&Camera(), {DeviceTime(kBegin), DeviceTime(kEnd), {"1"}}, id));
    int progress = -1;
    Settle(simsite::kFrequentTaskMs / 2);
    ASSERT_TRUE(m_manager->GetHFPDTaskProgress(id, progress, nullptr, &m_device));
    EXPECT_EQ(progress, 50);
    EXPECT_TRUE(m_manager->PauseHFPDTask(id, &Camera(), nullptr));
    EXPECT_TRUE(m_manager->ResumeHFPDTask(id, nullptr, &m_device));
    Settle(simsite::kFrequentTaskMs);
    ASSERT_TRUE(m_manager->GetHFPDTaskProgress(id, progress, &Camera(), nullptr));
    EXPECT_EQ(progress, 100);

    std::string package;
    ASSERT_TRUE(m_manager->CreatHFPDDataPackageTaskID({id, 0, 1000}, package, nullptr, &m_device));
    Settle(simsite::kFrequentTaskMs);
    char* data = nullptr;
    unsigned int length = 0;
    ASSERT_TRUE(m_manager->ExportSearchDataPackage(package, data, length, nullptr, &m_device));
    EXPECT_GT(length, 0u);
    delete[] data;
    EXPECT_TRUE(m_manager->DeleteHFPDTask(package, nullptr, &m_device));
    EXPECT_TRUE(m_manager->DeleteHFPDTask(id, &Camera(), nullptr));
    EXPECT_FALSE(m_manager->GetHFPDTaskProgress(id, progress, &Camera(), nullptr)) << "deleted";

    Rewindcore::HFPDCap cap;
    unsigned int reserved = 0;
    ASSERT_TRUE(m_manager->GetTaskHFPDCap(cap, reserved, &m_device));
    EXPECT_EQ(cap.bySearch, 1);
}

TEST_F(HFPDSearchManagerTest, DownloadsSendTheLoginOnlyToTheDevicesHost)
{
    const struct
    {
        const char* shows;
        std::string url;
    } cases[] = {
        {"another host", "http://198.51.100.7/picture.jpg"},
        {"another host named like the device", "http://" + Recorder().address + ".example.com/picture.jpg"},
        {"no URL", ""},
    };
    for (const auto& c : cases) {
        unsigned char* data = nullptr;
        unsigned int length = 0;
        corvane::LoginParam login = m_device.GetLoginParam();
        login.UserName = "admin";
        login.Password = "secret";
        EXPECT_FALSE(m_manager->DownLoadDataByurl(data, length, login, c.url)) << c.shows;
        EXPECT_EQ(data, nullptr) << c.shows;
        delete[] data;
    }
}

TEST_F(HFPDSearchManagerTest, ANullParentKeepsTheWaitsParent)
{
    QWidget page;
    m_manager->SetParentWidget(&page);
    m_manager->SetParentWidget(nullptr);
    EXPECT_EQ(m_manager->GetParentWidget(), &page);
}

}  // namespace hfpd_search_manager_test
