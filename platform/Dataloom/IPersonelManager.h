#pragma once

namespace corvane {

// The personnel records of the access-control side, registered with the
// data controller by the library that keeps them; absent in a client without
// access control.
class IPersonelManager
{
public:
    virtual ~IPersonelManager() = default;
    // Whether attendance is kept for the personnel, so that the attendance
    // page has something to work on.
    virtual bool IsSupportAttendance() const = 0;
};

}  // namespace corvane
