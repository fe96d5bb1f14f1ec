#include "CorvaPlayWindow/ui/PTZ/PTZControlForm.h"
#include "CorvaPlayWindow/ui/PTZ/PTZShared.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTabBar>
#include <QVBoxLayout>

#include "CorvaGUIToolkit/ComboBox.h"
#include "CorvaGUIToolkit/PushButton.h"
#include "CorvaGUIToolkit/Slider.h"
#include "CorvaGUIToolkit/SpinBox.h"
#include "CorvaGUIToolkit/TabWidget.h"
#include "CorvaGUIToolkit/TableWidget.h"
#include "CorvaGUIToolkit/ToolButton.h"
#include "CorvaGUIToolkit/WidgetChoosen.h"

namespace {

const QString kToolbarImages = QStringLiteral(":/Corvane/Toolbar/Images/Public/Control/Toolbar/");
const QString kIconImages = QStringLiteral(":/Corvane/Icon/Images/Public/Icon/");
constexpr int kButtonSide = 32;
constexpr int kAuxIconSide = 21;
constexpr int kToolSide = 24;
constexpr int kToolIconSide = 20;

CorvaGUIToolkit::CPushButton* PadButton(QWidget* parent, const char* name, const QString& icon, int iconSide)
{
    auto* button = new CorvaGUIToolkit::CPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(kButtonSide, kButtonSide);
    button->setIcon(QIcon(QStringLiteral(":/Corvane/PTZ/Images/Public/Component/PTZ/") + icon));
    button->setIconSize(QSize(iconSide, iconSide));
    return button;
}

CorvaGUIToolkit::CToolButton* ToolButton(QWidget* parent, const char* name, const QString& icon, int iconSide)
{
    auto* button = new CorvaGUIToolkit::CToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(kToolSide, kToolSide);
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(iconSide, iconSide));
    button->setAutoRaise(true);
    return button;
}

QFrame* Frame(QWidget* parent, const char* name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setLineWidth(0);
    return frame;
}

QHBoxLayout* Row(QWidget* parent)
{
    auto* row = new QHBoxLayout(parent);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
    return row;
}

CorvaGUIToolkit::CTableWidget* Table(QWidget* parent, const char* name)
{
    auto* table = new CorvaGUIToolkit::CTableWidget(parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setFrameShape(QFrame::NoFrame);
    return table;
}

}  // namespace

void Ui_CPTZControlClass::setupUi(QFrame* CPTZControlClass)
{
    CPTZControlClass->setObjectName(QStringLiteral("CPTZControlClass"));
    CPTZControlClass->resize(347, 453);
    CPTZControlClass->setLineWidth(0);
    auto* outer = new QVBoxLayout(CPTZControlClass);
    outer->setContentsMargins(0, 0, 0, 0);
    m_pContentFrame = Frame(CPTZControlClass, "m_pContentFrame");
    m_pContentFrame->setMinimumHeight(32);
    outer->addWidget(m_pContentFrame);
    auto* content = new QVBoxLayout(m_pContentFrame);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(4);

    // Direction pad and lens grid.
    auto* top = new QHBoxLayout;
    top->setSpacing(2);
    top->setContentsMargins(2, 0, 2, 0);
    m_pGroupFrame = Frame(m_pContentFrame, "m_pGroupFrame");
    m_pGroupFrame->setLayoutDirection(Qt::LeftToRight);
    auto* pad = new QGridLayout(m_pGroupFrame);
    pad->setContentsMargins(0, 0, 0, 0);
    pad->setSpacing(2);
    m_pBtnLeftUp = PadButton(m_pGroupFrame, "m_pBtnLeftUp", QStringLiteral("PtzUpLeft.png"), kButtonSide);
    m_pBtnUp = PadButton(m_pGroupFrame, "m_pBtnUp", QStringLiteral("PtzUp.png"), kButtonSide);
    m_pBtnRightUp = PadButton(m_pGroupFrame, "m_pBtnRightUp", QStringLiteral("PtzUpRight.png"), kButtonSide);
    m_pBtnLeft = PadButton(m_pGroupFrame, "m_pBtnLeft", QStringLiteral("PtzLeft.png"), kButtonSide);
    m_pBtnMiddle = PadButton(m_pGroupFrame, "m_pBtnMiddle", QStringLiteral("Middle.png"), kButtonSide);
    m_pBtnRight = PadButton(m_pGroupFrame, "m_pBtnRight", QStringLiteral("PtzRight.png"), kButtonSide);
    m_pBtnLeftDown = PadButton(m_pGroupFrame, "m_pBtnLeftDown", QStringLiteral("PtzDownLeft.png"), kButtonSide);
    m_pBtnDown = PadButton(m_pGroupFrame, "m_pBtnDown", QStringLiteral("PtzDown.png"), kButtonSide);
    m_pBtnRightDown = PadButton(m_pGroupFrame, "m_pBtnRightDown", QStringLiteral("PtzDownRight.png"), kButtonSide);
    CorvaGUIToolkit::CPushButton* padButtons[] = {m_pBtnLeftUp, m_pBtnUp,     m_pBtnRightUp, m_pBtnLeft,     m_pBtnMiddle,
                                                  m_pBtnRight,  m_pBtnLeftDown, m_pBtnDown,  m_pBtnRightDown};
    for (int i = 0; i < 9; ++i)
        pad->addWidget(padButtons[i], i / 3, i % 3);
    top->addWidget(m_pGroupFrame);
    top->addStretch();

    frame_13 = Frame(m_pContentFrame, "frame_13");
    auto* lens = new QGridLayout(frame_13);
    lens->setContentsMargins(0, 0, 0, 0);
    lens->setSpacing(2);
    m_pBtnFocusDistanceAdd =
        PadButton(frame_13, "m_pBtnFocusDistanceAdd", QStringLiteral("AddSpeed.png"), kAuxIconSide);
    m_pBtnApertureSub_2 = PadButton(frame_13, "m_pBtnApertureSub_2", QStringLiteral("FocusDistance.png"), kAuxIconSide);
    m_pBtnFocusDistanceSub =
        PadButton(frame_13, "m_pBtnFocusDistanceSub", QStringLiteral("MinusSpeed.png"), kAuxIconSide);
    m_pBtnFocusPointAdd = PadButton(frame_13, "m_pBtnFocusPointAdd", QStringLiteral("AddSpeed.png"), kAuxIconSide);
    m_pBtnApertureSub_4 = PadButton(frame_13, "m_pBtnApertureSub_4", QStringLiteral("FoucusPoint.png"), kAuxIconSide);
    m_pBtnFocusPointSub = PadButton(frame_13, "m_pBtnFocusPointSub", QStringLiteral("MinusSpeed.png"), kAuxIconSide);
    m_pBtnApertureAdd = PadButton(frame_13, "m_pBtnApertureAdd", QStringLiteral("AddSpeed.png"), kAuxIconSide);
    m_pBtnApertureSub_3 = PadButton(frame_13, "m_pBtnApertureSub_3", QStringLiteral("Aperture.png"), kAuxIconSide);
    m_pBtnApertureSub = PadButton(frame_13, "m_pBtnApertureSub", QStringLiteral("MinusSpeed.png"), kAuxIconSide);
    CorvaGUIToolkit::CPushButton* lensRows[3][3] = {
        {m_pBtnFocusDistanceAdd, m_pBtnApertureSub_2, m_pBtnFocusDistanceSub},
        {m_pBtnFocusPointAdd, m_pBtnApertureSub_4, m_pBtnFocusPointSub},
        {m_pBtnApertureAdd, m_pBtnApertureSub_3, m_pBtnApertureSub}};
    for (int row = 0; row < 3; ++row) {
        lens->addWidget(lensRows[row][0], row, 0);
        lens->addWidget(lensRows[row][1], row, 2);
        lens->addWidget(lensRows[row][2], row, 3);
    }
    lens->setColumnMinimumWidth(1, 2);
    top->addWidget(frame_13);
    content->addLayout(top);

    // Speed.
    m_pFrameSpeed = Frame(m_pContentFrame, "m_pFrameSpeed");
    m_pFrameSpeed->setFixedHeight(26);
    QHBoxLayout* speed = Row(m_pFrameSpeed);
    label = new QLabel(m_pFrameSpeed);
    label->setObjectName(QStringLiteral("label"));
    label->setPixmap(QPixmap(ptz_panel::PtzImage("MinusSpeed.png")).scaled(14, 14));
    m_pSliderSpeed = new CorvaGUIToolkit::CSlider(m_pFrameSpeed);
    m_pSliderSpeed->setObjectName(QStringLiteral("m_pSliderSpeed"));
    m_pSliderSpeed->setOrientation(Qt::Horizontal);
    m_pSliderSpeed->setRange(1, 7);
    m_pSliderSpeed->setPageStep(1);
    m_pSliderSpeed->setValue(4);
    label_2 = new QLabel(m_pFrameSpeed);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setPixmap(QPixmap(ptz_panel::PtzImage("AddSpeed.png")).scaled(14, 14));
    speed->addWidget(label);
    speed->addWidget(m_pSliderSpeed);
    speed->addWidget(label_2);
    content->addWidget(m_pFrameSpeed);

    // Auxiliary strip; the panel fills it in its own order.
    pChoosenWidget = new CorvaGUIToolkit::CWidgetChoosen(m_pContentFrame);
    pChoosenWidget->setObjectName(QStringLiteral("pChoosenWidget"));
    pChoosenWidget->setFixedHeight(34);
    m_pBtn3D = PadButton(pChoosenWidget, "m_pBtn3D", QStringLiteral("Location.png"), kAuxIconSide);
    m_pBtnKeyFocus = PadButton(pChoosenWidget, "m_pBtnKeyFocus", QStringLiteral("OnekeyFocus.png"), kAuxIconSide);
    m_pBtnResetPos = PadButton(pChoosenWidget, "m_pBtnResetPos", QStringLiteral("ResetMotor.png"), kAuxIconSide);
    m_pBtnLight = PadButton(pChoosenWidget, "m_pBtnLight", QStringLiteral("LightOff.png"), kAuxIconSide);
    m_pBtnWiper = PadButton(pChoosenWidget, "m_pBtnWiper", QStringLiteral("WiperLeft.png"), kAuxIconSide);
    m_pBtnMenu = PadButton(pChoosenWidget, "m_pBtnMenu", QStringLiteral("Menu.png"), kAuxIconSide);
    m_pBtnCurise = PadButton(pChoosenWidget, "m_pBtnCurise", QStringLiteral("cruise.png"), kAuxIconSide);
    m_pBtnLighthouse = PadButton(pChoosenWidget, "m_pBtnLighthouse", QStringLiteral("lighthouse.png"), kAuxIconSide);
    m_pBtnDeicing = PadButton(pChoosenWidget, "m_pBtnDeicing", QStringLiteral("Deicing.png"), kAuxIconSide);
    m_pBtnManualFaceSnap =
        PadButton(pChoosenWidget, "m_pBtnManualFaceSnap", QStringLiteral("FaceSnap.png"), kAuxIconSide);
    m_pBtnManualTrack =
        PadButton(pChoosenWidget, "m_pBtnManualTrack", QStringLiteral("ManualTracking.png"), kAuxIconSide);
    content->addWidget(pChoosenWidget);

    // Tabs.
    m_pTabWidget = new CorvaGUIToolkit::CTabWidget(m_pContentFrame);
    m_pTabWidget->setObjectName(QStringLiteral("m_pTabWidget"));
    // The three tabs share the panel's width rather than scroll.
    m_pTabWidget->setUsesScrollButtons(false);
    m_pTabWidget->tabBar()->setExpanding(true);
    m_pTabWidget->setStyleSheet(m_pTabWidget->styleSheet() +
                                QStringLiteral("CorvaGUIToolkit--CTabBar::tab { min-width: 40px; padding: 0px 6px; }"));
    m_pTabPreset = new QWidget;
    m_pTabPreset->setObjectName(QStringLiteral("m_pTabPreset"));
    auto* presetPage = new QVBoxLayout(m_pTabPreset);
    presetPage->setContentsMargins(0, 0, 0, 0);
    m_pFramePreset = Frame(m_pTabPreset, "m_pFramePreset");
    QHBoxLayout* presetRow = Row(m_pFramePreset);
    presetRow->addStretch();
    m_pBtnPresetRun = ToolButton(m_pFramePreset, "m_pBtnPresetRun", kToolbarImages + QStringLiteral("StartRun.png"),
                                 kToolIconSide);
    m_pBtnPresetAdd =
        ToolButton(m_pFramePreset, "m_pBtnPresetAdd", kIconImages + QStringLiteral("Add.png"), kToolIconSide);
    m_pBtnPresetEdit =
        ToolButton(m_pFramePreset, "m_pBtnPresetEdit", kIconImages + QStringLiteral("ModifySmall.png"), kToolIconSide);
    m_pBtnPresetRemove = ToolButton(m_pFramePreset, "m_pBtnPresetRemove",
                                    kToolbarImages + QStringLiteral("CloseDynamicAnalysis.png"), kToolIconSide);
    for (QWidget* button : {static_cast<QWidget*>(m_pBtnPresetRun), static_cast<QWidget*>(m_pBtnPresetAdd),
                            static_cast<QWidget*>(m_pBtnPresetEdit), static_cast<QWidget*>(m_pBtnPresetRemove)})
        presetRow->addWidget(button);
    presetPage->addWidget(m_pFramePreset);
    m_pTreeViewPreset = Table(m_pTabPreset, "m_pTreeViewPreset");
    presetPage->addWidget(m_pTreeViewPreset);
    m_pTabWidget->addTab(m_pTabPreset, QString());

    tab_2 = new QWidget;
    tab_2->setObjectName(QStringLiteral("tab_2"));
    auto* patternPage = new QVBoxLayout(tab_2);
    patternPage->setContentsMargins(0, 0, 0, 0);
    m_pFramePattern = Frame(tab_2, "m_pFramePattern");
    QHBoxLayout* patternRow = Row(m_pFramePattern);
    combPatternID = new CorvaGUIToolkit::CComboBox(m_pFramePattern);
    combPatternID->setObjectName(QStringLiteral("combPatternID"));
    combPatternID->setFixedSize(40, 20);
    patternRow->addWidget(combPatternID);
    patternRow->addStretch();
    m_pBtnPatternRun = ToolButton(m_pFramePattern, "m_pBtnPatternRun", kToolbarImages + QStringLiteral("StartRun.png"),
                                  kToolIconSide);
    m_pBtnPatternStop = ToolButton(m_pFramePattern, "m_pBtnPatternStop", kToolbarImages + QStringLiteral("StopRun.png"),
                                   kToolIconSide);
    m_pBtnPatternStart =
        ToolButton(m_pFramePattern, "m_pBtnPatternStart", kIconImages + QStringLiteral("start.png"), kToolIconSide);
    m_pBtnPatternEnd = ToolButton(m_pFramePattern, "m_pBtnPatternEnd", kIconImages + QStringLiteral("stop.png"), 18);
    btnClearCurrentPattern = ToolButton(m_pFramePattern, "btnClearCurrentPattern",
                                        kToolbarImages + QStringLiteral("CloseDynamicAnalysis.png"), kToolIconSide);
    btnClearAllPattern =
        ToolButton(m_pFramePattern, "btnClearAllPattern", kIconImages + QStringLiteral("Remove.png"), kToolIconSide);
    for (QWidget* button :
         {static_cast<QWidget*>(m_pBtnPatternRun), static_cast<QWidget*>(m_pBtnPatternStop),
          static_cast<QWidget*>(m_pBtnPatternStart), static_cast<QWidget*>(m_pBtnPatternEnd),
          static_cast<QWidget*>(btnClearCurrentPattern), static_cast<QWidget*>(btnClearAllPattern)})
        patternRow->addWidget(button);
    patternPage->addWidget(m_pFramePattern);
    patternPage->addStretch();
    m_pTabWidget->addTab(tab_2, QString());

    m_pTabCruise = new QWidget;
    m_pTabCruise->setObjectName(QStringLiteral("m_pTabCruise"));
    auto* patrolPage = new QVBoxLayout(m_pTabCruise);
    patrolPage->setContentsMargins(0, 0, 0, 0);
    m_pFramePatrol = Frame(m_pTabCruise, "m_pFramePatrol");
    QHBoxLayout* patrolRow = Row(m_pFramePatrol);
    m_pComboPatrol = new CorvaGUIToolkit::CComboBox(m_pFramePatrol);
    m_pComboPatrol->setObjectName(QStringLiteral("m_pComboPatrol"));
    m_pComboPatrol->setFixedWidth(120);
    patrolRow->addWidget(m_pComboPatrol);
    patrolRow->addStretch();
    m_pBtnPatrolRun = ToolButton(m_pFramePatrol, "m_pBtnPatrolRun", kToolbarImages + QStringLiteral("StartRun.png"),
                                 kToolIconSide);
    m_pBtnPatrolStop = ToolButton(m_pFramePatrol, "m_pBtnPatrolStop", kToolbarImages + QStringLiteral("StopRun.png"),
                                  kToolIconSide);
    m_pBtnPatrolEdit =
        ToolButton(m_pFramePatrol, "m_pBtnPatrolEdit", kIconImages + QStringLiteral("ModifySmall.png"), kToolIconSide);
    for (QWidget* button : {static_cast<QWidget*>(m_pBtnPatrolRun), static_cast<QWidget*>(m_pBtnPatrolStop),
                            static_cast<QWidget*>(m_pBtnPatrolEdit)})
        patrolRow->addWidget(button);
    patrolPage->addWidget(m_pFramePatrol);
    m_pTreeViewPatrol = Table(m_pTabCruise, "m_pTreeViewPatrol");
    patrolPage->addWidget(m_pTreeViewPatrol);
    m_pTabWidget->addTab(m_pTabCruise, QString());
    content->addWidget(m_pTabWidget, 1);

    retranslateUi(CPTZControlClass);
    m_pTabWidget->setCurrentIndex(1);
}

void Ui_CPTZControlClass::retranslateUi(QFrame* CPTZControlClass)
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("CPTZControlClass", text); };
    CPTZControlClass->setWindowTitle(tr("CPTZControlWnd"));
    const QString titles[] = {tr("Preset"), tr("Pattern"), tr("Patrol")};
    for (int i = 0; i < 3; ++i) {
        m_pTabWidget->setTabText(i, titles[i]);
        m_pTabWidget->setTabToolTip(i, titles[i]);
    }
    for (CorvaGUIToolkit::CToolButton* button :
         {m_pBtnPresetRun, m_pBtnPresetAdd, m_pBtnPresetEdit, m_pBtnPresetRemove, m_pBtnPatternRun, m_pBtnPatternStop,
          m_pBtnPatternStart, m_pBtnPatternEnd, m_pBtnPatrolRun, m_pBtnPatrolStop, m_pBtnPatrolEdit})
        button->setText(tr("..."));
}

void Ui_CPTZAddPatrolPath::setupUi(QWidget* CPTZAddPatrolPath)
{
    CPTZAddPatrolPath->setObjectName(QStringLiteral("CPTZAddPatrolPath"));
    CPTZAddPatrolPath->resize(296, 140);
    gridLayout = new QGridLayout(CPTZAddPatrolPath);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setHorizontalSpacing(6);
    gridLayout->setVerticalSpacing(8);
    gridLayout->setRowStretch(0, 1);
    gridLayout->setRowStretch(4, 1);
    label = new QLabel(CPTZAddPatrolPath);
    label->setObjectName(QStringLiteral("label"));
    m_pComboPreset = new CorvaGUIToolkit::CComboBox(CPTZAddPatrolPath);
    m_pComboPreset->setObjectName(QStringLiteral("m_pComboPreset"));
    m_pComboPreset->setMinimumWidth(130);
    label_2 = new QLabel(CPTZAddPatrolPath);
    label_2->setObjectName(QStringLiteral("label_2"));
    m_pEditTime = new CorvaGUIToolkit::CSpinBox(CPTZAddPatrolPath);
    m_pEditTime->setObjectName(QStringLiteral("m_pEditTime"));
    m_pEditTime->setMinimumWidth(130);
    m_pEditTime->setRange(1, 120);
    label_3 = new QLabel(CPTZAddPatrolPath);
    label_3->setObjectName(QStringLiteral("label_3"));
    m_pEditSpeed = new CorvaGUIToolkit::CSpinBox(CPTZAddPatrolPath);
    m_pEditSpeed->setObjectName(QStringLiteral("m_pEditSpeed"));
    m_pEditSpeed->setMinimumWidth(130);
    m_pEditSpeed->setRange(1, 40);
    gridLayout->addWidget(label, 1, 0);
    gridLayout->addWidget(m_pComboPreset, 1, 1);
    gridLayout->addWidget(label_2, 2, 0);
    gridLayout->addWidget(m_pEditTime, 2, 1);
    gridLayout->addWidget(label_3, 3, 0);
    gridLayout->addWidget(m_pEditSpeed, 3, 1);
    gridLayout->setColumnStretch(2, 1);
    retranslateUi(CPTZAddPatrolPath);
}

void Ui_CPTZAddPatrolPath::retranslateUi(QWidget* CPTZAddPatrolPath)
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("CPTZAddPatrolPath", text); };
    CPTZAddPatrolPath->setWindowTitle(tr("Form"));
    label->setText(tr("Preset:"));
    label_2->setText(tr("Patrol Time:"));
    label_3->setText(tr("Patrol Speed:"));
}
