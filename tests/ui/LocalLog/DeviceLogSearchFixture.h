#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QCoreApplication>
#include <QList>
#include <QStringList>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/TreeViewItem.h"
#include "NuvexSDK/LogRecords.h"
#include "SimulatedSite/Site.h"
#include "support/SignalLog.h"
#include "ui/LocalLog/LogSearchWorker.h"

namespace corvane::test {

// A device-log row as the page shows it: the eight display texts, the
// major-type role of the minor-type column and the description's tool tip.
struct DeviceLogRow
{
    QStringList columns;
    QString majorRole;
    QString toolTip;

    bool operator==(const DeviceLogRow& other) const
    {
        return columns == other.columns && majorRole == other.majorRole && toolTip == other.toolTip;
    }
};

inline void PrintTo(const DeviceLogRow& row, std::ostream* out)
{
    *out << row.columns.join(" | ").toStdString() << " [1358: " << row.majorRole.toStdString() << "]";
}

// One device of the simulated site, logged in, with a log the test writes,
// and a run of a device-log worker that ends before the test looks.
class DeviceLogSearchFixture : public ::testing::Test
{
protected:
    static constexpr int kLoginID = 12;
    static constexpr char kGUID[] = "LOG-DEVICE";

    void SetUp() override
    {
        Site()->Reset();
        ASSERT_TRUE(Site()->AddDevice(kLoginID, simsite::DeviceInfo{kGUID, "Log device", "192.0.2.99", 8000, 4}));
    }
    void TearDown() override
    {
        Site()->SetCallDelay({});
        Site()->Reset();
    }

    static simsite::CSite* Site() { return simsite::CSite::Instance(); }

    static std::int64_t Seconds(int day, int hour, int minute, int second)
    {
        return simsite::DeviceSeconds(2026, 12, day, hour, minute, second);
    }

    static NVX_TIME Time(int day, int hour, int minute, int second)
    {
        return NVX_TIME{2026, 12, day, hour, minute, second};
    }

    static simsite::DeviceLogEntry Entry(std::int64_t time, const std::string& description, int logSet = 0)
    {
        simsite::DeviceLogEntry entry;
        entry.time = time;
        entry.majorType = 3;
        entry.minorType = 0x70;
        entry.description = description;
        entry.logSet = logSet;
        return entry;
    }

    // Notes the end signals in m_signals.
    template <class Sender>
    void WatchEnd(Sender& sender)
    {
        m_signals.Watch(sender, &Sender::SignalSearchError, "SignalSearchError");
        m_signals.Watch(sender, &Sender::SignalOver,
                        [](bool outOfMax) { return outOfMax ? "SignalOver(true)" : "SignalOver(false)"; });
    }

    // Starts the worker, waits for its end and delivers its signals.
    void Run(Corvane::CLogSearchWorker& worker)
    {
        if (!m_bWatching)
            WatchEnd(worker);
        m_bWatching = true;
        ASSERT_TRUE(worker.StartThread());
        worker.wait();
        QCoreApplication::processEvents();
    }

    // The rows the worker hands over, taken and deleted.
    static std::vector<DeviceLogRow> TakeRows(Corvane::CLogSearchWorker& worker)
    {
        QList<CorvaGUIToolkit::CTreeViewItem*> items;
        worker.GetLogSearchData(items);
        std::vector<DeviceLogRow> rows;
        for (CorvaGUIToolkit::CTreeViewItem* item : items) {
            DeviceLogRow row;
            for (int column = 0; column < 8; ++column)
                row.columns << item->Data(Qt::DisplayRole, column).toString();
            row.majorRole = item->Data(CorvaGUIToolkit::DeviceLogMainTypeRole, 2).toString();
            row.toolTip = item->Data(Qt::ToolTipRole, 7).toString();
            rows.push_back(row);
        }
        qDeleteAll(items);
        return rows;
    }

    // Column 7 of each row.
    static std::vector<std::string> Descriptions(const std::vector<DeviceLogRow>& rows)
    {
        std::vector<std::string> descriptions;
        for (const DeviceLogRow& row : rows)
            descriptions.push_back(row.columns.value(7).toStdString());
        return descriptions;
    }

    // The start time of each search the function opened, as journalled.
    static std::vector<std::string> SearchStarts(const std::string& function, std::size_t startArgument)
    {
        std::vector<std::string> starts;
        for (const simsite::SdkCall& call : Site()->GetCalls(function))
            starts.push_back(call.arguments.at(startArgument));
        return starts;
    }

    SignalLog m_signals;
    bool m_bWatching = false;
};

}  // namespace corvane::test
