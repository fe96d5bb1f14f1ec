#include "logical/InitLogical.h"

#include <cstring>
#include <string>

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

#include "Avlink/Avlink.h"
#include "CorvaGUIToolkit/TargetPath.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "Linkbay/Linkbay.h"
#include "NuvexSDK/NuvexSDK.h"
#include "NuvexUtils/NuvexUtils.h"
#include "SkyletOpenSDKComm/SkyletOpenSDKComm.h"
#include "libFoundry/FileUtil.h"
#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "logical/Alarm/AlarmCenter.h"
#include "logical/Common/CustomConfig.h"
#include "logical/Common/EncpyLoader.h"
#include "logical/Common/Loggers.h"
#include "logical/Entity/GroupManager.h"
#include "logical/Entity/SMSManager.h"
#include "logical/Entity/ViewManager.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/LogIDCacheManager.h"
#include "logical/NetworkComm/MessageLoopForServerLogin.h"
#include "logical/Remote/BroadcastCtrl.h"
#include "logical/Remote/RemoteUtil.h"
#include "logical/Remote/SDKException.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"

namespace corvane {

namespace {

using corvane::loggers::kLogical;
constexpr int kLibraryLogLevel = 3;  // the most detailed
const char kSystemLibraryPath[] = "/usr/lib";
constexpr std::size_t kKeyFieldOffset = 384;
constexpr std::size_t kKeyFieldSize = sizeof(tagNVX_SDKLOCAL_CFG::bytes) - kKeyFieldOffset;

// Set and cleared on the GUI thread only, while no other thread uses the
// layer, so it needs no lock.
bool g_bStarted = false;

template <class T>
T* Service()
{
    return Foundry::CSingleton<T>::Instance();
}

void StartDeviceLibraries(std::int32_t language, std::int32_t cmsPort, std::int32_t amsPort)
{
    lbx::LinkbayInitParam param;
    param.language = language;
    param.cmsPort = cmsPort;
    param.amsPort = amsPort;
    lbx::LinkbayInit(param);
    NUtils_Init();
    NUtils_SetLibLoadPath(NUTILS_LIB_PATH_SYSTEM, kSystemLibraryPath);
    SkyletOpenSDKComm::NetSkyletLoadLib(Foundry::FileUtil::GetCurExeDir().c_str());
}

void ApplyKeySolution()
{
    const EncpyKeyConfig solution = EncpyLoader::Instance()->GetKeyConfig();
    tagNVX_SDKLOCAL_CFG config{};
    // Storing a record that could not be read would wipe the SDK's other settings.
    if (!NVX_GetSDKLocalConfig(&config))
        return;
    InitEncpyKey(config, solution.key, solution.number);
    NVX_SetSDKLocalConfig(&config);
}

// A folder of the data directory, as the device libraries take paths.
std::string LogDirectory(const char* name)
{
    return CorvaGUIToolkit::ConvertFromUnicode(CorvaGUIToolkit::GetTargetPath() + "log/" + name + "/");
}

void DirectLibraryLogs()
{
    NVX_SetLogToFile(kLibraryLogLevel, LogDirectory("nuvexsdk").c_str(), true);
    NUtils_SetLogToFile(kLibraryLogLevel, LogDirectory("nuvexutils").c_str(), true);
}

void LogSQLiteBuild()
{
    FOUNDRY_LOG_INFO(kLogical, "sqlite3 lib version = %s", sqlite3_libversion());
    FOUNDRY_LOG_INFO(kLogical, "sqlite3 lib version number = %d", sqlite3_libversion_number());
    FOUNDRY_LOG_INFO(kLogical,
                     "The following information is very important: SQLITE_THREADSAFE = %d, if the value is not "
                     "equal to 1, the client will have disastrous consequences!",
                     sqlite3_threadsafe());
}

void ApplyNetworkSettings()
{
    CRemoteUtil::SetNetWorkTimeOut(Service<CSystemManager>()->GetSystemConfig()->GetNetworkPerfor());
    CRemoteUtil::SetCheckDev();
}

void StartServices()
{
    Service<CMessageLoopForServerLogin>()->Start();
    Service<CSystemManager>()->InitManager();
    ApplyNetworkSettings();
    Service<CLocalDataManager>()->InitManager();
    Service<CViewManager>()->InitManager();
    // The stream media servers the operator added come back at every start.
    Service<CSMSManager>()->InitManager();
    Service<CAlarmCenter>()->InitCenter();
    Service<CSDKException>()->InitException();
    Service<CLogIDCacheManager>()->Init();
}

void StopServices()
{
    Service<CLogIDCacheManager>()->Uninit();
    Service<CSDKException>()->UninitException();
    Service<CAlarmCenter>()->UninitCenter();
    Service<CSMSManager>()->UninitManager();
    Service<CViewManager>()->UninitManager();
    Service<CGroupManager>()->UninitManager();
    Service<CLocalDataManager>()->UninitManager();
    Service<CSystemManager>()->UninitManager();
    Service<CMessageLoopForServerLogin>()->Stop();
}

void StopDeviceLibraries()
{
    SkyletOpenSDKComm::NetSkyletUnloadLib();
    lbx::LinkbayUnInit();
    // A broadcast still capturing would otherwise be stopped at exit, after the SDK is gone.
    Service<CBroadcastCtrl>()->StopBroadcast();
    NVX_Cleanup();
    NUtils_Fini();
}

}  // namespace

void InitEncpyKey(tagNVX_SDKLOCAL_CFG& config, const QByteArray& key, int number)
{
    config.bytes[0] = number != 0 ? 1 : 0;
    config.bytes[3] = static_cast<std::uint8_t>(number & 0xFF);
    if (!key.isEmpty())
        std::memset(config.bytes + kKeyFieldOffset, 0, kKeyFieldSize);
}

bool InitLogical(std::int32_t language, std::int32_t cmsPort, std::int32_t amsPort, std::uint64_t maxGroups,
                 std::uint64_t maxCameras, std::uint64_t maxCamerasPerGroup, std::uint64_t maxStreamMediaServers,
                 std::uint64_t maxStorageServers, std::uint64_t maxUsers, const char* appName)
{
    if (g_bStarted)
        return false;
    // The caller logs the failure.
    if (!NVX_Init())
        return false;
    StartDeviceLibraries(language, cmsPort, amsPort);
    ApplyKeySolution();
    DirectLibraryLogs();
    LogSQLiteBuild();
    Service<CCustomConfig>()->Init(maxGroups, maxCameras, maxCamerasPerGroup, maxStreamMediaServers, maxStorageServers,
                                   maxUsers, appName);
    StartServices();
    Avlink::InitAvlink();
    FOUNDRY_LOG_INFO(kLogical, "finish InitLogical");
    g_bStarted = true;
    return true;
}

bool UninitLogical()
{
    if (!g_bStarted)
        return false;
    Avlink::UninitAvlink();
    StopServices();
    StopDeviceLibraries();
    g_bStarted = false;
    return true;
}

}  // namespace corvane
