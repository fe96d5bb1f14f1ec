#pragma once

#include "logical/System/AlarmWindowStruct.h"

namespace corvane {

// The placement of the alarm preview window, owned by the system manager and
// kept as the single row of table AlarmWindow. It reads the row when it is
// made; there is no load step, no saved copy and no observer. GUI thread.
class CAlarmWindowConfig
{
public:
    // Also registers AlarmWindowStruct as a Qt meta type under its plain
    // name, for the alarm windows' signals.
    CAlarmWindowConfig();
    virtual ~CAlarmWindowConfig() = default;

    CAlarmWindowConfig(const CAlarmWindowConfig&) = delete;
    CAlarmWindowConfig& operator=(const CAlarmWindowConfig&) = delete;

    virtual const AlarmWindowStruct& GetAlarmWindowConfig() const { return m_placement; }
    // Keeps the placement and writes it over the stored row, equal or not.
    // A failed write is logged by the database and not retried; memory keeps
    // the new placement.
    virtual void SetAlarmWindowConfig(const AlarmWindowStruct& placement);

private:
    AlarmWindowStruct m_placement;
};

}  // namespace corvane
