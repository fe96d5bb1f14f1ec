#pragma once

#include <cstdint>
#include <string>

#include "logical/PublicInterface/BaseObserver.h"

namespace corvane {

// Told by an intrusion-alarm panel, on the panel plug-in's own thread, about
// what the panel reports.
class IAbstractFerrantDeviceObserver : public IBaseObserver
{
public:
    enum Kind : std::int32_t
    {
        // A part of the panel's log answering a log search: strLog holds its
        // records, "@@" between records and "##" between fields (time
        // "yyyy-MM-dd hh:mm:ss" in local time, then the description), UTF-8.
        kLogData = 16,
    };

    struct Param
    {
        std::int32_t deviceID = -1;
        std::int32_t kind = kLogData;
        // The kind's own text; none for kLogData.
        std::string strInfo;
        std::string strLog;
    };

    virtual void UpdateFerrantDeviceState(const Param& param) = 0;
};

}  // namespace corvane
