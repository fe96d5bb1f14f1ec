#pragma once

// What the per-camera report searcher tests share: the log of the states a
// search posts, the record of the camera they search, and the means to hold
// a search on its device and to hand its states to the GUI thread.

#include <condition_variable>
#include <cstdint>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/PublicClientController.h"
#include "SimulatedSite/Site.h"
#include "logical/PublicInterface/CameraStruct.h"
#include "logical/RunningLoops.h"
#include "ui/MainWindow/Title/Intelligent/IntelligentSearchObserver.h"

namespace corvane::test {

// The client controller the failure boxes take their error texts from, as
// the running client always has one; released when this goes.
class CErrorTextController
{
public:
    CErrorTextController() { CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(); }
    ~CErrorTextController() { CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance(); }
    CErrorTextController(const CErrorTextController&) = delete;
    CErrorTextController& operator=(const CErrorTextController&) = delete;
};

// The states as Param::enumStateType carries them.
inline constexpr int kStarted = Corvane::kSearchStarted;
inline constexpr int kInterrupted = Corvane::kSearchInterrupted;
inline constexpr int kFailed = Corvane::kSearchFailed;
inline constexpr int kSucceeded = Corvane::kSearchSucceeded;

// Collects the states a search posts; the final one fulfils a promise.
class CSearchStateLog : public Corvane::CIntelligentSearchObserver
{
public:
    void UpdateSearchState(const Param& param) override
    {
        m_states.push_back(param);
        if (param.enumStateType != kStarted)
            m_final.set_value();
    }
    const std::vector<Param>& States() const { return m_states; }
    const std::vector<Param>& WaitForFinal()
    {
        m_final.get_future().wait();
        return m_states;
    }

private:
    std::vector<Param> m_states;
    std::promise<void> m_final;
};

// An online camera with id 5 on channel 1 of the device logged in as login.
inline CameraStruct ReportCameraRecord(int login, const std::string& name = "", const std::string& address = "",
                                       std::uint16_t port = 0)
{
    CameraStruct record;
    record.CameraID = 5;
    record.CameraName = name;
    record.UserID = login;
    record.ChannelNo = 1;
    record.Online = true;
    record.LoginParam.Address = address;
    record.LoginParam.Port = port;
    return record;
}

// Holds every call of one SDK function on the site until Release, so a test
// acts while a search waits on its device.
class CCallGate
{
public:
    void Hold(const std::string& function)
    {
        simsite::CSite::Instance()->SetCallDelay([this, function](const std::string& called) {
            if (called != function)
                return;
            std::unique_lock<std::mutex> lock(m_mutex);
            m_held = true;
            m_changed.notify_all();
            m_changed.wait(lock, [this] { return m_released; });
        });
    }
    void WaitUntilHeld()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_held; });
    }
    void Release()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_held = false;
    bool m_released = false;
};

// Lets the states reach the GUI thread until complete is set.
inline void DeliverUntil(const bool& complete)
{
    while (!complete) {
        WaitForLoop(*CRunningLoops::Notify());
        QCoreApplication::sendPostedEvents();
        std::this_thread::yield();
    }
}

}  // namespace corvane::test
