#pragma once

#include <string>

namespace simsite {
struct ElementChange;
}

namespace DevicePlugins {

// What a manager asks of every element copy it hands out, whatever the kind.
class IElementCopy
{
public:
    virtual ~IElementCopy() = default;

    virtual std::string GetElementGUID() const = 0;
    // Tells the copy's observers of a change of its element; runs on the
    // manager's notifier thread.
    virtual void Deliver(const simsite::ElementChange& change) = 0;
    // The copy was given back: no observer is called once this returns.
    virtual void DropObservers() = 0;
};

}  // namespace DevicePlugins
