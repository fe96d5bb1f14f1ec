#include "ui/Stornix/LoginDevThread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include <QSignalSpy>
#include <QStandardItemModel>

#include "StornixSiteTest.h"
#include "support/LogCapture.h"
#include "support/ShownNotices.h"

namespace login_dev_thread_test {

using corvane::test::StornixSiteTest;

constexpr char kPassword[] = "Camera123";

class LoginDevThreadTest : public StornixSiteTest
{
protected:
    // Runs a thread over the addresses to its end and delivers what it queued.
    QList<ADD_DEV_CHANNEL_INFO> Run(const QStringList& addresses, int* overs = nullptr)
    {
        CLoginDevThread thread(&m_model, addresses, QStringLiteral("admin"), QString::fromLatin1(kPassword), 8000);
        QList<ADD_DEV_CHANNEL_INFO> records;
        int ends = 0;
        int over = 0;
        // Received on this thread, as the dialog's slot is.
        QObject::connect(&thread, &CLoginDevThread::SignalLoginEnd, &m_model,
                         [&](const QList<ADD_DEV_CHANNEL_INFO>& list) {
            EXPECT_EQ(m_model.rowCount(), list.size()) << "every row is in the model before the records arrive";
            records = list;
            ++ends;
        });
        QObject::connect(&thread, &CLoginDevThread::SignalOver, &m_model, [&] { ++over; });
        thread.start();
        thread.wait();
        Deliver();
        EXPECT_EQ(ends, 1);
        if (overs)
            *overs = over;
        return records;
    }

    std::vector<std::string> Rows() const
    {
        std::vector<std::string> rows;
        for (int r = 0; r < m_model.rowCount(); ++r) {
            rows.push_back(m_model.item(r, 0)->text().toStdString() + " " + m_model.item(r, 1)->text().toStdString() +
                           " " + m_model.item(r, 2)->text().toStdString() + " " +
                           m_model.item(r, 3)->data(Qt::UserRole + 1).toString().toStdString());
        }
        return rows;
    }

    QStandardItemModel m_model;
};

TEST_F(LoginDevThreadTest, ListsTheChannelsTheRecorderDoesNotRecordAndLogsEveryDeviceOut)
{
    struct Case
    {
        const char* what;
        QStringList addresses;
        std::vector<std::string> rows;  // number, address, channel, online
    };
    const Case cases[] = {
        {"no address", {}, {}},
        {"a camera the recorder records already", {"192.168.10.101"}, {}},
        {"a camera it does not: its channel from its own table", {"192.168.10.103"}, {"1 192.168.10.103 1 1"}},
        {"an encoder without a table: its own channel count, all online",
         {"192.168.10.104"},
         {"1 192.168.10.104 1 1", "2 192.168.10.104 2 1", "3 192.168.10.104 3 1", "4 192.168.10.104 4 1"}},
        {"a two-lens camera with its second lens recorded", {"192.168.10.105"}, {"1 192.168.10.105 1 1"}},
        {"an unreachable address first, numbers run on",
         {"192.168.10.107", "192.168.10.103"},
         {"1 192.168.10.107 1 0", "2 192.168.10.103 1 1"}},
        {"a device refusing the password gets one offline row", {"192.168.10.109"}, {"1 192.168.10.109 1 0"}},
    };
    const corvane::test::LogCapture log;
    for (const Case& c : cases) {
        m_model.clear();
        int overs = 0;
        const QList<ADD_DEV_CHANNEL_INFO> records = Run(c.addresses, &overs);
        EXPECT_EQ(Rows(), c.rows) << c.what;
        ASSERT_EQ(static_cast<std::size_t>(records.size()), c.rows.size()) << c.what;
        for (int i = 0; i < records.size(); ++i) {
            EXPECT_EQ(std::to_string(records[i].deviceChannel), m_model.item(i, 2)->text().toStdString()) << c.what;
            EXPECT_EQ(std::string(records[i].address), m_model.item(i, 1)->text().toStdString()) << c.what;
            EXPECT_EQ(records[i].port, 8000) << c.what;
            EXPECT_EQ(records[i].addMode, kAddModeDirect) << c.what;
            EXPECT_EQ(records[i].serverPort, 0) << c.what;
        }
        EXPECT_EQ(overs, 1) << c.what;
        EXPECT_EQ(Site()->OpenLogins(), 0) << c.what << ": every login closed after reading";
    }
    EXPECT_FALSE(JournalText().contains(kPassword)) << "no password in the journal";
    EXPECT_FALSE(log.Contains(kPassword)) << "nor in the log";
}

TEST_F(LoginDevThreadTest, CancelStopsBeforeTheNextAddressAndStillEndsBothWays)
{
    QStringList addresses;
    for (int host = 101; host <= 110; ++host)
        addresses << QStringLiteral("192.168.10.%1").arg(host);
    const std::string third = "a1000000-0000-4000-8000-000000000103";
    Site()->SetLoginAnswer(third, {0, true});

    CLoginDevThread thread(&m_model, addresses, QStringLiteral("admin"), QString::fromLatin1(kPassword), 8000);
    QSignalSpy ends(&thread, &CLoginDevThread::SignalLoginEnd);
    QSignalSpy overs(&thread, &CLoginDevThread::SignalOver);
    thread.start();
    ASSERT_TRUE(Site()->WaitForHeldLogins(third, 1, std::chrono::minutes(1)));
    thread.OnStopThread();  // while the third device is being read
    Site()->ReleaseLogins(third);
    thread.wait();
    Deliver();

    ASSERT_EQ(ends.size(), 1);
    EXPECT_EQ(overs.size(), 1);
    const auto records = ends.at(0).at(0).value<QList<ADD_DEV_CHANNEL_INFO>>();
    // .101 and .102 are recorded already; the cancel came while .103 was read.
    EXPECT_EQ(Rows(), std::vector<std::string>{"1 192.168.10.103 1 1"});
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(std::string(records.back().address), "192.168.10.103") << "the current device is completed";
    EXPECT_EQ(Site()->GetCalls("NVX_Login_V30").size(), 3u);
    EXPECT_EQ(Site()->OpenLogins(), 0);
}

TEST_F(LoginDevThreadTest, WithoutARecorderTableEveryChannelIsNewAndTheFailureIsShown)
{
    Site()->Config().SetFault(Site()->GetDevices(simsite::DeviceFamily::Marb).front().guid, 1062, {23, 0});
    const QList<ADD_DEV_CHANNEL_INFO> records = Run({"192.168.10.101"});
    EXPECT_TRUE(corvane::test::ShownNotices().contains("Get Stornix Configuration information failed."));
    EXPECT_EQ(Rows(), std::vector<std::string>{"1 192.168.10.101 1 1"}) << "recorded, but the table is unknown";
    EXPECT_EQ(records.size(), 1);

    CLoginDevThread noModel(nullptr, {"192.168.10.101"}, "admin", kPassword, 8000);
    QSignalSpy ends(&noModel, &CLoginDevThread::SignalLoginEnd);
    QSignalSpy overs(&noModel, &CLoginDevThread::SignalOver);
    noModel.start();
    noModel.wait();
    Deliver();
    EXPECT_EQ(ends.size(), 0) << "without a model only the end";
    EXPECT_EQ(overs.size(), 1);
}

}  // namespace login_dev_thread_test
