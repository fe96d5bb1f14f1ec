// What a thermal camera hands over, as the live view reads it: the input is
// a real-time thermometry block of the delivered size, and, cut into records
// of the delivered size, the camera's manual-rule reports, which then reach
// the on-screen drawing of the rules. No read may leave a block or record.

#include <algorithm>
#include <vector>

#include <QWidget>

#include "CorvaPlayWindow/controller/LiveView/LiveManualThermometryData.h"
#include "CorvaPlayWindow/controller/LiveView/OnScreenPtzController.h"
#include "CorvaPlayWindow/controller/LiveView/ThermometricData.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The block, copied so that a read past the delivery is one past the input.
    const std::vector<uint8_t> block(data, data + size);
    CThermometricData realTime;
    realTime.SetWndSize(704, 576);
    realTime.GetDataCallBack(block.empty() ? nullptr : block.data(), static_cast<unsigned long>(block.size()));
    for (int k = -1; k <= CThermometricData::kRegionCount; ++k)
        realTime.GetDataByRegionID(k);

    CLiveManualThermometryData manual;
    manual.SetWndSize(704, 576);
    std::vector<NVX_SDK_MANUAL_THERMOMETRY> rules;
    QObject::connect(&manual, &CLiveManualThermometryData::SignalManualThermometryData,
                     [&rules](std::vector<NVX_SDK_MANUAL_THERMOMETRY> batch) { rules = batch; });
    // Reports of a record each when the input's first byte is even, else of
    // eight times that byte: shorter and longer than a record.
    const std::size_t record = sizeof(NVX_SDK_MANUAL_THERMOMETRY);
    const std::size_t step = size == 0 || data[0] % 2 == 0 ? record : data[0] * 8u;
    for (std::size_t at = 0; at < size; at += step) {
        std::vector<uint8_t> report(data + at, data + std::min(size, at + step));
        manual.GetDataCallBackFromSDK(report.data(), static_cast<unsigned long>(report.size()));
    }
    for (const NVX_SDK_MANUAL_THERMOMETRY& rule : rules)
        manual.GetDataByRegion(rule.struRuleInfo);

    QWidget video;
    COnScreenPtzController drawing(&video, nullptr);
    drawing.SetWndSize(704, 576);
    drawing.SetManualThermometryCallBackState(true);
    drawing.GetManualThermometryData(rules);
    drawing.DrawManualThermalRule_RunIn64();
    return 0;
}
