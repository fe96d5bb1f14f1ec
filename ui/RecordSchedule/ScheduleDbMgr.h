#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include "CorvaGUIToolkit/ScheduleData.h"
#include "CorvaGUIToolkit/UiSingleton.h"

namespace corvane {
class CTemplateConfig;
}

namespace CorvaGUIToolkit {
// A stored template's position 0 to 10 within its kind, or 1000 for the custom schedule.
using TemplateType = int;
constexpr TemplateType kCustomTemplate = 1000;
}  // namespace CorvaGUIToolkit

// The weekly schedule templates of every schedule kind, as the schedule pages
// show them: names, contents, which stored template a device schedule equals,
// and per kind the one custom schedule that equals none. Converts between the
// pages' schedule maps and the stored plan templates. GUI thread only.
class CScheduleDbMgr : public CorvaGUIToolkit::CUiSingleton<CScheduleDbMgr>
{
public:
    enum ScheduleType
    {
        RecordSchedule = 0,
        MotionDetection,
        VideoTampering,
        VideoLoss,
        AlarmInput,
        CaptureSchedule,
        LineCrossing,
        IntrusionDetection,
        AudioException,
        PirAlarm,
        SceneChange,
        FaceDetection,
        VcaDetection,
        RegionEntrance,
        RegionExiting,
        Loitering,
        PeopleGathering,
        FastMoving,
        Parking,
        ObjectRemoval,
        UnattendedBaggage,
        // Only the custom slot of the storage-server record schedule.
        StorageServerRecord,
    };

    CScheduleDbMgr();
    virtual ~CScheduleDbMgr();

    // One map per stored template of the kind, days 0 to 6 (and 7 with holiday).
    QList<CorvaGUIToolkit::ScheduleMap> LoadTempFromDatabase(ScheduleType type, bool holiday);
    // Writes the flagged maps over the stored templates of the last loaded
    // kind at the same positions; the last map is never written.
    void SaveTempToDatabase(const QList<CorvaGUIToolkit::ScheduleMap>& maps, const QList<bool>& modified);
    // The position of the first stored template of the current kind equal to
    // the schedule, or kCustomTemplate.
    CorvaGUIToolkit::TemplateType GetTemplateType(const CorvaGUIToolkit::ScheduleMap& schedule, int periodLimit) const;
    QList<QString> GetAllTemplateNames(ScheduleType type);
    void SaveTempNameToDatabase(const QList<QString>& names, const QList<bool>& modified);
    // Empty for a position outside 0 to 10: the custom schedule is read from
    // CustomTemplateData.
    CorvaGUIToolkit::ScheduleMap GetTemplateDataByType(ScheduleType type, CorvaGUIToolkit::TemplateType index,
                                                       bool holiday) const;
    void SetCustomTemplateData(ScheduleType type, const CorvaGUIToolkit::ScheduleMap& schedule);
    CorvaGUIToolkit::ScheduleMap CustomTemplateData(ScheduleType type) const
    {
        return m_hashCustomTemplate.value(type);
    }

    ScheduleType CurrentScheduleType() const { return m_eScheduleType; }

private:
    corvane::CTemplateConfig* m_pTemplateConfig = nullptr;
    ScheduleType m_eScheduleType = RecordSchedule;
    int m_nPlanType = 1;
    bool m_bHoliday = false;
    QHash<int, CorvaGUIToolkit::ScheduleMap> m_hashCustomTemplate;
};
