#pragma once

// The PTZ panel's form: the direction pad, the lens grid, the speed slider,
// the auxiliary strip and the Preset, Pattern and Patrol tabs. Texts are
// translated in the form's context "CPTZControlClass".
class QFrame;
class QGridLayout;
class QLabel;
class QWidget;

namespace CorvaGUIToolkit {
class CComboBox;
class CPushButton;
class CSlider;
class CTabWidget;
class CTableWidget;
class CToolButton;
class CWidgetChoosen;
}  // namespace CorvaGUIToolkit

class Ui_CPTZControlClass
{
public:
    QFrame* m_pContentFrame;
    QFrame* m_pGroupFrame;
    CorvaGUIToolkit::CPushButton* m_pBtnLeftUp;
    CorvaGUIToolkit::CPushButton* m_pBtnUp;
    CorvaGUIToolkit::CPushButton* m_pBtnRightUp;
    CorvaGUIToolkit::CPushButton* m_pBtnLeft;
    CorvaGUIToolkit::CPushButton* m_pBtnMiddle;
    CorvaGUIToolkit::CPushButton* m_pBtnRight;
    CorvaGUIToolkit::CPushButton* m_pBtnLeftDown;
    CorvaGUIToolkit::CPushButton* m_pBtnDown;
    CorvaGUIToolkit::CPushButton* m_pBtnRightDown;
    QFrame* frame_13;
    CorvaGUIToolkit::CPushButton* m_pBtnFocusDistanceAdd;
    CorvaGUIToolkit::CPushButton* m_pBtnApertureSub_2;
    CorvaGUIToolkit::CPushButton* m_pBtnFocusDistanceSub;
    CorvaGUIToolkit::CPushButton* m_pBtnFocusPointAdd;
    CorvaGUIToolkit::CPushButton* m_pBtnApertureSub_4;
    CorvaGUIToolkit::CPushButton* m_pBtnFocusPointSub;
    CorvaGUIToolkit::CPushButton* m_pBtnApertureAdd;
    CorvaGUIToolkit::CPushButton* m_pBtnApertureSub_3;
    CorvaGUIToolkit::CPushButton* m_pBtnApertureSub;
    QFrame* m_pFrameSpeed;
    QLabel* label;
    CorvaGUIToolkit::CSlider* m_pSliderSpeed;
    QLabel* label_2;
    CorvaGUIToolkit::CWidgetChoosen* pChoosenWidget;
    CorvaGUIToolkit::CPushButton* m_pBtn3D;
    CorvaGUIToolkit::CPushButton* m_pBtnKeyFocus;
    CorvaGUIToolkit::CPushButton* m_pBtnResetPos;
    CorvaGUIToolkit::CPushButton* m_pBtnLight;
    CorvaGUIToolkit::CPushButton* m_pBtnWiper;
    CorvaGUIToolkit::CPushButton* m_pBtnMenu;
    CorvaGUIToolkit::CPushButton* m_pBtnCurise;
    CorvaGUIToolkit::CPushButton* m_pBtnLighthouse;
    CorvaGUIToolkit::CPushButton* m_pBtnDeicing;
    CorvaGUIToolkit::CPushButton* m_pBtnManualFaceSnap;
    CorvaGUIToolkit::CPushButton* m_pBtnManualTrack;
    CorvaGUIToolkit::CTabWidget* m_pTabWidget;
    QWidget* m_pTabPreset;
    QFrame* m_pFramePreset;
    CorvaGUIToolkit::CToolButton* m_pBtnPresetRun;
    CorvaGUIToolkit::CToolButton* m_pBtnPresetAdd;
    CorvaGUIToolkit::CToolButton* m_pBtnPresetEdit;
    CorvaGUIToolkit::CToolButton* m_pBtnPresetRemove;
    CorvaGUIToolkit::CTableWidget* m_pTreeViewPreset;
    QWidget* tab_2;
    QFrame* m_pFramePattern;
    CorvaGUIToolkit::CComboBox* combPatternID;
    CorvaGUIToolkit::CToolButton* m_pBtnPatternRun;
    CorvaGUIToolkit::CToolButton* m_pBtnPatternStop;
    CorvaGUIToolkit::CToolButton* m_pBtnPatternStart;
    CorvaGUIToolkit::CToolButton* m_pBtnPatternEnd;
    CorvaGUIToolkit::CToolButton* btnClearCurrentPattern;
    CorvaGUIToolkit::CToolButton* btnClearAllPattern;
    QWidget* m_pTabCruise;
    QFrame* m_pFramePatrol;
    CorvaGUIToolkit::CComboBox* m_pComboPatrol;
    CorvaGUIToolkit::CToolButton* m_pBtnPatrolRun;
    CorvaGUIToolkit::CToolButton* m_pBtnPatrolStop;
    CorvaGUIToolkit::CToolButton* m_pBtnPatrolEdit;
    CorvaGUIToolkit::CTableWidget* m_pTreeViewPatrol;

    void setupUi(QFrame* CPTZControlClass);
    void retranslateUi(QFrame* CPTZControlClass);
};

// The patrol-point editor's form, context "CPTZAddPatrolPath".
class QSpinBox;

namespace CorvaGUIToolkit {
class CSpinBox;
}

class Ui_CPTZAddPatrolPath
{
public:
    QGridLayout* gridLayout;
    QLabel* label;
    CorvaGUIToolkit::CComboBox* m_pComboPreset;
    QLabel* label_2;
    CorvaGUIToolkit::CSpinBox* m_pEditTime;
    QLabel* label_3;
    CorvaGUIToolkit::CSpinBox* m_pEditSpeed;

    void setupUi(QWidget* CPTZAddPatrolPath);
    void retranslateUi(QWidget* CPTZAddPatrolPath);
};
