#pragma once

#include <string>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"
#include "logical/PublicInterface/DeviceCategory.h"

class QGridLayout;
class QLabel;

namespace corvane {
class IAbstractDevice;
}
namespace CorvaGUIToolkit {
class CDateTimeEdit;
class CLineEdit;
class CLocationViewWidget;
class CSliderLineEdit;
class CTreeView;
}  // namespace CorvaGUIToolkit
namespace Rewindcore {
struct HFPDCollisionInputData;
}

class Ui_CCreatTaskWnd
{
public:
    QGridLayout* gridLayout = nullptr;
    QWidget* pServerWidget = nullptr;
    QLabel* label_2 = nullptr;
    CorvaGUIToolkit::CLocationViewWidget* m_pLocationViewWidget = nullptr;
    CorvaGUIToolkit::CTreeView* m_pServerView = nullptr;
    QLabel* m_pLabelStartTime = nullptr;
    QLabel* m_pLabelEndTime = nullptr;
    CorvaGUIToolkit::CDateTimeEdit* m_pDateTimeStart = nullptr;
    CorvaGUIToolkit::CDateTimeEdit* m_pDateTimeEnd = nullptr;
    QLabel* label = nullptr;
    CorvaGUIToolkit::CSliderLineEdit* m_pFrameSim = nullptr;
    QLabel* m_pLabelCapInterval = nullptr;
    QLabel* m_pLabelthreshold = nullptr;
    CorvaGUIToolkit::CLineEdit* m_pLineEditCapInterval = nullptr;
    CorvaGUIToolkit::CLineEdit* m_pLineEditthreshold = nullptr;

    void setupUi(QWidget* content);
    void retranslateUi(QWidget* content);
};

// A new collision task: the device that runs it over its face captures, the
// span (at most seven days), the capture interval and how often a person
// must appear. The similarity is always 85.
class CCreatTaskWnd : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CCreatTaskWnd(QWidget* parent);
    ~CCreatTaskWnd() override;

    // Empty and -1 after Cancel or the close button.
    void GetIPDevice(std::string& guid, corvane::Device::DeviceCategory& category) const;
    void GetCollisionTaskData(Rewindcore::HFPDCollisionInputData& data) const;

    Ui_CCreatTaskWnd ui;

private slots:
    void OnApplyBtn();
    void OnCancelBtn();

private:
    // The reason the values cannot make a task; empty when they can.
    QString CheckValues() const;

    corvane::IAbstractDevice* m_pDevice = nullptr;
    std::string m_strStartTime;
    std::string m_strEndTime;
    int m_iCaptureInterval = 0;
    int m_iSimilarity = 0;
    int m_iThreshold = 0;
    std::string m_strDeviceGUID;
    corvane::Device::DeviceCategory m_eCategory = corvane::Device::EncodeDevice;
};
