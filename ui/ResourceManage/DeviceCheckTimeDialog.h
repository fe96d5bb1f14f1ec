#pragma once

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

class CDeviceListComboModel;

// "Batch SyncTime": sets the clocks of the ticked maker devices to the
// computer's local time; run modally.
class CDeviceCheckTimeDialog : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CDeviceCheckTimeDialog(QWidget* parent);

private slots:
    void OnDeviceCheckTime();

private:
    CDeviceListComboModel* m_pModel = nullptr;
};
