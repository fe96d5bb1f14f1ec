#pragma once

#include <QAbstractButton>

#include "ui/AlarmEvent/AlarmEvent.h"
#include "ui/AlarmEvent/AlarmModel.h"

namespace corvane_bench {

// Shows the alarm panel with its list open, as the client does under a
// 1600-pixel main window; its alarm model.
inline Corvane::CAlarmModel* ShowAlarmListOpen(Corvane::CAlarmEvent& panel)
{
    panel.resize(1600, 215);
    panel.show();
    panel.findChild<QAbstractButton*>("m_pBtnShowHideContent")->click();
    return panel.findChild<Corvane::CAlarmModel*>();
}

}  // namespace corvane_bench
