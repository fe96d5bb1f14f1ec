#pragma once

#include "NuvexSDK/DeviceEventRecords.h"
#include "logical/Alarm/BaseAlarmFactory.h"

namespace corvane {

// Command 0x1104: a hardware exception of a matrix. Takes only reports of
// exactly the record's 156 bytes; raises one alarm per board, fan or
// sub-system concerned, pushed together in report order.
class CMatrixAlarmResultFactory final : public CBaseAlarmFactory
{
public:
    using RawMatrixAlarm = CRawAlarmRecord<tagNVX_MATRIX_EXCEPTION_ALARM>;
    using CMatrixAlarmTask = CAlarmFactoryTask<RawMatrixAlarm>;

    void ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length) override;

private:
    void ProduceEIT(const RawMatrixAlarm& raw);
};

}  // namespace corvane
