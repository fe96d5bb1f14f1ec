#pragma once

#include "ui/MainWindow/ToolDialogs/UnavailableToolDialog.h"

namespace Corvane {

// The alarm-log tool window: searching and exporting the local alarm log
// ("Search Alarm Log") or opening an exported one ("Open Alarm Log").
class CLogImportAndExportWidget : public CUnavailableToolDialog
{
    Q_OBJECT

public:
    CLogImportAndExportWidget(QWidget* parent, bool bExport);

    bool IsExport() const { return m_bExport; }

private:
    const bool m_bExport;
};

}  // namespace Corvane
