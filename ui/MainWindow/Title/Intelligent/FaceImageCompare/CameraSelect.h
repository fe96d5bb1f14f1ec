#pragma once

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

class CTreeViewWidget;
class QGridLayout;

namespace corvane {
class ICamera;
}
namespace Dataloom {
class CLogicModel;
}
namespace CorvaGUIToolkit {
class CSecondarySortFilterModel;
}

class Ui_CCameraSelect
{
public:
    QGridLayout* gridLayout = nullptr;
    CTreeViewWidget* m_pCameraTreeViewWidget = nullptr;

    void setupUi(QWidget* content);
    void retranslateUi(QWidget* content);
};

// The client's camera tree, from which the comparison takes the camera
// whose live view it captures.
class CCameraSelect : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CCameraSelect(QWidget* parent);
    ~CCameraSelect() override;

    // Null until a camera row was confirmed; kept by the camera tree.
    corvane::ICamera* GetSelectCamera() const { return m_pCamera; }

private slots:
    void OnApplyBtn();
    void OnCloseBtn();

private:
    Ui_CCameraSelect ui;
    Dataloom::CLogicModel* m_pCameraModel = nullptr;
    CorvaGUIToolkit::CSecondarySortFilterModel* m_pFilter = nullptr;
    corvane::ICamera* m_pCamera = nullptr;
};
