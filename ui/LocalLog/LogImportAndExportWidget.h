#pragma once

#include "CorvaGUIToolkit/BaseDialog.h"

namespace Corvane {

class CLocalLogExport;

// The alarm-log tool window: searching and exporting the local alarm log
// ("Search Alarm Log") or opening an exported one ("Open Alarm Log").
class CLogImportAndExportWidget : public CorvaGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    CLogImportAndExportWidget(QWidget* parent, bool bExport);

    bool IsExport() const;
    CLocalLogExport* GetFrame() const { return m_pFrame; }

private:
    CLocalLogExport* m_pFrame = nullptr;
};

}  // namespace Corvane
