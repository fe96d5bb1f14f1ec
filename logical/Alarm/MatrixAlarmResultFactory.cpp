#include "logical/Alarm/MatrixAlarmResultFactory.h"

#include <functional>
#include <vector>

#include "logical/Alarm/Internal/DeviceAlarmFactoryFrame.h"
#include "logical/Alarm/Internal/MatrixAlarmFactoryHelper.h"
#include "logical/PublicInterface/IAlarm.h"

namespace corvane {

namespace {

namespace matrix_factory {

using namespace MatrixAlarmFactoryHelper;

void BuildMatrixAlarms(const tagNVX_MATRIX_EXCEPTION_ALARM& report, int loginID, std::vector<IAlarm*>& alarms)
{
    const unsigned int board = report.byBoardNo;
    switch (report.byExceptionType) {
        case 0:
        case 1:
            CreateSubBoardAlarm(alarms, loginID, Alarm::AlarmType(300 + report.byExceptionType), board);
            break;
        case 2:
        case 3:
            CreateTempratureAlarm(alarms, loginID, Alarm::AlarmType(300 + report.byExceptionType),
                                  report.byMainBoard != 0, board, report.iTemperature);
            break;
        case 4:
            for (unsigned int fan = 0; fan < sizeof report.byFan; ++fan)
                if (report.byFan[fan] != 0)
                    CreateFanAlarm(alarms, loginID, Alarm::AlarmType(304), fan + 1);
            break;
        case 5:
            for (const std::uint8_t subSystem : report.bySubSystemNo)
                if (subSystem != 0)
                    CreateSubSystemAlarm(alarms, loginID, Alarm::AlarmType(305), subSystem, board);
            break;
        case 6:
        case 8:
            CreateOtherAlarm(alarms, loginID, Alarm::AlarmType(300 + report.byExceptionType));
            break;
        default:  // 7, optical exceptions, raise nothing the client can name
            break;
    }
}

}  // namespace matrix_factory

}  // namespace

void CMatrixAlarmResultFactory::ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length)
{
    if (!details::IsExactReport(command, alarmer, report, length, sizeof(tagNVX_MATRIX_EXCEPTION_ALARM)))
        return;
    details::PostFixedReport<RawMatrixAlarm>(
        [this](auto& raw) { ProduceEIT(raw); }, command, *alarmer, report);
}

void CMatrixAlarmResultFactory::ProduceEIT(const RawMatrixAlarm& raw)
{
    details::CAlarmBatch batch;
    matrix_factory::BuildMatrixAlarms(raw.report, details::LoginIDOf(raw.alarmer), batch.alarms);
    batch.PushAll();
}

}  // namespace corvane
