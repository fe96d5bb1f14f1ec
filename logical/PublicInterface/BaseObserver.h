#pragma once

namespace corvane {

// The empty base of the program's observer interfaces; each interface adds one
// notification operation taking its owner's record by const reference.
class IBaseObserver
{
public:
    virtual ~IBaseObserver() = default;
};

}  // namespace corvane
