#pragma once

#include <string>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

class QGridLayout;
class QLabel;

namespace corvane {
class IAbstractDevice;
}
namespace CorvaGUIToolkit {
class CLocationViewWidget;
class CTreeView;
}  // namespace CorvaGUIToolkit

// The devices that find and compare faces (encoding and decoding devices,
// transcoders, alarm hosts, intrusion panels) in view, filtered by the
// location box; the models are the owner's children.
void ShowFaceDeviceTree(QObject* owner, CorvaGUIToolkit::CTreeView* view, CorvaGUIToolkit::CLocationViewWidget* location);
// The client's device of the view's current row, null for none (a group
// row, an unknown device); guid and category are the row's.
corvane::IAbstractDevice* CurrentFaceDevice(const CorvaGUIToolkit::CTreeView* view, std::string& guid,
                                            int& category);

class Ui_CSelectDevice
{
public:
    QGridLayout* gridLayout = nullptr;
    QWidget* pServerWidget = nullptr;
    QGridLayout* gridLayout_7 = nullptr;
    QLabel* label_2 = nullptr;
    CorvaGUIToolkit::CLocationViewWidget* m_pLocationViewWidget = nullptr;
    CorvaGUIToolkit::CTreeView* m_pServerView = nullptr;

    void setupUi(QWidget* content);
    void retranslateUi(QWidget* content);
};

// The client's devices that detect and compare faces (encoding and decoding
// devices, transcoders, alarm hosts, intrusion panels) in a tree; the one
// confirmed is handed back.
class CSelectDevice : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CSelectDevice(QWidget* parent);
    ~CSelectDevice() override;

    // Null when nothing was chosen.
    corvane::IAbstractDevice* GetDevice() const { return m_pDevice; }

private slots:
    void OnApplyBtn();

private:
    Ui_CSelectDevice ui;
    corvane::IAbstractDevice* m_pDevice = nullptr;
};
