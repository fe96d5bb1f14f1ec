#pragma once

#include <string>

#include "logical/PublicInterface/BaseObserver.h"

namespace corvane {

// One person of the access-control personnel records, as the client shows them.
struct PersonelStruct
{
    std::string strPersonId;
    std::string strPersonName;
};
using PersonnelRecord = PersonelStruct;

// Told of a change of the personnel, on the personnel manager's own thread:
// kind 5 a person was changed, with the person's identifier and present name.
class IPersonelManagerObserver : public IBaseObserver
{
public:
    enum Kind
    {
        kPersonChanged = 5,
    };
    struct Param
    {
        int nKind = 0;
        std::string strPersonId;
        // The identifier of the person's organisation; empty when none is kept.
        std::string strOrganizationId;
        std::string strPersonName;
    };

    virtual void UpdatePersonelManagerState(const Param& param) = 0;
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
    // The person with that identifier; false, the record untouched, when
    // there is none. Records that keep nobody find nobody.
    virtual bool GetPersonById(const std::string& /*personId*/, PersonelStruct& /*person*/) const { return false; }
    // As the card manager's observers (ICardManager); records that never
    // change keep the defaults, which tell nobody.
    virtual void AddObserver(IPersonelManagerObserver* /*observer*/) {}
    virtual void RemoveObserver(IPersonelManagerObserver* /*observer*/) {}
};

}  // namespace corvane
