// The capability documents and the other XML answers a device gives, read as
// the client reads them: the first byte of the input picks the reader, the
// rest is the document. The readers that ask the device themselves (face
// check-in, queue statistics, target analysis, image comparison) get it as
// the device's answer. Every count, length and range a reader documents as
// bounded must be within its bound, whatever the document says.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Featrix/AlarmForHelpIntercomStatus.h"
#include "Featrix/AlarmHostAbility.h"
#include "Featrix/CaptureAbility.h"
#include "Featrix/EventCapability.h"
#include "Featrix/FaceCheckIn.h"
#include "Featrix/FaceDataRecord.h"
#include "Featrix/ImagesComparision.h"
#include "Featrix/JsonConfigApp.h"
#include "Featrix/NetAppAbility.h"
#include "Featrix/PictureSearchCapability.h"
#include "Featrix/PictureSearchDescriptions.h"
#include "Featrix/PlaybackCapability.h"
#include "Featrix/QueueStatistics.h"
#include "Featrix/SmartCapability.h"
#include "Featrix/TargetAnalysis.h"
#include "FuzzFixtures.h"
#include "FuzzSupport.h"

namespace {

using namespace Featrix;

constexpr int kFuzzLogin = 3;
// The arm schedules hold 8 segments a day, the rule records 8 lines or
// regions, the expert record 24 areas; an event record links 4,128 outputs.
constexpr int kMostSegments = 8;
constexpr int kMostRules = 8;
constexpr int kMostExpertAreas = 24;
constexpr int kMostAlarmOutputs = 4128;

void Expect(bool holds, const char* what)
{
    if (!holds)
        corvane_fuzz::Fail(QString::fromLatin1(what));
}

void ExpectRange(const AbilityRange& range, const char* what)
{
    Expect(!range.bPresent || range.iMin <= range.iMax, what);
}

void ExpectBounds(const AbilityBounds& bounds, const char* what)
{
    Expect(bounds.iMin <= bounds.iMax, what);
}

void ExpectSegments(int segments, const char* what)
{
    Expect(segments >= 0 && segments <= kMostSegments, what);
}

void ExpectEvent(const EventCapability& event)
{
    ExpectRange(event.sensitivity, "an event's sensitivity is no range");
    ExpectSegments(event.iMaxSegmentsPerDay, "an event's segments are out of bounds");
}

void ExpectSwitch(const DayNightSwitchCapability& mode)
{
    if (!mode.bRanges)
        return;
    for (const AbilityBounds* bounds :
         {&mode.dayProportion, &mode.daySensitivity, &mode.nightProportion, &mode.nightSensitivity})
        ExpectBounds(*bounds, "a day-night set is no range");
}

void ReadVideoPic(const std::string& text)
{
    const VideoPicAbility ability(text);
    const MotionCapability& motion = ability.motion;
    ExpectSegments(motion.iMaxSegmentsPerDay, "the motion segments are out of bounds");
    ExpectRange(motion.sensitivity, "the motion sensitivity is no range");
    ExpectBounds(motion.sensitivityLevels, "the motion levels are no range");
    Expect(motion.expert.iMaxAreaNo >= 0 && motion.expert.iMaxAreaNo <= kMostExpertAreas,
           "more expert areas than the record holds");
    Expect(motion.expert.bAreaNumbers == (motion.expert.iMaxAreaNo > 0), "the expert area flag lies");
    ExpectRange(motion.expert.offProportion, "the expert proportion is no range");
    ExpectRange(motion.expert.offSensitivity, "the expert sensitivity is no range");
    ExpectSwitch(motion.expert.autoSwitch);
    ExpectSwitch(motion.expert.scheduleSwitch);
    ExpectSegments(ability.tamper.iMaxSegmentsPerDay, "the tamper segments are out of bounds");
    ExpectRange(ability.tamper.sensitivity, "the tamper sensitivity is no range");
    ExpectSegments(ability.videoLoss.iMaxSegmentsPerDay, "the video-loss segments are out of bounds");
}

void ReadEventAbility(const std::string& text)
{
    const EventAbility ability(text);
    for (const EventCapability* event :
         {static_cast<const EventCapability*>(&ability.audioException), &ability.defocus, &ability.faceDetection,
          &ability.traversePlane, &ability.fieldDetection, &ability.sceneChange, &ability.vcaException})
        ExpectEvent(*event);
    ExpectRange(ability.audioException.threshold, "the audio threshold is no range");
    ExpectRange(ability.audioException.steepDropSensitivity, "the steep drop is no range");
    const LineCrossingCapability& line = ability.lineCrossing;
    Expect(line.iLineCount >= 0 && line.iLineCount <= kMostRules, "more lines than the record holds");
    Expect(line.iRuleCount >= 0 && line.iRuleCount <= kMostRules, "more line rules than the record holds");
    for (const AbilityBounds& bounds : line.vecSensitivityRanges)
        ExpectBounds(bounds, "a line sensitivity is no range");
    const IntrusionCapability& intrusion = ability.intrusion;
    Expect(intrusion.iRegionCount >= 0 && intrusion.iRegionCount <= kMostRules, "more regions than the record holds");
    Expect(intrusion.iPtzRegionCount >= 0 && intrusion.iPtzRegionCount <= kMostRules,
           "more PTZ regions than the record holds");
    for (const IntrusionRangeItem& item : intrusion.vecRanges) {
        ExpectBounds(item.duration, "an intrusion duration is no range");
        ExpectBounds(item.sensitivity, "an intrusion sensitivity is no range");
        ExpectBounds(item.percentage, "an intrusion percentage is no range");
    }
    ExpectSegments(ability.alarmIn.iMaxSegmentsPerDay, "the alarm-input segments are out of bounds");
    for (int type : ability.exception.vecTypes)
        Expect(type >= 0 && type <= 255, "an exception type is out of bounds");
}

void ReadAlarmAbility(const std::string& text)
{
    ExpectSegments(AlarmAbility(text).pir.iMaxSegmentsPerDay, "the PIR segments are out of bounds");
}

void ReadScheduleCap(const std::string& text)
{
    const ScheduleCap cap(text);
    ExpectSegments(cap.iMaxSegmentsPerDay, "the schedule segments are out of bounds");
}

template <class Cap>
void ReadRegion(const std::string& text)
{
    const Cap cap(text);
    ExpectRange(cap.sensitivity, "a region sensitivity is no range");
    ExpectRange(cap.threshold, "a region threshold is no range");
    Expect(cap.iRegionCount >= 0 && cap.iRegionCount <= kMostRules, "more regions than the record holds");
}

void ReadPTZ(const std::string& text)
{
    const PTZAbility ability(text);
    ExpectRange(ability.patrol.routes, "the patrol routes are no range");
    ExpectRange(ability.patrol.dwell, "the patrol dwell is no range");
    ExpectRange(ability.patrol.speed, "the patrol speed is no range");
    ExpectRange(ability.pattern.numbers, "the pattern numbers are no range");
}

void ExpectOutputs(const NumberRange& range)
{
    Expect(!range.bPresent || (range.iFirst >= 1 && range.iFirst <= range.iLast &&
                               range.iLast - range.iFirst < kMostAlarmOutputs),
           "an output range is out of bounds");
}

void ReadBasic(const std::string& text)
{
    const BasicCapability ability(text);
    ExpectOutputs(ability.alarmOutputs);
    ExpectOutputs(ability.extendedAlarmOutputs);
    ExpectOutputs(ability.sirens);
    Expect(ability.AlarmOutputCount() >= 0 && ability.AlarmOutputCount() <= kMostAlarmOutputs,
           "more alarm outputs than a record links");
}

void ReadRecord(const std::string& text)
{
    const RecordAbility ability(text);
    Expect(ability.iTimeSlotNum > 0, "no record schedule slots");
    Expect(!ability.bLockDuration || ability.iLockDurationMin <= ability.iLockDurationMax,
           "the lock duration is no range");
    for (const VideoResolutionEntryOfPlayConvert& entry : ability.vecPlayConvert)
        Expect(entry.bBitRateList || (entry.iMinBitRate <= entry.iDefaultBitRate &&
                                      entry.iDefaultBitRate <= entry.iMaxBitRate),
               "a bit-rate default lies outside its range");
}

void ReadJpegCapture(const std::string& text)
{
    const JpegCaptureAbility ability(text);
    Expect(ability.iTimeSlotNum > 0, "no capture schedule slots");
}

void ReadAlarmHost(const std::string& text)
{
    const AlarmHostAbility ability = AlarmHostAbility::FromDocument(text);
    Expect(ability.vecZoneTypes.size() <= AlarmHostAbility::kMaxZoneTypes, "more zone types than a host has");
}

void ReadFaceLibraryCap(const std::string& text)
{
    const FaceDataLibraryCap cap(text);
    Expect(cap.iNameMaxLength >= 1 && cap.iNameMaxLength <= FaceDataLibraryCap::kMostNameLength,
           "the name length is out of bounds");
    Expect(cap.iCertificateNumberMinLength >= 0 &&
               cap.iCertificateNumberMinLength <= cap.iCertificateNumberMaxLength &&
               cap.iCertificateNumberMaxLength <= FaceDataLibraryCap::kMostCertificateNumberLength,
           "the certificate number lengths are out of bounds");
    Expect(cap.vecCertificateTypes.size() <= FaceDataLibraryCap::kMostCertificateTypes,
           "more certificate types than the record holds");
    for (const std::string& type : cap.vecCertificateTypes)
        Expect(type.size() <= FaceDataLibraryCap::kMostKeywordLength, "a certificate type is too long");
}

// A record read, written and read again is the record read.
void ReadFaceRecord(const std::string& text)
{
    const FaceDataRecordCfg record(text);
    const FaceDataRecordCfg again(FaceDataRecordCfg::StructToXML(record));
    Expect(again.strBornTime == record.strBornTime && again.strName == record.strName &&
               again.strSex == record.strSex && again.strProvince == record.strProvince &&
               again.strCity == record.strCity && again.strCertificateType == record.strCertificateType &&
               again.bCertificateNumber == record.bCertificateNumber &&
               again.strCertificateNumber == record.strCertificateNumber &&
               again.bPhoneNumber == record.bPhoneNumber && again.strPhoneNumber == record.strPhoneNumber &&
               again.vecPersonInfoExtend.size() == record.vecPersonInfoExtend.size(),
           "a face record does not read back as it was written");
}

template <class Reader>
void ReadPlain(const std::string& text)
{
    const Reader reader(text);
    static_cast<void>(reader);
}

// The device's answer is the document, whatever it is asked for.
std::string g_answer;

bool AnswerDocument(int /*loginID*/, int /*channelNo*/, const std::string& /*kind*/, std::string& document)
{
    document = g_answer;
    return true;
}

void AskFaceCheckIn(const std::string& /*text*/)
{
    FaceDataLibraryCfg cfg;
    unsigned int status = 0;
    if (FaceDataLibraryCfg::GetFaceDataLibraryCfg(cfg, status, kFuzzLogin)) {
        Expect(cfg.vecLibraries.size() <= FaceDataLibraryCfg::kMostLibraries, "more libraries than a page holds");
        for (const FaceDataLibraryEntry& library : cfg.vecLibraries)
            Expect(!library.strFDID.empty() && library.strFDID.size() <= FaceDataLibraryCfg::kMostTextLength &&
                       library.strName.size() <= FaceDataLibraryCfg::kMostTextLength,
                   "a library text is out of bounds");
    }
    FDLibSearchDescription description;
    description.iMaxResults = 18;
    description.strFDIDs = "1,2";
    description.strChannels = "1";
    FDLibSearchResult result;
    if (JsonConfigApp::GetFDLibFCSearchByJson(description, result, status, kFuzzLogin))
        Expect(result.vecMatches.size() <= static_cast<std::size_t>(description.iMaxResults),
               "more check-in matches than asked for");
}

void AskQueueStatistics(const std::string& /*text*/)
{
    PersonQueueCountingDescription description;
    description.searchType = "rule";
    description.reportType = "monthly";
    description.startTime = "2024-02-01T00:00:00.000Z";
    description.regionIDs = {1};
    description.levels = {{0, 10}, {10, QueueLevelRange::kNoBound}};
    PersonQueueCountingResult result{std::string()};
    unsigned int error = 0;
    if (!JsonConfigApp::SearchPersonQueueCounting(description, result, error, kFuzzLogin, 1))
        return;
    Expect(result.vecSeries.size() <= description.levels.size(), "more series than levels asked for");
    for (const std::vector<std::uint32_t>& series : result.vecSeries)
        Expect(series.size() == 29, "a series of the wrong number of days");
}

void ExpectTarget(const AnalysedTarget& target)
{
    Expect(target.fX >= 0.0F && target.fY >= 0.0F && target.fWidth >= 0.0F && target.fHeight >= 0.0F &&
               target.fX + target.fWidth <= 1.0F && target.fY + target.fHeight <= 1.0F,
           "a target lies outside the picture");
    Expect(target.strModelData.size() <= kMostModelDataBytes, "a target's model is too long");
}

void AskTargetAnalysis(const std::string& /*text*/)
{
    const unsigned char picture[] = {0xFF, 0xD8, 0xFF, 0xD9};
    unsigned int count = 0;
    HumanRecognitionTargetsListXML humans{std::string()};
    if (HumanRecognitionTargetsListXML::GetHumanRecognitionTargetsList(humans, picture, sizeof picture, count,
                                                                       kFuzzLogin)) {
        Expect(humans.vecTargets.size() <= kMostAnalysisTargets && count == humans.vecTargets.size(),
               "more human targets than a page holds");
        for (const AnalysedTarget& target : humans.vecTargets)
            ExpectTarget(target);
    }
    FCRecognitionTargetsListXML faces{std::string()};
    if (ConfigCapXML::GetFCRecognitionTargetsList(faces, picture, sizeof picture, count, kFuzzLogin, 0)) {
        Expect(faces.vecTargets.size() <= kMostAnalysisTargets, "more face targets than a page holds");
        for (const AnalysedTarget& target : faces.vecTargets)
            ExpectTarget(target);
    }
}

void AskImagesComparision(const std::string& /*text*/)
{
    ImagesComparisionCapbility cap{std::string()};
    unsigned int status = 0;
    JsonCapApp::GetImagesComparisionCapability(cap, status, kFuzzLogin);
}

using Reader = void (*)(const std::string&);

const Reader kReaders[] = {
    &ReadVideoPic,
    &ReadEventAbility,
    &ReadAlarmAbility,
    &ReadPlain<SmartCap>,
    &ReadPlain<EventTriggerCap>,
    &ReadScheduleCap,
    &ReadRegion<RegionEntranceCap>,
    &ReadRegion<RegionExitingCap>,
    &ReadRegion<RegionGroupCap>,
    &ReadRegion<RegionBaggageCap>,
    &ReadRegion<RegionLoiteringCap>,
    &ReadRegion<RegionRapidCap>,
    &ReadRegion<RegionParkingCap>,
    &ReadRegion<RegionUnBaggageCap>,
    &ReadPTZ,
    &ReadPlain<DynChannelAbility>,
    &ReadBasic,
    &ReadRecord,
    &ReadPlain<ChannelInputAbility>,
    &ReadPlain<FishEyeAbility>,
    &ReadPlain<ChannelInfoAbility>,
    &ReadJpegCapture,
    &ReadPlain<VcaAbility>,
    &ReadPlain<VehicleInfoResultCap>,
    &ReadAlarmHost,
    &ReadPlain<AlarmForHelpIntercomStatus>,
    &ReadPlain<NetAppAbility>,
    &ReadFaceLibraryCap,
    &ReadPlain<FDLibCapAbility>,
    &ReadPlain<IntelliCap>,
    &ReadPlain<CaptureSearchCapbility>,
    &ReadPlain<WaitInLineDataSearchCap>,
    &ReadFaceRecord,
    &ReadPlain<Channel>,
    &ReadPlain<HumanChannel>,
    &ReadPlain<VehicleChannel>,
    &ReadPlain<FCMode>,
    &ReadPlain<PictureInfo>,
    &ReadPlain<HumanMode>,
    &ReadPlain<VehicleMode>,
    &ReadPlain<FCRecognitionSearchDescriptionXML>,
    &ReadPlain<HumanRecognitionSearchDescriptionXML>,
    &ReadPlain<VehicleRecognitionSearchDescriptionXML>,
    &ReadPlain<CaptureSearchDescription>,
    &ReadPlain<FaceDataSearchCond>,
    &AskFaceCheckIn,
    &AskQueueStatistics,
    &AskTargetAnalysis,
    &AskImagesComparision,
};

// The device the asking readers ask: one camera channel.
bool SetUp()
{
    SetCapabilitySource(&AnswerDocument);
    corvane_fuzz::AddSiteDevice(kFuzzLogin, "FUZZ-CAPABILITY", "Capability Camera", {{"FUZZ-CAPABILITY-1", 1, "Door"}});
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = SetUp();
    static_cast<void>(ready);
    if (size == 0)
        return 0;
    g_answer.assign(reinterpret_cast<const char*>(data) + 1, size - 1);
    kReaders[data[0] % (sizeof kReaders / sizeof kReaders[0])](g_answer);
    return 0;
}
