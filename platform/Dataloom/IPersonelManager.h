#pragma once

#include <string>

namespace corvane {

// One person of the access-control personnel records, as the client shows them.
struct PersonelStruct
{
    std::string strPersonId;
    std::string strPersonName;
};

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
    // The holder of a card number; false when nobody holds it. Records that
    // keep no cards find nobody.
    virtual bool GetPersonByCardNo(const std::string& /*cardNo*/, PersonelStruct& /*person*/) const { return false; }
};

}  // namespace corvane
