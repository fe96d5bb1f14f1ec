#pragma once

#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/LiveAlarmPageDescriptor.h"

namespace Corvane {

class CAlameForFaceContrastDlg;

// The face-comparison alarm page's entry in the main window: frame
// "AlarmFaceContrast" and a CAlameForFaceContrastDlg made when the page is
// first asked for after InitUi. Created by its application plug-in.
class CAlarmFaceContrastInterface final : public CLiveAlarmPageDescriptor<CAlameForFaceContrastDlg>
{
public:
    CAlarmFaceContrastInterface();
    ~CAlarmFaceContrastInterface() override;
};

}  // namespace Corvane
