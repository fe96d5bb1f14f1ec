#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

#include <QObject>

#include "Dataloom/ClientAlarmEventPool.h"

namespace Dataloom {

// The picture URL of one pulse of an alarm, known after the alarm itself.
struct ClientAlarmUrlNotice
{
    std::uint32_t alarmID = ClientAlarmEventRecord::kNoneID;
    std::uint32_t pulseNo = ClientAlarmEventRecord::kNoneID;
    std::string channelGUID;
    // UTF-8.
    std::string url;
    std::time_t time = 0;
    // corvane::AlarmPictureUrlType.
    std::uint32_t urlKind = 0;
};

// The one road of client alarm events and picture URL notices from the alarm
// center's threads to the thread the queue lives on. Producers append under
// a mutex from any thread; the owner's thread drains in slices: each slice
// hands items to the sink until its time budget is spent, then leaves the
// rest to a slice posted behind whatever else waits on that thread, so that
// painting and input run between slices. At most kCapacity items wait: a
// further one pushes the oldest out, and each slice logs once how many went
// since the last log (the alarm log keeps every alarm). Items left when the
// queue is deleted are dropped unseen.
class CClientAlarmEventQueue : public QObject
{
    Q_OBJECT

public:
    using Item = std::variant<ClientAlarmEventRecord, ClientAlarmUrlNotice>;
    using Sink = std::function<void(Item item)>;
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    static constexpr std::size_t kCapacity = 2000;
    static constexpr std::chrono::milliseconds kDefaultSliceBudget{8};

    // The sink is called on the queue's thread, one item at a time, oldest first.
    explicit CClientAlarmEventQueue(Sink sink, QObject* parent = nullptr);

    // Any thread.
    void Push(Item item);
    std::size_t GetWaitingCount() const;

    // Owner's thread. A budget of 0 hands out one item per slice.
    void SetClock(Clock clock);
    void SetSliceBudget(std::chrono::milliseconds budget);

private:
    void PostSlice();
    // Posted by name: the wake-up carries nothing, and Qt makes its call.
    Q_INVOKABLE void DrainSlice();
    std::optional<Item> TakeNext();
    // Logs the drops counted so far and posts the next slice while items wait.
    void FinishSlice();

    const Sink m_sink;
    Clock m_clock;
    std::chrono::milliseconds m_budget = kDefaultSliceBudget;

    mutable std::mutex m_mutex;
    std::deque<Item> m_items;
    std::size_t m_nDropped = 0;
    bool m_bSlicePosted = false;
};

}  // namespace Dataloom
