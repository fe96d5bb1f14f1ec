#pragma once

#include "logical/PublicInterface/IAbstractEntity.h"

namespace corvane {

struct AbstractACSCardReaderStruct;
struct AbstractACSDoorStruct;
struct AbstractAlarmInputStruct;
struct AbstractRegionStruct;

// One of the maker's own devices, as a copy that the maker-device manager
// hands out and takes back.
class IAbstractMarbDevice : public IAbstractEntity
{
public:
    ~IAbstractMarbDevice() override = default;

    virtual bool Logout() = 0;
    virtual void RefreshOnlineState() = 0;
    // Each fills the record of the element with that number; false when the
    // device has no such element.
    virtual bool GetCardReaderStructByNo(AbstractACSCardReaderStruct& cardReader, unsigned int cardReaderNo) const = 0;
    virtual bool GetDoorStructByNo(AbstractACSDoorStruct& door, unsigned int doorNo) const = 0;
    virtual bool GetAlarmInputStructByNo(AbstractAlarmInputStruct& alarmInput, unsigned int alarmInputNo) const = 0;
    virtual bool GetRegionStructByNo(AbstractRegionStruct& region, unsigned int regionNo) const = 0;
};

}  // namespace corvane
