#include "logical/ACCEventManage/AlarmTypeEnumsStruct.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace ACC {

namespace {

// The device event code of each sub-type code, by main type; 0 marks a
// sub-type code that has no device event code.
constexpr std::array<int, 105> kAlarmTypeDeviceCodes = {
    0x10301, 0x10305, 0x10302, 0x10307, 0x10312, 0x1031C, 0x1031D, 0x1031E, 0x1032F, 0x3FF04,  // 0-9
    0x10303, 0x10304, 0x10306, 0x10308, 0x10309, 0x1030A, 0x1030B, 0x1030C, 0x1030D, 0x1030E,  // 10-19
    0x1030F, 0x10310, 0x10311, 0x10313, 0x10314, 0x10319, 0x1031A, 0x1031B, 0x1031F, 0x10320,  // 20-29
    0x10321, 0x10322, 0x10323, 0x10324, 0x10325, 0x10326, 0x10327, 0x10328, 0x10329, 0x1032A,  // 30-39
    0x1032B, 0x1032C, 0x3FF06, 0x3FF07, 0x10332, 0x10333, 0x10334, 0x30C01, 0x30C02, 0x30D03,  // 40-49
    0x30D04, 0x10335, 0x10338, 0x10339, 0x10340, 0x10341, 0x10342, 0x10343, 0x10346, 0x10347,  // 50-59
    0x10348, 0x10349, 0x1034A, 0x1034B, 0x1034C, 0x1034D, 0x1034E, 0x1034F, 0x10350, 0x10351,  // 60-69
    0x10352, 0x10353, 0x10356, 0x10357, 0x10358, 0x10359, 0x1035A, 0x1035B, 0x1033A, 0x30F0A,  // 70-79
    0x1035C, 0x1035D, 0x1035E, 0x1035F, 0x10360, 0x10361, 0x10362, 0x10363, 0x10364, 0x10365,  // 80-89
    0x10366, 0x10370, 0x10371, 0x10372, 0x10373, 0x10374, 0x10375, 0x10376, 0x10377, 0x10378,  // 90-99
    0x10379, 0x1037A, 0x1037B, 0x1037C, 0x1037D,                                               // 100-104
};

constexpr std::array<int, 12> kAlarmTypeAlarmInCodes = {
    0x10315, 0x10316, 0x10317, 0x10318, 0x1032D, 0x1032E, 0x90001, 0x90002, 0x30F01, 0x30F02, 0x30F03, 0x30F04,
};

constexpr std::array<int, 84> kAlarmTypeDoorCodes = {
    0x30704, 0x30705, 0x30701, 0x30702, 0x30604, 0x30606, 0x30D05, 0x30D06, 0x30904, 0x3090B,  // 0-9
    0x30901, 0x30A01, 0x30801, 0x30700, 0x30907, 0x30A03, 0x3090A, 0x30A04, 0x3030F, 0x30310,  // 10-19
    0x30311, 0x30312, 0x30113, 0x3030E, 0x30114, 0x30318, 0x30319, 0x10331, 0x30F09, 0x30309,  // 20-29
    0x3030A, 0x3030B, 0x3030C, 0x3030D, 0x30603, 0x30703, 0x30A02, 0x30B03, 0x30E01, 0,        // 30-39
    0,       0x10354, 0x10355, 0x30139, 0x3013A, 0x3013B, 0x3013C, 0x3013D, 0x3013E, 0x30154,  // 40-49
    0x30155, 0x30156, 0x30F0B, 0x30F0C, 0x10336, 0x10337, 0x10344, 0x10345, 0x30160, 0x30161,  // 50-59
    0x30162, 0x30163, 0x30164, 0x30165, 0x30166, 0x30167, 0x30168, 0x30169, 0x3016A, 0,        // 60-69
    0,       0x31000, 0x31001, 0x31002, 0x31003, 0x31004, 0x31005, 0x31006, 0x31007, 0x31008,  // 70-79
    0x31009, 0x3100A, 0x3100B, 0x3100C,                                                        // 80-83
};

constexpr std::array<int, 119> kAlarmTypeCardReaderCodes = {
    0x30B04, 0x30F05, 0x30902, 0x30903, 0x30201, 0x3020C, 0x3020D, 0x30301, 0x30308, 0x30401,  // 0-9
    0x30402, 0x30605, 0x30802, 0x30208, 0x30207, 0x30115, 0x3020E, 0x3020F, 0x30116, 0x30210,  // 10-19
    0x30211, 0x30117, 0x30212, 0x30213, 0x30214, 0x30101, 0x30102, 0x30103, 0x30104, 0x30105,  // 20-29
    0x30106, 0x30107, 0x30108, 0x30109, 0x3010A, 0x3010B, 0x3010C, 0x3010D, 0x3010E, 0x3010F,  // 30-39
    0x30110, 0x30111, 0x30112, 0x30202, 0x30203, 0x30204, 0x30205, 0x30206, 0x30209, 0x3020A,  // 40-49
    0x3020B, 0x30F06, 0x30F07, 0x30F08, 0x30302, 0x30303, 0x30304, 0x30305, 0x30306, 0x30307,  // 50-59
    0x30313, 0x30314, 0x30315, 0x30316, 0x30317, 0,       0x30601, 0x30602, 0x30905, 0x30906,  // 60-69
    0x30908, 0x30909, 0x30B01, 0x30B02, 0x30B05, 0x30C03, 0x30D01, 0x30D02, 0x30118, 0x30119,  // 70-79
    0x30120, 0x30121, 0x30122, 0x30123, 0x30124, 0x30125, 0x30126, 0x30127, 0x30128, 0x30129,  // 80-89
    0x3012A, 0x3012B, 0x3012C, 0x3012D, 0x3012E, 0x3012F, 0x30130, 0x30131, 0x30132, 0x30133,  // 90-99
    0x30134, 0x30135, 0x30136, 0x30137, 0x30138, 0x3013F, 0x30140, 0x30141, 0x30150, 0x30151,  // 100-109
    0x30152, 0x30153, 0x3016E, 0x3016B, 0x30910, 0x30321, 0x30322, 0x3016C, 0x3016D,           // 110-118
};

struct AlarmTypeCodePair
{
    int iEventCode;
    int iMainType;
    int iSubType;
};

// Door sub-type codes 39 and 40 are reported by these codes, which their
// table entries do not carry.
constexpr AlarmTypeCodePair kAlarmTypeDoorCodesWithoutEntry[] = {{0x30706, 2, 39}, {0x30C04, 2, 40}};

constexpr std::size_t kAlarmTypeKnownCodeCount = 317;

template <std::size_t N>
constexpr void AlarmTypeAddCodes(std::array<AlarmTypeCodePair, kAlarmTypeKnownCodeCount>& pairs, std::size_t& count,
                                 const std::array<int, N>& table, int iMainType)
{
    for (std::size_t i = 0; i < N; ++i)
        if (table[i] != 0)
            pairs[count++] = {table[i], iMainType, static_cast<int>(i)};
}

// Every known code with its pair, sorted by code, so that a lookup is a
// binary search over constants.
constexpr std::array<AlarmTypeCodePair, kAlarmTypeKnownCodeCount> AlarmTypeMakeCodePairs()
{
    std::array<AlarmTypeCodePair, kAlarmTypeKnownCodeCount> pairs{};
    std::size_t count = 0;
    AlarmTypeAddCodes(pairs, count, kAlarmTypeDeviceCodes, AlarmTypeEnumsStruct::MAJOR_DEVICE_EVENT);
    AlarmTypeAddCodes(pairs, count, kAlarmTypeAlarmInCodes, AlarmTypeEnumsStruct::MAJOR_ALARMIN_EVENT);
    AlarmTypeAddCodes(pairs, count, kAlarmTypeDoorCodes, AlarmTypeEnumsStruct::MAJOR_DOOR_EVENT);
    AlarmTypeAddCodes(pairs, count, kAlarmTypeCardReaderCodes, AlarmTypeEnumsStruct::MAJOR_CARD_READER_EVENT);
    for (const AlarmTypeCodePair& pair : kAlarmTypeDoorCodesWithoutEntry)
        pairs[count++] = pair;
    for (std::size_t i = 1; i < count; ++i)
        for (std::size_t j = i; j > 0 && pairs[j].iEventCode < pairs[j - 1].iEventCode; --j) {
            const AlarmTypeCodePair moved = pairs[j];
            pairs[j] = pairs[j - 1];
            pairs[j - 1] = moved;
        }
    return pairs;
}

constexpr std::array<AlarmTypeCodePair, kAlarmTypeKnownCodeCount> kAlarmTypeCodePairs = AlarmTypeMakeCodePairs();

constexpr bool AlarmTypeCodesAreDistinct()
{
    for (std::size_t i = 1; i < kAlarmTypeCodePairs.size(); ++i)
        if (kAlarmTypeCodePairs[i - 1].iEventCode >= kAlarmTypeCodePairs[i].iEventCode)
            return false;
    return kAlarmTypeCodePairs.front().iEventCode > 0;
}
static_assert(AlarmTypeCodesAreDistinct(), "every device event code belongs to exactly one pair");

template <std::size_t N>
int AlarmTypeCodeAt(const std::array<int, N>& table, int iSubType)
{
    return static_cast<unsigned int>(iSubType) < N ? table[static_cast<std::size_t>(iSubType)] : 0;
}

}  // namespace

int AlarmTypeEnumsStruct::GetEventCodeByMainSubType(int iMainType, int iSubType)
{
    switch (iMainType) {
        case MAJOR_DEVICE_EVENT:
            return AlarmTypeCodeAt(kAlarmTypeDeviceCodes, iSubType);
        case MAJOR_ALARMIN_EVENT:
            return AlarmTypeCodeAt(kAlarmTypeAlarmInCodes, iSubType);
        case MAJOR_DOOR_EVENT:
            return AlarmTypeCodeAt(kAlarmTypeDoorCodes, iSubType);
        case MAJOR_CARD_READER_EVENT:
            return AlarmTypeCodeAt(kAlarmTypeCardReaderCodes, iSubType);
        default:
            return -1;
    }
}

void AlarmTypeEnumsStruct::GetMainSubTypeByEventCode(int& iMainType, int& iSubType, const int& iEventCode)
{
    const auto found =
        std::lower_bound(kAlarmTypeCodePairs.begin(), kAlarmTypeCodePairs.end(), iEventCode,
                         [](const AlarmTypeCodePair& pair, int iCode) { return pair.iEventCode < iCode; });
    if (found == kAlarmTypeCodePairs.end() || found->iEventCode != iEventCode) {
        iMainType = -1;
        iSubType = -1;
        return;
    }
    iMainType = found->iMainType;
    iSubType = found->iSubType;
}

}  // namespace ACC
