#pragma once

#include <ctime>
#include <string>

#include "Rewindcore/RecordTypes.h"

namespace corvane {
class ICamera;
}  // namespace corvane

namespace Rewindcore {

// A record-file search of one camera over [tmBegin, tmEnd]. iRecordType 255
// finds every record type, another value only files of that type;
// iFileKind 255 finds every file kind, another value only files of that
// kind. The card (ATM) conditions are handed to the device as they are.
struct SearchCameraRecordFilesParam
{
    const corvane::ICamera* pCamera = nullptr;
    std::time_t tmBegin = -1;
    std::time_t tmEnd = -1;
    // 1 searches the sub stream's recordings, 0 the main stream's.
    int iStreamFlag = 0;
    int iRecordType = RecordFileType::All;
    int iFileKind = 255;
    ATMInfoType::Type eATMInfoType = ATMInfoType::None;
    std::string strATMText;
    int iTransactionType = 0;
    unsigned int uATMValue = 0xFFFFFFFFu;
    bool bReserved = false;
};

}  // namespace Rewindcore
