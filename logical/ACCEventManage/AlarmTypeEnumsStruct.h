#pragma once

// Converts between the device event code by which an access-control device
// names an event and the client's pair of main type and sub-type code.
// Constant tables only: any thread may call these at the same time.

namespace ACC {

struct AlarmTypeEnumsStruct
{
    enum Major
    {
        MAJOR_DEVICE_EVENT = 0,
        MAJOR_ALARMIN_EVENT = 1,
        MAJOR_DOOR_EVENT = 2,
        MAJOR_CARD_READER_EVENT = 3,
    };

    // -1 for a main type outside 0-3; 0 for a sub-type code out of range or
    // one that has no device event code.
    static int GetEventCodeByMainSubType(int iMainType, int iSubType);
    // Writes both outputs on every call: (-1, -1) for a code it does not know.
    static void GetMainSubTypeByEventCode(int& iMainType, int& iSubType, const int& iEventCode);
};

}  // namespace ACC
