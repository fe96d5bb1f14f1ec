#pragma once

#include <QObject>

#include <atomic>
#include <ctime>
#include <functional>

#include "AccessControlApp/AccessHostRows.h"
#include "logical/PublicInterface/IAlarmListener.h"

namespace corvane {
class IAlarmCenter;
}

namespace AccessControlApp {

// The alarms the alarm hosts report, as the alarm center hands them on:
// one row per report, a repeat included (time, host, alarm, zone or input), the
// newest first, at most kMostRows. The center calls on its own thread; the
// rows change on the feed's (GUI) thread, which then runs the change hook.
class CAlarmHostAlarmFeed final : public QObject, public corvane::IAlarmListener
{
public:
    static constexpr int kMostRows = 500;

    CAlarmHostAlarmFeed() = default;
    // Stops listening.
    ~CAlarmHostAlarmFeed() override;

    // Listens to the center from now on (null: to none), with no rows yet;
    // returns when the earlier center, if any, has let go, and what it told
    // is not listed.
    void Listen(corvane::IAlarmCenter* center);
    // Run on the feed's thread after each change.
    void SetChangeHook(std::function<void()> hook) { m_changed = std::move(hook); }
    const Rows& GetRows() const { return m_rows; }

    bool FilterAlarmType(corvane::Alarm::AlarmType) const override { return false; }
    bool FilterDevice(std::uint32_t, const std::string&) const override { return false; }
    bool FilterChannel(std::uint32_t) const override { return false; }
    bool FilterAlarmInput(std::uint32_t) const override { return false; }
    void BeginAlarm(const corvane::IAlarm* alarm) override;
    // The end of an alarm is no new report.
    void EndAlarm(const corvane::IAlarm*) override {}
    void AlarmPulseCallBack(const corvane::IAlarm* alarm) override;
    void SetAlarmUrl(std::uint32_t, std::uint32_t, std::time_t, const std::string&, const std::string&,
                     std::uint32_t) override
    {
    }

private:
    void Report(const corvane::IAlarm& alarm, std::time_t time);
    void Add(int session, QStringList row);

    corvane::IAlarmCenter* m_pCenter = nullptr;
    // Counts the Listen calls: a row told before the last one is dropped.
    std::atomic<int> m_nSession{0};
    std::function<void()> m_changed;
    Rows m_rows;
};

}  // namespace AccessControlApp
