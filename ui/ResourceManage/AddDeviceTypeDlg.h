#pragma once

// "Add Device Type": the operator switches device categories on (never off);
// the own devices are always on.

#include <map>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"
#include "logical/PublicInterface/DeviceCategory.h"

class QGridLayout;
class QLabel;

namespace CorvaGUIToolkit {
class CCheckBox;
}

class CAddDeviceTypeDlg : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CAddDeviceTypeDlg(QWidget* parent = nullptr);

private slots:
    void OnAddDevice();

private:
    struct Category
    {
        CorvaGUIToolkit::CCheckBox* box = nullptr;
        QLabel* line = nullptr;
    };

    // Shows the category's box at its grid position, checked and fixed when already on.
    void Offer(corvane::Device::DeviceCategory category, int position, QGridLayout* boxes);

    Category m_marb;
    // The categories that can be switched on, by the category they enable.
    std::map<corvane::Device::DeviceCategory, Category> m_mapCategories;
};
