#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <QStringList>

// Formats the chosen disks of the recorder one after the other. Each Tick()
// is one progress poll; the owner decides where and how often the calls run.
class CDiskFormatSequence
{
public:
    struct Progress
    {
        int position = 0;
        int status = 0;  // 0 formatting, 1 finished, 2 abnormal, 3 error
    };

    // The recorder calls: start gives a handle (negative: not started), poll
    // nullopt when it did not answer.
    struct Calls
    {
        std::function<int(int disk)> start;
        std::function<std::optional<Progress>(int handle)> poll;
        std::function<void(int handle)> close;
        std::function<std::uint32_t()> lastError;
    };

    enum class State
    {
        Idle,
        Formatting,
        Finished,  // every chosen disk had its turn; Failed() names those that failed
        Refused,   // the recorder refused the user: the rest was dropped
    };

    explicit CDiskFormatSequence(Calls calls);

    void Begin(std::vector<int> disks);
    void Tick();
    // Ends a running sequence at once, releasing the format handle it holds.
    void Abandon();

    State GetState() const { return m_state; }
    // The disk (from 0) being formatted; -1 when none is.
    int CurrentDisk() const;
    int Position() const { return m_nPosition; }
    const QStringList& Failed() const { return m_listFailed; }

private:
    void StartCurrent();
    void Next();

    Calls m_calls;
    State m_state = State::Idle;
    std::vector<int> m_vecDisks;
    std::size_t m_nCurrent = 0;
    int m_nHandle = -1;
    int m_nPosition = 0;
    QStringList m_listFailed;
};
