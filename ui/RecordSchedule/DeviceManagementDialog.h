#pragma once

#include "CorvaGUIToolkit/BaseDialog.h"

class QGridLayout;

namespace Dataloom {
class IDeviceManageView;
}

namespace Corvane {

// "Storage Server Management": embeds the maker-device plug-in's view of the
// storage servers, asked for at Init and handed back when the dialog goes.
// Without the plug-in, or without a view, the dialog stays empty.
class CDeviceManagementDialog : public CorvaGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    explicit CDeviceManagementDialog(QWidget* parent);
    ~CDeviceManagementDialog() override;

    void Init();

private:
    QGridLayout* m_pGridLayout = nullptr;
    Dataloom::IDeviceManageView* m_pPluginView = nullptr;
};

}  // namespace Corvane
