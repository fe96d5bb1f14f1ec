#pragma once

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

namespace Corvane {

class CRecordSchedule;

// A record-schedule page of its own in a fixed-size dialog, for plug-ins.
// Closing it first lets the page ask about unsaved changes.
class CRecordScheduleDialog : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CRecordScheduleDialog(QWidget* parent = nullptr);

private slots:
    void OnClose();

private:
    CRecordSchedule* m_pRecordSchedule = nullptr;
};

}  // namespace Corvane
