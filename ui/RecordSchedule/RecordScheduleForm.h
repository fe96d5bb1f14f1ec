#pragma once

class QFrame;
class QLabel;
class QWidget;
class CTreeViewWidget;

// The page's icons; a static library's resources are registered by hand.
void InitRecordScheduleResources();

namespace CorvaGUIToolkit {
class CCheckBox;
class CComboBox;
class CPushButton;
}  // namespace CorvaGUIToolkit

namespace Corvane {

// The widgets of the record-schedule page, under the object names the style
// sheets and tests look for; texts are translated in the page's context.
class CRecordScheduleForm
{
public:
    void setupUi(QFrame* page);

    CTreeViewWidget* m_pTreeViewWidget = nullptr;
    CorvaGUIToolkit::CPushButton* m_pBtnCopyto = nullptr;
    CorvaGUIToolkit::CPushButton* m_pBtnSave = nullptr;
    QFrame* m_pFrameConfig = nullptr;
    CorvaGUIToolkit::CCheckBox* m_pCheckBoxDVR = nullptr;
    QLabel* m_pLabelDVRRecord = nullptr;
    CorvaGUIToolkit::CComboBox* m_pComboBoxRecordSchedule = nullptr;
    CorvaGUIToolkit::CPushButton* m_pBtnTemplateDVRRecord = nullptr;
    CorvaGUIToolkit::CPushButton* m_pBtnDVRRecordAdvance = nullptr;
    CorvaGUIToolkit::CCheckBox* m_pChkBoxSnapshot = nullptr;
    QLabel* m_pLabelSnapshot = nullptr;
    CorvaGUIToolkit::CComboBox* m_pSnapshotScheCmb = nullptr;
    CorvaGUIToolkit::CPushButton* m_pBtnTemplateDVRSnapshot = nullptr;
    CorvaGUIToolkit::CPushButton* m_pBtnSnapshotAdvance = nullptr;
    QWidget* m_pWidgetServerRecord = nullptr;
    QLabel* m_pLabelUseNVR = nullptr;
    CorvaGUIToolkit::CComboBox* m_pComboBoxNVR = nullptr;
    CorvaGUIToolkit::CPushButton* m_pBtnNVRMgr = nullptr;
    QLabel* m_pLabelRelatedHD = nullptr;
    CorvaGUIToolkit::CComboBox* m_pComboBoxRelatedHD = nullptr;
    QLabel* m_pLabelNVRRecord = nullptr;
    CorvaGUIToolkit::CCheckBox* m_pCheckBoxNVR = nullptr;
    CorvaGUIToolkit::CComboBox* m_pComboBoxNVRSchedule = nullptr;
    CorvaGUIToolkit::CPushButton* m_pBtnTemplateNVRRecord = nullptr;
    CorvaGUIToolkit::CPushButton* m_pBtnServerRecordAdvance = nullptr;
    CorvaGUIToolkit::CCheckBox* m_pCheckBoxPicture = nullptr;
    QLabel* m_pLabelPictureTip = nullptr;
    CorvaGUIToolkit::CCheckBox* m_pCheckBoxAddInfo = nullptr;
    CorvaGUIToolkit::CPushButton* m_pBtnVcaResCfg = nullptr;
    QLabel* m_pLabelStorageQuota = nullptr;
    QLabel* m_pLabelRecordQuota = nullptr;
    CorvaGUIToolkit::CPushButton* m_pBtnQuotaCfg = nullptr;
    QLabel* m_pLabelPicQuota = nullptr;
    QLabel* m_pLabelAddInfoQuota = nullptr;

private:
    void SetupServerPanel(QWidget* panel);
};

}  // namespace Corvane
