#pragma once

#include <QList>
#include <QString>

#include "CorvaGUIToolkit/ScheduleData.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "logical/PublicInterface/CameraStruct.h"
#include "ui/RecordSchedule/DeviceErrorText.h"

namespace Corvane {

class CRecordScheduleParameter;

// What the recording and the snapshot sections on a camera's own device
// share: the page's parameter cache they read into and write from, the
// schedule and enable flag as last read or saved, the advanced values with
// whether the operator changed them, and the copy to other cameras. A section
// supplies how its schedule reads from the cache and how the cache is
// written to a camera.
template <class AdvanceParam>
class CLocalScheduleCfg
{
public:
    void GetScheduleTemplateData(CorvaGUIToolkit::ScheduleMap& schedule)
    {
        schedule = ReadSchedule();
        m_mapSchedule = schedule;
    }

    // The advanced values as the operator accepted them.
    const AdvanceParam& GetAdvanceParam() const { return m_advanceParam; }
    void SetAdvanceParam(const AdvanceParam& param)
    {
        m_bAdvanceChanged = param != m_advanceParam;
        m_advanceParam = param;
    }

    QString m_strLastError;

protected:
    explicit CLocalScheduleCfg(CRecordScheduleParameter& parameter) : m_parameter(parameter) {}
    ~CLocalScheduleCfg() = default;

    virtual CorvaGUIToolkit::ScheduleMap ReadSchedule() const = 0;
    virtual bool WriteToCamera(const corvane::CameraStruct& camera) = 0;

    // Writes the cached section to every camera: true when each took it.
    // m_strLastError lists the others by name beside their error texts, and
    // failures receives failureOf(camera, name, text) for each of them.
    template <class Failure, class FailureOf>
    bool CopyToCameras(const QList<corvane::CameraStruct>& cameras, QList<Failure>& failures, FailureOf failureOf)
    {
        QString errors;
        failures.clear();
        for (const corvane::CameraStruct& camera : cameras) {
            if (WriteToCamera(camera))
                continue;
            const QString name = CorvaGUIToolkit::ConvertToUnicode(camera.CameraName);
            const QString text = LastDeviceErrorText();
            failures.append(failureOf(camera, name, text));
            errors += QStringLiteral("\n") + name + QStringLiteral(": ") + text;
        }
        m_strLastError = errors;
        return errors.isEmpty();
    }

    CRecordScheduleParameter& m_parameter;
    const bool m_bHoliday = true;
    bool m_bEnable = false;
    CorvaGUIToolkit::ScheduleMap m_mapSchedule;
    bool m_bAdvanceChanged = false;
    AdvanceParam m_advanceParam;
};

}  // namespace Corvane
