// The settings dialog's form: filling both tabs, counting and capping the
// attribute selections, saving each tab, asking before unsaved changes are
// dropped, and choosing the saving folder.
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetSetupWid.h"

#include <algorithm>

#include <QDir>
#include <QFileDialog>
#include <QSignalBlocker>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/TargetPath.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "libFoundry/Log.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/BlueWarnDlg.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetSavePicMgr.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixedTargetAlarmResources.h"
#include "ui_MixTargetSetupWid.h"

namespace Corvane {

namespace {

constexpr const char* kSetupLogger = "MixTargetSetupWid";
constexpr int kMaxSelectedPerKind = 6;
// The chooser may return longer paths than the saver's folders are meant for.
constexpr int kMaxPicPathLength = 180;

enum AttrKind
{
    kFaceKind = 1,
    kHumanKind = 2,
    kCarKind = 3,
    kTwoWheelKind = 4,
    kThreeWheelKind = 5,
};

struct AttrButtonRule
{
    QString name;
    int kind;
    int word;
    std::uint32_t bit;
};

struct AttrBit
{
    const char* name;
    std::uint32_t bit;
};

// The person attributes of word 1, shared by bodies and both kinds of rider.
constexpr AttrBit kPersonBits[] = {
    {"m_pBtnCoatColor", 0x1},  {"m_pBtnDownLoadColor", 0x2}, {"m_pBtnSex", 0x20},   {"m_pBtnGlass", 0x4},
    {"m_pBtnBackpack", 0x40}, {"m_pBtnBag", 0x80},          {"m_pBtnHat", 0x100},  {"m_pBtnMask", 0x4000},
    {"m_pBtnAgeGroup", 0x8},  {"m_pBtnHair", 0x8000},       {"m_pBtnNation", 0x800},
};
constexpr AttrBit kRiderBits[] = {{"m_pBtnBike", 0x200000}, {"m_pBtnBikeNum", 0x100000}};

std::vector<AttrButtonRule> MixTargetAttrButtonRules()
{
    std::vector<AttrButtonRule> rules = {
        {QStringLiteral("m_pBtnAge_Face"), kFaceKind, 1, 0x400000},
        {QStringLiteral("m_pBtnSex_Face"), kFaceKind, 1, 0x20},
        {QStringLiteral("m_pBtnGlass_Face"), kFaceKind, 1, 0x4},
        {QStringLiteral("m_pBtnVehiclePlate"), kCarKind, 2, 0x200000},
        {QStringLiteral("m_pBtnVehicleType"), kCarKind, 2, 0x8},
        {QStringLiteral("m_pBtnVehicleColor"), kCarKind, 2, 0x1},
        {QStringLiteral("m_pBtnVehicleLogo"), kCarKind, 2, 0x2},
    };
    const std::pair<const char*, int> personKinds[] = {
        {"_Human", kHumanKind}, {"_Bike", kTwoWheelKind}, {"_Tricycle", kThreeWheelKind}};
    for (const auto& [suffix, kind] : personKinds) {
        for (const AttrBit& attr : kPersonBits)
            rules.push_back({QLatin1String(attr.name) + QLatin1String(suffix), kind, 1, attr.bit});
        if (kind == kHumanKind)
            continue;
        for (const AttrBit& attr : kRiderBits)
            rules.push_back({QLatin1String(attr.name) + QLatin1String(suffix), kind, 1, attr.bit});
    }
    return rules;
}

// The mask set of a kind of the buttons' numbering (1 face ... 5 three-wheel).
CMixTargetSetupWid::MaskSet MixTargetMaskSetOf(int kind)
{
    return CMixTargetSetupWid::MaskSet(kind - 1);
}

}  // namespace

CMixTargetSetupWid::CMixTargetSetupWid(QWidget* parent) : QDialog(parent), m_pUi(std::make_unique<Ui_MixTargetSetupWid>())
{
    InitMixedTargetAlarmResources();
    m_pUi->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    if (CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::Instance()->GetClientLanguage() == 0) {
        for (QWidget* nation : {m_pUi->m_pBtnNation_Human, m_pUi->m_pBtnNation_Bike, m_pUi->m_pBtnNation_Tricycle})
            nation->hide();
    }
    m_pUi->labelThreeWheel->hide();
    m_pUi->widgetThreeWheel->hide();
    InitAttrButtons();
    Init();
    ConnectPropBtnSig();
    HandSavingToSaver();

    connect(m_pUi->buttonGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &CMixTargetSetupWid::OnLiveViewModeChanged);
    for (QPushButton* show : {m_pUi->btnShowCar, m_pUi->btnShowHuman, m_pUi->btnShowFace})
        connect(show, &QPushButton::clicked, this, &CMixTargetSetupWid::OnShowObjChanged);
    connect(m_pUi->checkBoxSavePic, &QCheckBox::stateChanged, this, &CMixTargetSetupWid::OnSavePicEnable);
    m_pUi->lineEditPath->setReadOnly(true);
    connect(m_pUi->lineEditPath, &CorvaGUIToolkit::CLineEdit::SignalCursorPosition, this,
            &CMixTargetSetupWid::OnPicPathClicked);
    connect(m_pUi->checkBoxShowProp, &QCheckBox::stateChanged, this, &CMixTargetSetupWid::OnShowPropChanged);
    for (QCheckBox* kind : {m_pUi->checkBoxFace, m_pUi->checkBoxHuman, m_pUi->checkBoxCar, m_pUi->checkBoxTwoWheel})
        connect(kind, &QCheckBox::stateChanged, this, &CMixTargetSetupWid::OnShowSubPropChanged);
    for (QPushButton* cancel : {m_pUi->btnClose, m_pUi->btnCancelBasic, m_pUi->btnCancelProp})
        connect(cancel, &QPushButton::clicked, this, &CMixTargetSetupWid::OnCancel);
    connect(m_pUi->btnSaveBasic, &QPushButton::clicked, this, &CMixTargetSetupWid::OnBtnSaveBasic);
    connect(m_pUi->btnSaveProp, &QPushButton::clicked, this, &CMixTargetSetupWid::OnBtnSaveProp);
    connect(m_pUi->tabWidget, &QTabWidget::currentChanged, this, &CMixTargetSetupWid::OnTabChanged);
    // The panels of kinds switched off in the configuration start disabled too.
    OnShowSubPropChanged();
}

CMixTargetSetupWid::~CMixTargetSetupWid() = default;

void CMixTargetSetupWid::InitAttrButtons()
{
    for (const AttrButtonRule& rule : MixTargetAttrButtonRules()) {
        auto* button = findChild<CPushButtonWithAttr*>(rule.name);
        if (!button) {
            FOUNDRY_LOG_ERROR(kSetupLogger, "The form has no attribute button %s.", qUtf8Printable(rule.name));
            continue;
        }
        CPushButtonWithAttr::AttrStruct attr;
        attr.iTargetType = rule.kind;
        attr.iWordIndex = rule.word;
        attr.dwAttrBit = rule.bit;
        m_vecAttrBtns.emplace_back(button, attr);
    }
}

void CMixTargetSetupWid::ConnectPropBtnSig()
{
    for (const auto& [button, attr] : m_vecAttrBtns)
        connect(button, &CPushButtonWithAttr::SignalClicked, this, &CMixTargetSetupWid::OnAttrBtnSignalClicked);
}

void CMixTargetSetupWid::SetBasicSetup(const MixTargetBasicSetup& basic)
{
    m_basic = basic;
    setBasicToUI();
}

void CMixTargetSetupWid::SetShowObjProp(corvane::INTEL_ALARM_OBJECT_TYPE type, bool show)
{
    QCheckBox* kind = nullptr;
    switch (type) {
        case corvane::INTEL_OBJECT_HUMAN:
            kind = m_pUi->checkBoxHuman;
            break;
        case corvane::INTEL_OBJECT_FACE:
            kind = m_pUi->checkBoxFace;
            break;
        case corvane::INTEL_OBJECT_VEHICLE:
            kind = m_pUi->checkBoxCar;
            break;
        case corvane::INTEL_OBJECT_BICYCLE:
        case corvane::INTEL_OBJECT_TRICYCLE:
            kind = m_pUi->checkBoxTwoWheel;
            break;
    }
    if (!kind)
        return;
    kind->setChecked(show);
    savePropToMemery();
}

void CMixTargetSetupWid::setBasicToUI()
{
    m_pUi->checkBoxSavePic->setChecked(m_basic.bSavePic);
    m_pUi->lineEditPath->setEnabled(m_basic.bSavePic);
    if (m_basic.strPicPath.isEmpty()) {
        m_basic.strPicPath = CorvaGUIToolkit::GetTargetPath() + QStringLiteral("Alarm Data");
        if (!QDir().mkpath(m_basic.strPicPath))
            FOUNDRY_LOG_ERROR(kSetupLogger, "The default picture folder '%s' cannot be created.",
                              qUtf8Printable(m_basic.strPicPath));
        CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::Instance()->SaveConfigXml(
            Dataloom::CClientConfigManager::MixTargetPicPath, m_basic.strPicPath, true);
        m_basicBackup.strPicPath = m_basic.strPicPath;
    }
    m_pUi->lineEditPath->setText(m_basic.strPicPath);
    m_pUi->radioMultiView->setChecked(m_basic.bDualLiveView);
    m_pUi->radioSingleView->setChecked(!m_basic.bDualLiveView);
    m_pUi->btnShowCar->setChecked(m_basic.bShowCar);
    m_pUi->btnShowHuman->setChecked(m_basic.bShowHuman);
    m_pUi->btnShowFace->setChecked(m_basic.bShowFace);
    m_pUi->widgetLayoutPreview->ShowMultiLiveView(m_basic.bDualLiveView);
    m_pUi->widgetLayoutPreview->ShowVehicle(m_basic.bShowCar);
    m_pUi->widgetLayoutPreview->ShowHuman(m_basic.bShowHuman);
    m_pUi->widgetLayoutPreview->ShowFace(m_basic.bShowFace);
}

void CMixTargetSetupWid::setPropToUI()
{
    {
        const QSignalBlocker blocker(m_pUi->checkBoxShowProp);
        m_pUi->checkBoxShowProp->setChecked(m_prop.bFace || m_prop.bHuman || m_prop.bCar || m_prop.bTwoWheel);
    }
    m_pUi->checkBoxFace->setChecked(m_prop.bFace);
    m_pUi->checkBoxHuman->setChecked(m_prop.bHuman);
    m_pUi->checkBoxCar->setChecked(m_prop.bCar);
    m_pUi->checkBoxTwoWheel->setChecked(m_prop.bTwoWheel);
    std::fill(std::begin(m_aiSelected), std::end(m_aiSelected), 0);
    for (auto& [button, attr] : m_vecAttrBtns) {
        const _TARGET_ATTR_TYPE_ masks = GetAttrMask(MixTargetMaskSetOf(attr.iTargetType));
        attr.bSelected = (masks.dwWord[attr.iWordIndex] & attr.dwAttrBit) != 0;
        button->SetAttribute(attr);
        if (attr.bSelected)
            ++m_aiSelected[attr.iTargetType - 1];
    }
    SetPropNumLabelText();
}

void CMixTargetSetupWid::SetPropNumLabelText()
{
    const auto caption = [this](const QString& title, int kind, int shownMaximum) {
        return title + QStringLiteral("(%1/%2)").arg(m_aiSelected[kind - 1]).arg(shownMaximum);
    };
    m_pUi->labelFace->setText(caption(tr("Feature in Face Detection"), kFaceKind, 3));
    m_pUi->labelHuman->setText(caption(tr("Feature in Human Body Detection"), kHumanKind, 6));
    m_pUi->labelCar->setText(caption(tr("Feature in Motor Vehicle Detection"), kCarKind, 4));
    m_pUi->labelTwoWheel->setText(caption(tr("Feature in Non Motor Vehicle Detection"), kTwoWheelKind, 6));
}

void CMixTargetSetupWid::OnAttrBtnSignalClicked(CPushButtonWithAttr::AttrStruct attr)
{
    auto* button = qobject_cast<CPushButtonWithAttr*>(sender());
    if (!button)
        return;
    if (attr.iTargetType < kFaceKind || attr.iTargetType > kThreeWheelKind || attr.iWordIndex < 0 ||
        attr.iWordIndex > 2) {
        SetPropNumLabelText();
        return;
    }
    int& selected = m_aiSelected[attr.iTargetType - 1];
    const MaskSet set = MixTargetMaskSetOf(attr.iTargetType);
    _TARGET_ATTR_TYPE_ masks = GetAttrMask(set);
    if (attr.bSelected) {
        if (selected >= kMaxSelectedPerKind) {
            button->SetSelectStatus(false);
            return;
        }
        ++selected;
        masks.dwWord[attr.iWordIndex] |= attr.dwAttrBit;
    } else {
        masks.dwWord[attr.iWordIndex] &= ~attr.dwAttrBit;
        --selected;
    }
    SetAttrMask(set, masks);
    SetPropNumLabelText();
}

void CMixTargetSetupWid::OnLiveViewModeChanged(QAbstractButton* pBtn)
{
    m_pUi->widgetLayoutPreview->ShowMultiLiveView(pBtn == m_pUi->radioMultiView);
}

void CMixTargetSetupWid::OnShowObjChanged()
{
    QObject* button = sender();
    if (button == m_pUi->btnShowCar)
        m_pUi->widgetLayoutPreview->ShowVehicle(m_pUi->btnShowCar->isChecked());
    else if (button == m_pUi->btnShowHuman)
        m_pUi->widgetLayoutPreview->ShowHuman(m_pUi->btnShowHuman->isChecked());
    else if (button == m_pUi->btnShowFace)
        m_pUi->widgetLayoutPreview->ShowFace(m_pUi->btnShowFace->isChecked());
}

void CMixTargetSetupWid::OnSavePicEnable()
{
    m_pUi->lineEditPath->setEnabled(m_pUi->checkBoxSavePic->isChecked());
}

void CMixTargetSetupWid::OnShowPropChanged()
{
    const bool shown = m_pUi->checkBoxShowProp->isChecked();
    for (QCheckBox* kind : {m_pUi->checkBoxFace, m_pUi->checkBoxHuman, m_pUi->checkBoxCar, m_pUi->checkBoxTwoWheel})
        kind->setChecked(shown);
}

void CMixTargetSetupWid::OnShowSubPropChanged()
{
    m_pUi->widgetFace->setEnabled(m_pUi->checkBoxFace->isChecked());
    m_pUi->widgetHuman->setEnabled(m_pUi->checkBoxHuman->isChecked());
    m_pUi->widgetCar->setEnabled(m_pUi->checkBoxCar->isChecked());
    m_pUi->widgetTwoWheel->setEnabled(m_pUi->checkBoxTwoWheel->isChecked());
    const QSignalBlocker blocker(m_pUi->checkBoxShowProp);
    m_pUi->checkBoxShowProp->setChecked(m_pUi->checkBoxFace->isChecked() || m_pUi->checkBoxHuman->isChecked() ||
                                        m_pUi->checkBoxCar->isChecked() || m_pUi->checkBoxTwoWheel->isChecked());
}

void CMixTargetSetupWid::saveBasicToMemery()
{
    m_basic.bSavePic = m_pUi->checkBoxSavePic->isChecked();
    m_basic.strPicPath = m_pUi->lineEditPath->text();
    m_basic.bDualLiveView = m_pUi->radioMultiView->isChecked();
    m_basic.bShowCar = m_pUi->btnShowCar->isChecked();
    m_basic.bShowHuman = m_pUi->btnShowHuman->isChecked();
    m_basic.bShowFace = m_pUi->btnShowFace->isChecked();
}

void CMixTargetSetupWid::savePropToMemery()
{
    m_prop.bFace = m_pUi->checkBoxFace->isChecked();
    m_prop.bHuman = m_pUi->checkBoxHuman->isChecked();
    m_prop.bCar = m_pUi->checkBoxCar->isChecked();
    m_prop.bTwoWheel = m_pUi->checkBoxTwoWheel->isChecked();
}

void CMixTargetSetupWid::ShowNotice(const QString& text)
{
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        text, this, false, false, false);
}

// The saver exists from the dialog's construction on, so that no card's
// pictures find it missing.
void CMixTargetSetupWid::HandSavingToSaver()
{
    MixTargetSavePicMgr* saver = CorvaGUIToolkit::CObjectSingleton<MixTargetSavePicMgr>::Instance();
    saver->SetSavePic(m_basic.bSavePic);
    saver->SetPicPath(m_basic.strPicPath);
}

void CMixTargetSetupWid::OnBtnSaveBasic()
{
    saveBasicToMemery();
    SaveBasicXML();
    HandSavingToSaver();
    emit SignalSaved(true);
    ShowNotice(tr("Saving basic settings succeeded."));
}

void CMixTargetSetupWid::OnBtnSaveProp()
{
    savePropToMemery();
    SavePropToXML();
    emit SignalSaved(false);
    ShowNotice(tr("Saving capture parameter settings succeeded."));
}

CMixTargetSetupWid::ChangeAnswer CMixTargetSetupWid::AskToSave(bool basicTab)
{
    if (!m_pWarnDlg)
        m_pWarnDlg = new BlueWarnDlg(this);
    m_pWarnDlg->SetContent((basicTab ? tr("The parameters in Basic Settings are changed.")
                                     : tr("The parameters in Capture Parameters are changed.")) +
                           tr("Save them now?"));
    if (!(basicTab ? IsBasicChanged() : IsPropChanged()))
        return ChangeAnswer::Unchanged;
    return CorvaGUIToolkit::CDialogScript::Exec(*m_pWarnDlg) == QDialog::Accepted ? ChangeAnswer::Save
                                                                                   : ChangeAnswer::Discard;
}

void CMixTargetSetupWid::SaveTab(bool basicTab)
{
    if (basicTab)
        OnBtnSaveBasic();
    else
        OnBtnSaveProp();
}

// The index is that of the tab now shown: 1 means the basic tab was left.
// The tab change itself stands whatever the answer.
void CMixTargetSetupWid::OnTabChanged(int index)
{
    const bool basicLeft = index == 1;
    switch (AskToSave(basicLeft)) {
        case ChangeAnswer::Unchanged:
            return;
        case ChangeAnswer::Save:
            SaveTab(basicLeft);
            return;
        case ChangeAnswer::Discard:
            break;
    }
    if (basicLeft) {
        m_basic = m_basicBackup;
        setBasicToUI();
        return;
    }
    // The cards read the masks at once: they go back with the flags.
    m_prop = m_propBackup;
    SetAttrMask(MaskSet::Face, m_struFaceBackup);
    SetAttrMask(MaskSet::Car, m_struCarBackup);
    SetAttrMask(MaskSet::Human, m_struHumanBackup);
    SetAttrMask(MaskSet::TwoWheel, m_struTwoWheelBackup);
    setPropToUI();
}

void CMixTargetSetupWid::OnCancel()
{
    const bool basicTab = m_pUi->tabWidget->currentIndex() == 0;
    if (AskToSave(basicTab) == ChangeAnswer::Save)
        SaveTab(basicTab);
    else
        Init();
    reject();
}

void CMixTargetSetupWid::OnPicPathClicked()
{
    const QString folder =
        QFileDialog::getExistingDirectory(this, tr("Please Select Store Postion"), m_pUi->lineEditPath->text(),
                                          QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (folder.isEmpty())
        return;
    if (folder.size() > kMaxPicPathLength) {
        ShowNotice(tr("File path is too long."));
        return;
    }
    QString reason;
    if (!CorvaGUIToolkit::CanWriteFolder(folder, reason)) {
        FOUNDRY_LOG_WARN(kSetupLogger, "The picture folder '%s' cannot be written: %s", qUtf8Printable(folder),
                         qUtf8Printable(reason));
        ShowNotice(
            tr("No permission to write in the selected folder. Modify the folder permission or select other path."));
        return;
    }
    m_pUi->lineEditPath->setText(folder);
}

}  // namespace Corvane
