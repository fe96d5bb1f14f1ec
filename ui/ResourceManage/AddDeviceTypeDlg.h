#pragma once

// "Add Device Type": the operator switches device categories on (never off);
// the own devices are always on.

#include <map>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"
#include "logical/PublicInterface/DeviceCategory.h"

class QFrame;
class QGridLayout;
class QLabel;

namespace CorvaGUIToolkit {
class CCheckBox;
}
namespace Corvane {
class CAdvancedSearchWidget;
}

class CAddDeviceTypeDlg : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CAddDeviceTypeDlg(QWidget* parent = nullptr);

private slots:
    void OnAddDevice();
    void OnShowHideBtnClicked(bool bChecked);

private:
    struct Category
    {
        CorvaGUIToolkit::CCheckBox* box = nullptr;
        QLabel* line = nullptr;
    };

    // Shows the category's box at its grid position, checked and fixed when already on.
    void Offer(corvane::Device::DeviceCategory category, int position, QGridLayout* boxes);

    Corvane::CAdvancedSearchWidget* m_pBar = nullptr;
    // The description lines, shown while the bar is folded out.
    QFrame* m_pDescriptions = nullptr;
    Category m_marb;
    // The categories that can be switched on, by the category they enable.
    std::map<corvane::Device::DeviceCategory, Category> m_mapCategories;
};
