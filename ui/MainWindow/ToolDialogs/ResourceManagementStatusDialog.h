#pragma once

#include <memory>

#include "CorvaGUIToolkit/BaseDialog.h"

namespace Ui {
class ResourceManagementStatusDialog;
}

namespace Corvane {

class CResourceManagementStatusModel;

// "Resources Overview": how many encoding devices, storage servers, cloud
// devices, groups, cameras and alarm inputs the client manages, and how many
// it may manage at most. The table is read afresh from the device managers
// and the entity model before each run. GUI thread.
class CResourceManagementStatusDialog : public CorvaGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    explicit CResourceManagementStatusDialog(QWidget* parent);
    ~CResourceManagementStatusDialog() override;

    // Empty, with a notice, while a device manager is missing.
    void InitResourceStatusTable();

private:
    void TellInitializeFailed();

    std::unique_ptr<Ui::ResourceManagementStatusDialog> m_pUi;
    CResourceManagementStatusModel* m_pModel = nullptr;
};

}  // namespace Corvane
