#include "InterProcessComm/CommunicationInfo.h"

#include <algorithm>

namespace InterProcessComm {

namespace {

struct Listeners
{
    std::mutex mutex;
    std::vector<CCommunicationListener*> list;
};

Listeners& TheListeners()
{
    static Listeners listeners;
    return listeners;
}

}  // namespace

void AddListener(CCommunicationListener* listener)
{
    Listeners& listeners = TheListeners();
    std::lock_guard<std::mutex> lock(listeners.mutex);
    if (listener && std::find(listeners.list.begin(), listeners.list.end(), listener) == listeners.list.end())
        listeners.list.push_back(listener);
}

void RemoveListener(CCommunicationListener* listener)
{
    Listeners& listeners = TheListeners();
    std::lock_guard<std::mutex> lock(listeners.mutex);
    listeners.list.erase(std::remove(listeners.list.begin(), listeners.list.end(), listener), listeners.list.end());
}

void Deliver(const CCommunicationInfo& info)
{
    Listeners& listeners = TheListeners();
    std::lock_guard<std::mutex> lock(listeners.mutex);
    for (CCommunicationListener* listener : listeners.list)
        listener->Receive(&info);
}

}  // namespace InterProcessComm
