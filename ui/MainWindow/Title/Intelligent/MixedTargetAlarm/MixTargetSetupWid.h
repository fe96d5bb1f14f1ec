#pragma once

// The mixed-target console's settings: which targets it shows, one or two
// previews, picture saving, and per kind of target whether its cards show
// attributes and which. Stored as texts under client-configuration keys 66
// to 75; the attribute masks are shared by the whole process.

#include <memory>
#include <utility>
#include <vector>

#include <QDialog>
#include <QString>

#include "Dataloom/ClientConfigManager.h"
#include "logical/PublicInterface/IntelAlarmInfoStruct.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetAttrTypes.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetScreenGeometry.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/PushButtonWithAttr.h"

class QAbstractButton;
class Ui_MixTargetSetupWid;

namespace Corvane {

class BlueWarnDlg;

struct MixTargetBasicSetup
{
    bool bShowHuman = false;  // human bodies and non-motor vehicles
    bool bShowCar = false;    // motor vehicles
    bool bShowFace = false;
    bool bDualLiveView = false;
    bool bSavePic = false;
    QString strPicPath;

    bool operator==(const MixTargetBasicSetup& other) const;
    bool operator!=(const MixTargetBasicSetup& other) const { return !(*this == other); }
};

// The settings dialog of the console, two tabs: "Basic Settings" and
// "Capture Parameters". At most six attributes per kind; leaving a tab or
// closing with changes asks whether to save them. The GUI thread only.
class CMixTargetSetupWid : public QDialog
{
    Q_OBJECT

public:
    // The five attribute mask sets, as the settings keep them.
    enum class MaskSet
    {
        Face,
        Human,
        Car,
        TwoWheel,
        ThreeWheel,
    };

    explicit CMixTargetSetupWid(QWidget* parent = nullptr);
    ~CMixTargetSetupWid() override;

    // Loads every setting from the client configuration, takes the loaded
    // values as the saved ones and fills both tabs.
    void Init();
    void ConnectPropBtnSig();
    void setBasicToUI();
    void setPropToUI();
    void saveBasicToMemery();
    void savePropToMemery();
    void SetPropNumLabelText();
    // Keys 71 to 75: the first key missing ends the reading.
    void InitPropEnable();
    // Keys 66 to 70 reload that kind's masks; any other key does nothing.
    void InitPropFromXML(Dataloom::CClientConfigManager::ConfigKey key);
    // Keys 72 to 75, with key 71 so that they are read back at the next start.
    void SaveBasicXML();
    // Keys 71 and 66 to 70.
    void SavePropToXML();
    // Both first take their tab's values from the form.
    bool IsBasicChanged();
    bool IsPropChanged();

    MixTargetBasicSetup GetBasicSetup() const { return m_basic; }
    // As if the operator had set the basic tab so.
    void SetBasicSetup(const MixTargetBasicSetup& basic);
    // Display-features flag: 1 human body, 2 face, 3 motor vehicle, 4 and 5
    // non-motor vehicle; false for anything else.
    bool IsShowObjProp(corvane::INTEL_ALARM_OBJECT_TYPE type) const;
    // Same kinds, as if the operator had set the kind's switch so; any other
    // value changes nothing.
    void SetShowObjProp(corvane::INTEL_ALARM_OBJECT_TYPE type, bool show);

    // Masks of the kind (4 and 5 both give the non-motor ones); all zero for
    // any other value.
    static _TARGET_ATTR_TYPE_ GetPropToShow(corvane::INTEL_ALARM_OBJECT_TYPE type);
    static _TARGET_ATTR_TYPE_ GetAttrMask(MaskSet set);
    // Takes effect at once for every card filled afterwards, saved or not.
    static void SetAttrMask(MaskSet set, const _TARGET_ATTR_TYPE_& masks);
    // Translated kind name: "Human", "Face", "Vehicle", "Bicycle", "Tricycle", "Unknown".
    static QString GetObjType(corvane::INTEL_ALARM_OBJECT_TYPE type);
    // Whether word number word (0 to 2) of masks shares a bit with bits.
    bool CheckAttriEnable(_TARGET_ATTR_TYPE_ masks, unsigned bits, unsigned word) const;
    void SetScreenGeometry(E_MixTargetScreenGeometry geometry) { m_enumScreen = geometry; }

signals:
    void SignalSaved(bool bBasic);

private slots:
    void OnAttrBtnSignalClicked(CPushButtonWithAttr::AttrStruct attr);
    void OnLiveViewModeChanged(QAbstractButton* pBtn);
    void OnShowObjChanged();
    void OnBtnSaveBasic();
    void OnBtnSaveProp();
    void OnCancel();
    void OnSavePicEnable();
    void OnPicPathClicked();
    void OnShowPropChanged();
    void OnShowSubPropChanged();
    void OnTabChanged(int index);

private:
    struct PropFlags
    {
        bool bFace = false;
        bool bHuman = false;
        bool bCar = false;
        bool bTwoWheel = false;

        bool operator==(const PropFlags& other) const;
    };

    void TakeLoadedAsSaved();
    void InitAttrButtons();
    enum class ChangeAnswer
    {
        Unchanged,
        Save,
        Discard,
    };
    // Tests the tab for changes and, when it has some, asks through the
    // warning dialog whether they are to be saved.
    ChangeAnswer AskToSave(bool basicTab);
    void SaveTab(bool basicTab);
    void HandSavingToSaver();
    void ShowNotice(const QString& text);

    std::unique_ptr<Ui_MixTargetSetupWid> m_pUi;
    // The attribute buttons with their kind, word and bit.
    std::vector<std::pair<CPushButtonWithAttr*, CPushButtonWithAttr::AttrStruct>> m_vecAttrBtns;
    // Selected attributes per kind, kind 1 first.
    int m_aiSelected[5] = {};
    BlueWarnDlg* m_pWarnDlg = nullptr;
    MixTargetBasicSetup m_basic;
    MixTargetBasicSetup m_basicBackup;
    PropFlags m_prop;
    PropFlags m_propBackup;
    E_MixTargetScreenGeometry m_enumScreen = E_MIX_SCREEN_1366;

    static _TARGET_ATTR_TYPE_ m_struFace;
    static _TARGET_ATTR_TYPE_ m_struHuman;
    static _TARGET_ATTR_TYPE_ m_struCar;
    static _TARGET_ATTR_TYPE_ m_struTwoWheel;
    static _TARGET_ATTR_TYPE_ m_struThreeWheel;
    static _TARGET_ATTR_TYPE_ m_struFaceBackup;
    static _TARGET_ATTR_TYPE_ m_struCarBackup;
    static _TARGET_ATTR_TYPE_ m_struHumanBackup;
    static _TARGET_ATTR_TYPE_ m_struTwoWheelBackup;
};

}  // namespace Corvane
