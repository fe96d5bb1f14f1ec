// The mixed-target settings state: loading from and saving to the client
// configuration, change tests and the queries of the console and its cards.
// The form and its handling are in MixTargetSetupWidForm.cpp.
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetSetupWid.h"

#include <QStringList>

#include "CorvaGUIToolkit/UiSingleton.h"

namespace Corvane {

namespace {

using ConfigManager = Dataloom::CClientConfigManager;
using ConfigKey = Dataloom::CClientConfigManager::ConfigKey;

ConfigManager* MixTargetConfig()
{
    return CorvaGUIToolkit::CUiSingleton<ConfigManager>::Instance();
}

std::optional<QString> MixTargetReadKey(ConfigKey key)
{
    const auto item = MixTargetConfig()->GetClientConfig(key);
    if (!item)
        return std::nullopt;
    return item->Value;
}

void MixTargetWriteKey(ConfigKey key, const QString& value)
{
    MixTargetConfig()->SaveConfigXml(key, value, true);
}

QString MixTargetFlagText(bool flag)
{
    return flag ? QStringLiteral("1") : QStringLiteral("0");
}

// Item i of a split list sets flags[i] when it is there; missing items leave
// their flags alone.
void MixTargetReadFlags(const QString& text, std::initializer_list<bool*> flags)
{
    const QStringList items = text.split(QLatin1Char(','), Qt::KeepEmptyParts);
    int index = 0;
    for (bool* flag : flags) {
        if (index < items.size())
            *flag = items.at(index) == QLatin1String("1");
        ++index;
    }
}

QString MixTargetFlagsText(std::initializer_list<bool> flags)
{
    QStringList items;
    for (bool flag : flags)
        items << MixTargetFlagText(flag);
    return items.join(QLatin1Char(','));
}

_TARGET_ATTR_TYPE_ MixTargetParseMasks(const QString& text)
{
    _TARGET_ATTR_TYPE_ masks;
    const QStringList items = text.split(QLatin1Char(','), Qt::KeepEmptyParts);
    for (int word = 0; word < 3 && word < items.size(); ++word) {
        bool ok = false;
        const uint value = items.at(word).toUInt(&ok, 10);
        masks.dwWord[word] = ok ? value : 0;
    }
    return masks;
}

QString MixTargetMasksText(const _TARGET_ATTR_TYPE_& masks)
{
    return QStringLiteral("%1,%2,%3").arg(masks.dwWord[0]).arg(masks.dwWord[1]).arg(masks.dwWord[2]);
}

}  // namespace

_TARGET_ATTR_TYPE_ CMixTargetSetupWid::m_struFace;
_TARGET_ATTR_TYPE_ CMixTargetSetupWid::m_struHuman;
_TARGET_ATTR_TYPE_ CMixTargetSetupWid::m_struCar;
_TARGET_ATTR_TYPE_ CMixTargetSetupWid::m_struTwoWheel;
_TARGET_ATTR_TYPE_ CMixTargetSetupWid::m_struThreeWheel;
_TARGET_ATTR_TYPE_ CMixTargetSetupWid::m_struFaceBackup;
_TARGET_ATTR_TYPE_ CMixTargetSetupWid::m_struCarBackup;
_TARGET_ATTR_TYPE_ CMixTargetSetupWid::m_struHumanBackup;
_TARGET_ATTR_TYPE_ CMixTargetSetupWid::m_struTwoWheelBackup;

bool MixTargetBasicSetup::operator==(const MixTargetBasicSetup& other) const
{
    return bShowHuman == other.bShowHuman && bShowCar == other.bShowCar && bShowFace == other.bShowFace &&
           bDualLiveView == other.bDualLiveView && bSavePic == other.bSavePic && strPicPath == other.strPicPath;
}

bool CMixTargetSetupWid::PropFlags::operator==(const PropFlags& other) const
{
    return bFace == other.bFace && bHuman == other.bHuman && bCar == other.bCar && bTwoWheel == other.bTwoWheel;
}

void CMixTargetSetupWid::Init()
{
    InitPropEnable();
    for (ConfigKey key :
         {ConfigManager::MixTargetFaceAttr, ConfigManager::MixTargetHumanAttr, ConfigManager::MixTargetCarAttr,
          ConfigManager::MixTargetTwoWheelAttr, ConfigManager::MixTargetThreeWheelAttr}) {
        InitPropFromXML(key);
    }
    TakeLoadedAsSaved();
    setBasicToUI();
    setPropToUI();
}

void CMixTargetSetupWid::InitPropEnable()
{
    // Each key is read only when the one before it was there.
    const auto flags = MixTargetReadKey(ConfigManager::MixTargetShowAttr);
    if (!flags)
        return;
    MixTargetReadFlags(*flags, {&m_prop.bFace, &m_prop.bHuman, &m_prop.bCar, &m_prop.bTwoWheel});
    const auto savePic = MixTargetReadKey(ConfigManager::MixTargetSavePic);
    if (!savePic)
        return;
    m_basic.bSavePic = savePic->contains(QLatin1String("true"));
    const auto picPath = MixTargetReadKey(ConfigManager::MixTargetPicPath);
    if (!picPath)
        return;
    m_basic.strPicPath = *picPath;
    const auto dual = MixTargetReadKey(ConfigManager::MixTargetDualLiveView);
    if (!dual)
        return;
    m_basic.bDualLiveView = dual->contains(QLatin1Char('1'));
    const auto shown = MixTargetReadKey(ConfigManager::MixTargetShowObject);
    if (!shown)
        return;
    MixTargetReadFlags(*shown, {&m_basic.bShowCar, &m_basic.bShowHuman, &m_basic.bShowFace});
}

void CMixTargetSetupWid::InitPropFromXML(ConfigKey key)
{
    _TARGET_ATTR_TYPE_* masks = nullptr;
    switch (key) {
        case ConfigManager::MixTargetFaceAttr:
            masks = &m_struFace;
            break;
        case ConfigManager::MixTargetHumanAttr:
            masks = &m_struHuman;
            break;
        case ConfigManager::MixTargetCarAttr:
            masks = &m_struCar;
            break;
        case ConfigManager::MixTargetTwoWheelAttr:
            masks = &m_struTwoWheel;
            break;
        case ConfigManager::MixTargetThreeWheelAttr:
            masks = &m_struThreeWheel;
            break;
        default:
            return;
    }
    *masks = MixTargetParseMasks(MixTargetReadKey(key).value_or(QString()));
}

void CMixTargetSetupWid::SaveBasicXML()
{
    // The basic keys are read only behind key 71: without it they would be
    // lost at the next start. It gets the saved flags, so that unsaved
    // capture parameters are not saved with the basic settings.
    MixTargetWriteKey(
        ConfigManager::MixTargetShowAttr,
        MixTargetFlagsText({m_propBackup.bFace, m_propBackup.bHuman, m_propBackup.bCar, m_propBackup.bTwoWheel}));
    MixTargetWriteKey(ConfigManager::MixTargetSavePic,
                      m_basic.bSavePic ? QStringLiteral("true") : QStringLiteral("false"));
    MixTargetWriteKey(ConfigManager::MixTargetPicPath, m_basic.strPicPath);
    MixTargetWriteKey(ConfigManager::MixTargetDualLiveView, MixTargetFlagText(m_basic.bDualLiveView));
    MixTargetWriteKey(ConfigManager::MixTargetShowObject,
                      MixTargetFlagsText({m_basic.bShowCar, m_basic.bShowHuman, m_basic.bShowFace}));
    m_basicBackup = m_basic;
}

void CMixTargetSetupWid::SavePropToXML()
{
    MixTargetWriteKey(ConfigManager::MixTargetShowAttr,
                      MixTargetFlagsText({m_prop.bFace, m_prop.bHuman, m_prop.bCar, m_prop.bTwoWheel}));
    MixTargetWriteKey(ConfigManager::MixTargetFaceAttr, MixTargetMasksText(m_struFace));
    MixTargetWriteKey(ConfigManager::MixTargetHumanAttr, MixTargetMasksText(m_struHuman));
    MixTargetWriteKey(ConfigManager::MixTargetCarAttr, MixTargetMasksText(m_struCar));
    MixTargetWriteKey(ConfigManager::MixTargetTwoWheelAttr, MixTargetMasksText(m_struTwoWheel));
    MixTargetWriteKey(ConfigManager::MixTargetThreeWheelAttr, MixTargetMasksText(m_struThreeWheel));
    m_propBackup = m_prop;
    m_struFaceBackup = m_struFace;
    m_struCarBackup = m_struCar;
    m_struHumanBackup = m_struHuman;
    m_struTwoWheelBackup = m_struTwoWheel;
}

bool CMixTargetSetupWid::IsBasicChanged()
{
    saveBasicToMemery();
    return m_basic != m_basicBackup;
}

bool CMixTargetSetupWid::IsPropChanged()
{
    savePropToMemery();
    // The three-wheel masks have no saved copy and take no part.
    return m_struFace != m_struFaceBackup || m_struCar != m_struCarBackup || m_struHuman != m_struHumanBackup ||
           m_struTwoWheel != m_struTwoWheelBackup || !(m_prop == m_propBackup);
}

bool CMixTargetSetupWid::IsShowObjProp(corvane::INTEL_ALARM_OBJECT_TYPE type) const
{
    switch (type) {
        case corvane::INTEL_OBJECT_HUMAN:
            return m_prop.bHuman;
        case corvane::INTEL_OBJECT_FACE:
            return m_prop.bFace;
        case corvane::INTEL_OBJECT_VEHICLE:
            return m_prop.bCar;
        case corvane::INTEL_OBJECT_BICYCLE:
        case corvane::INTEL_OBJECT_TRICYCLE:
            return m_prop.bTwoWheel;
    }
    return false;
}

_TARGET_ATTR_TYPE_ CMixTargetSetupWid::GetPropToShow(corvane::INTEL_ALARM_OBJECT_TYPE type)
{
    switch (type) {
        case corvane::INTEL_OBJECT_HUMAN:
            return m_struHuman;
        case corvane::INTEL_OBJECT_FACE:
            return m_struFace;
        case corvane::INTEL_OBJECT_VEHICLE:
            return m_struCar;
        case corvane::INTEL_OBJECT_BICYCLE:
        case corvane::INTEL_OBJECT_TRICYCLE:
            return m_struTwoWheel;
    }
    return _TARGET_ATTR_TYPE_();
}

_TARGET_ATTR_TYPE_ CMixTargetSetupWid::GetAttrMask(MaskSet set)
{
    switch (set) {
        case MaskSet::Face:
            return m_struFace;
        case MaskSet::Human:
            return m_struHuman;
        case MaskSet::Car:
            return m_struCar;
        case MaskSet::TwoWheel:
            return m_struTwoWheel;
        case MaskSet::ThreeWheel:
            return m_struThreeWheel;
    }
    return _TARGET_ATTR_TYPE_();
}

void CMixTargetSetupWid::SetAttrMask(MaskSet set, const _TARGET_ATTR_TYPE_& masks)
{
    switch (set) {
        case MaskSet::Face:
            m_struFace = masks;
            break;
        case MaskSet::Human:
            m_struHuman = masks;
            break;
        case MaskSet::Car:
            m_struCar = masks;
            break;
        case MaskSet::TwoWheel:
            m_struTwoWheel = masks;
            break;
        case MaskSet::ThreeWheel:
            m_struThreeWheel = masks;
            break;
    }
}

QString CMixTargetSetupWid::GetObjType(corvane::INTEL_ALARM_OBJECT_TYPE type)
{
    switch (type) {
        case corvane::INTEL_OBJECT_HUMAN:
            return tr("Human");
        case corvane::INTEL_OBJECT_FACE:
            return tr("Face");
        case corvane::INTEL_OBJECT_VEHICLE:
            return tr("Vehicle");
        case corvane::INTEL_OBJECT_BICYCLE:
            return tr("Bicycle");
        case corvane::INTEL_OBJECT_TRICYCLE:
            return tr("Tricycle");
    }
    return tr("Unknown");
}

bool CMixTargetSetupWid::CheckAttriEnable(_TARGET_ATTR_TYPE_ masks, unsigned bits, unsigned word) const
{
    return word < 3 && (masks.dwWord[word] & bits) != 0;
}

void CMixTargetSetupWid::TakeLoadedAsSaved()
{
    m_basicBackup = m_basic;
    m_propBackup = m_prop;
    m_struFaceBackup = m_struFace;
    m_struCarBackup = m_struCar;
    m_struHumanBackup = m_struHuman;
    m_struTwoWheelBackup = m_struTwoWheel;
}

}  // namespace Corvane
