#pragma once

// The mixed-target console's settings: which targets it shows, one or two
// previews, picture saving, and per kind of target whether its cards show
// attributes and which. Stored as texts under client-configuration keys 66
// to 75; the attribute masks are shared by the whole process.

#include <QDialog>
#include <QString>

#include "Dataloom/ClientConfigManager.h"
#include "logical/PublicInterface/IntelAlarmInfoStruct.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetAttrTypes.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetScreenGeometry.h"

namespace Corvane {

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

// The settings dialog of the console; the GUI thread only.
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

    // Loads every setting from the client configuration and takes the loaded
    // values as the saved ones.
    void Init();
    // Keys 71 to 75: the first key missing ends the reading.
    void InitPropEnable();
    // Keys 66 to 70 reload that kind's masks; any other key does nothing.
    void InitPropFromXML(Dataloom::CClientConfigManager::ConfigKey key);
    // Keys 72 to 75, with key 71 so that they are read back at the next start.
    void SaveBasicXML();
    // Keys 71 and 66 to 70.
    void SavePropToXML();
    bool IsBasicChanged() const;
    bool IsPropChanged() const;

    MixTargetBasicSetup GetBasicSetup() const { return m_basic; }
    // Where the form hands its values over.
    void SetBasicSetup(const MixTargetBasicSetup& basic) { m_basic = basic; }
    // Display-features flag: 1 human body, 2 face, 3 motor vehicle, 4 and 5
    // non-motor vehicle; false for anything else.
    bool IsShowObjProp(corvane::INTEL_ALARM_OBJECT_TYPE type) const;
    // Same kinds; any other value changes nothing.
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
