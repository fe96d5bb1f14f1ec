#include "SiteFrames/PaintingThreads.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <algorithm>
#include <mutex>
#include <vector>

namespace simsite {

// Named: the area builds as one unit, where unnamed helpers of files meet.
namespace painting_threads {

struct Owner
{
    std::mutex mutex;
    // The application whose end runs the stops, and the one whose end has begun.
    const QCoreApplication* hooked = nullptr;
    const QCoreApplication* ended = nullptr;
    std::vector<StopPaintingThread> stops;
};

// Lives as long as the process: a thread that paints may ask it at exit.
Owner& TheOwner()
{
    static Owner* const owner = new Owner;
    return *owner;
}

}  // namespace painting_threads

bool StartPaintingThread(StopPaintingThread stop, const std::function<void()>& start)
{
    painting_threads::Owner& owner = painting_threads::TheOwner();
    std::lock_guard<std::mutex> lock(owner.mutex);
    const QCoreApplication* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!application || application == owner.ended)
        return false;
    if (owner.hooked != application) {
        qAddPostRoutine(&EndPaintingThreads);
        owner.hooked = application;
    }
    if (std::find(owner.stops.begin(), owner.stops.end(), stop) == owner.stops.end())
        owner.stops.push_back(stop);
    start();
    return true;
}

void EndPaintingThreads()
{
    painting_threads::Owner& owner = painting_threads::TheOwner();
    std::vector<StopPaintingThread> stops;
    {
        std::lock_guard<std::mutex> lock(owner.mutex);
        owner.ended = QCoreApplication::instance();
        owner.hooked = nullptr;
        stops.swap(owner.stops);
    }
    // Outside the lock: a thread being stopped may still ask to start one.
    for (const StopPaintingThread stop : stops)
        stop();
}

}  // namespace simsite
