#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include <QList>
#include <QString>

class QDomDocument;

namespace Dataloom {

// The client configuration "Setup.xml": each direct child of the root element
// is one key, named by GetKeyName, whose child element "Value" holds the
// value text; the root's "Version" attribute tells which template it came
// from. Everything else in the file is kept as it is when a key is saved.
//
// An unreadable file leaves the defaults in force and is not written over:
// the first save keeps it beside as "Setup.xml.damaged-<time>". Any thread
// may call.
class CClientConfigManager
{
public:
    // The numbers callers use; a key not named here is "ConfigKey<number>".
    enum ConfigKey : std::int32_t
    {
        Language = 0,       // interface language number, decimal
        VersionType = 1,    // 1 for a branded build
        LanguageList = 2,   // the languages offered, decimal numbers joined by ","
        ClientVersion = 3,  // version text of the installed client
        SkinName = 7,
        LayoutName = 8,                  // layout plug-in
        NetAndJoystickCheck = 9,         // "true" or "false"; also the web-service switch at start-up
        WebServerPort = 10,              // decimal port
        MiniDumpWithHeap = 13,           // "true" or "false"
        EnableNetAndJoystickCheck = 32,  // "true" or "false"
        // The cloud open-platform service's application values, stored encrypted.
        SkyletOpenSDKApp1 = 51,
        SkyletOpenSDKApp2 = 52,
        SkyletOpenSDKApp3 = 53,
        SkyletOpenSDKApp4 = 56,
        SkyletOpenSDKApp5 = 57,
        SkyletOpenSDKApp6 = 58,
        // Whether an operation page is offered: "true" or "false", as the
        // user chose; absent while no choice was made.
        HeatMapShow = 24,
        PeopleCountingShow = 25,
        CountingShow = 26,
        RoadTrafficShow = 27,
        FaceDetectionShow = 28,
        VechicalDetectionShow = 29,
        BehaviorAnalyseShow = 30,
        FaceCaptureShow = 31,
        ThermometryMapShow = 34,
        MainViewShow = 35,
        PlaybackShow = 36,
        AccessAndIntercomShow = 37,
        AccessRealtimeControlShow = 38,
        WorkAttendanceShow = 39,
        AlarmHostShow = 40,
        RealtimeAlarmShow = 41,
        AlarmEventShow = 42,
        VideoWallShow = 43,
        EMapShow = 44,
        FerrantNodeShow = 46,
        HumanDetectionShow = 59,
        VehicleQVIXDetectionShow = 60,
        AlarmFaceContrastShow = 61,
        AlarmHumanSnapShow = 62,
        WaitInLineDetectionShow = 64,
        MixedTargetDetAlarmShow = 65,
        // The mixed-target console's settings. Attribute masks: three
        // unsigned decimal words joined by ",".
        MixTargetFaceAttr = 66,
        MixTargetHumanAttr = 67,
        MixTargetCarAttr = 68,
        MixTargetTwoWheelAttr = 69,
        MixTargetThreeWheelAttr = 70,
        // Whether the cards of face, human body, motor vehicle, non-motor
        // vehicle show attributes: four "1" or "0" joined by ",".
        MixTargetShowAttr = 71,
        MixTargetSavePic = 72,       // "true" or "false"
        MixTargetPicPath = 73,       // the folder, as chosen
        MixTargetDualLiveView = 74,  // "1" two previews, "0" one
        // Motor vehicle, human body / non-motor vehicle, face shown: three
        // "1" or "0" joined by ",".
        MixTargetShowObject = 75,
        FaceCheckInShow = 76,
        FaceHighFrequencyAlarmShow = 77,
        // The permission types of the device kinds the administrators were
        // last granted for, decimal numbers joined by ",".
        GrantedDeviceKindTypes = 90,
        // The password of the older product's camera databases, encrypted
        // (Base64AndAESEncode); absent by default.
        TesselDatabasePassword = 95,
        // Whether the client runs the local upgrade server, "true" or
        // "false"; a debugging switch, absent by default.
        EnableUpgradeServer = 96,
        // The device categories the operator switched on for the device
        // management ("Add Device Type"), decimal numbers joined by ",".
        EnabledDeviceCategories = 97,
    };

    // Every value kept encrypted: the cloud application values and the
    // legacy camera database's password.
    static constexpr ConfigKey kEncryptedKeys[] = {
        SkyletOpenSDKApp1, SkyletOpenSDKApp2, SkyletOpenSDKApp3,     SkyletOpenSDKApp4,
        SkyletOpenSDKApp5, SkyletOpenSDKApp6, TesselDatabasePassword,
    };
    static constexpr std::uint16_t kDefaultWebServerPort = 80;
    // The languages of the client's table, numbered from 0.
    static constexpr int kLanguageCount = 33;

    // One key as the file holds it.
    struct ClientConfigItem
    {
        ConfigKey Key;
        QString Name;
        QString Value;
    };

    CClientConfigManager() = default;
    CClientConfigManager(const CClientConfigManager&) = delete;
    CClientConfigManager& operator=(const CClientConfigManager&) = delete;

    // Replaces what is loaded. False, logged, with the defaults in force when
    // the file is missing or is not well-formed XML; later saves go to path
    // all the same.
    bool LoadConfigXml(const QString& path);

    // Empty when the loaded file has no value for the key.
    std::optional<ClientConfigItem> GetClientConfig(ConfigKey key) const;
    // Empty for a negative number.
    static QString GetKeyName(ConfigKey key);

    // Each falls back to its default when the value is missing or unreadable.
    int GetClientLanguage() const;           // 0
    int GetVersionType() const;              // 0
    std::uint16_t GetWebServerPort() const;  // kDefaultWebServerPort
    bool IsMiniDumpWithHeap() const;         // false
    // The legacy database password in clear; empty when none is set or it
    // cannot be decrypted (logged without the value).
    std::string GetTesselDatabasePassword() const;
    bool IsEnableNetandJoystickCheck() const;  // false
    bool IsEnableUpgradeServer() const;        // false
    // The languages the installation offers, in its order: every language
    // of the client's table (kLanguageCount) unless the list key names some.
    // Entries that are no number are left out (logged).
    QList<int> GetClientLanguages() const;
    // The decimal numbers the key holds, joined by ","; entries that are no
    // number are left out (logged). Empty when the key is missing.
    QList<int> GetNumbers(ConfigKey key) const;

    // The user's choice whether to offer an operation page (true = offered).
    // hasChoice tells whether a choice is stored at all; without one (or
    // with a value other than "true" or "false") the answer is false.
    bool IsMainViewShow(bool& hasChoice) const;
    bool IsPlaybackShow(bool& hasChoice) const;
    bool IsAccessAndIntercomShow(bool& hasChoice) const;
    bool IsAccessRealtimeControlShow(bool& hasChoice) const;
    bool IsWorkAttendanceShow(bool& hasChoice) const;
    bool IsAlarmHostShow(bool& hasChoice) const;
    bool IsFerrantNodeShow(bool& hasChoice) const;
    bool IsRealtimeAlarmShow(bool& hasChoice) const;
    bool IsAlarmEventShow(bool& hasChoice) const;
    bool IsVideoWallShow(bool& hasChoice) const;
    bool IsEMapShow(bool& hasChoice) const;
    bool IsFaceDetectionShow(bool& hasChoice) const;
    bool IsBehaviorAnalyseShow(bool& hasChoice) const;
    bool IsVechicalDetectionShow(bool& hasChoice) const;
    bool IsHumanDetectionshow(bool& hasChoice) const;
    bool IsVehicleQVIXDetectionShow(bool& hasChoice) const;
    bool IsCountingShow(bool& hasChoice) const;
    bool IsHeatMapShow(bool& hasChoice) const;
    bool IsPeopleCountingShow(bool& hasChoice) const;
    bool IsRoadTrafficShow(bool& hasChoice) const;
    bool IsFaceCaptureShow(bool& hasChoice) const;
    bool IsThermometryMapShow(bool& hasChoice) const;
    bool IsAlarmFaceContrastShow(bool& hasChoice) const;
    bool IsAlarmHumanSnapShow(bool& hasChoice) const;
    bool IsWaitInLineDetectionShow(bool& hasChoice) const;
    bool IsMixedTargetDetAlarmShow(bool& hasChoice) const;
    bool IsFaceCheckInShow(bool& hasChoice) const;
    bool IsFaceHighFrequencyAlarmShow(bool& hasChoice) const;

    // Writes the value of one key into the file (adding the key when it is
    // missing) and takes the file as it is then. The flag is carried for the
    // callers and changes nothing. False, logged, when nothing was loaded
    // yet, the key has no name or the file cannot be written.
    bool SaveConfigXml(ConfigKey key, const QString& value, bool flag);

private:
    bool ReadDocumentForSave(QDomDocument& document) const;
    void BuildDocument(QDomDocument& document) const;
    void TakeValues(const QDomDocument& document);
    std::optional<QString> Value(ConfigKey key) const;
    bool IsTrue(ConfigKey key) const;
    bool ShowChoice(ConfigKey key, bool& hasChoice) const;

    mutable std::mutex m_mutex;
    QString m_strPath;
    std::map<std::int32_t, QString> m_mapValues;
};

}  // namespace Dataloom
