#pragma once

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
    void BuildDeviceTree();

    Ui_CSelectDevice ui;
    corvane::IAbstractDevice* m_pDevice = nullptr;
};
