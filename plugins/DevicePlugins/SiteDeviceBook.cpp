#include "DevicePlugins/SiteDeviceBook.h"

#include "NuvexSDK/NuvexSDK.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Log.h"

#include <QCoreApplication>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace DevicePlugins {

namespace {

constexpr const char* kBookLogger = "DevicePlugins";

QString BookText(const char* text)
{
    return QCoreApplication::translate("DevicePlugins::CSiteDeviceBook", text);
}

}  // namespace

CSiteDeviceBook::CSiteDeviceBook(simsite::CSite& site, simsite::DeviceFamily family, std::vector<int> categories)
    : m_site(site), m_family(family), m_vecCategories(std::move(categories))
{
}

CSiteDeviceBook::~CSiteDeviceBook()
{
    for (std::thread& login : m_vecLogins)
        login.join();
}

bool CSiteDeviceBook::Holds(const simsite::DeviceInfo& device) const
{
    return device.family == m_family &&
           (m_vecCategories.empty() ||
            std::find(m_vecCategories.begin(), m_vecCategories.end(), device.category) != m_vecCategories.end());
}

std::vector<simsite::DeviceInfo> CSiteDeviceBook::Devices() const
{
    std::vector<simsite::DeviceInfo> devices = m_site.GetAddedDevices(m_family);
    devices.erase(std::remove_if(devices.begin(), devices.end(),
                                 [this](const simsite::DeviceInfo& device) { return !Holds(device); }),
                  devices.end());
    return devices;
}

std::optional<simsite::DeviceInfo> CSiteDeviceBook::Find(int deviceID) const
{
    std::optional<simsite::DeviceInfo> device = m_site.FindDeviceByID(m_family, deviceID);
    if (device && (!device->added || !Holds(*device)))
        device.reset();
    return device;
}

bool CSiteDeviceBook::Add(const Login& login, QString& error)
{
    // A device the client is logged in to already keeps its login whatever
    // becomes of this add.
    const std::optional<simsite::DeviceInfo> before = m_site.FindDeviceByAddress(login.address, login.port);
    const bool wasLoggedIn = before && before->loginID >= 0;
    const int loginID = LogIn(login, wasLoggedIn, error);
    if (loginID < 0)
        return false;
    std::optional<simsite::DeviceInfo> device = m_site.FindDevice(loginID);
    if (!device || !Holds(*device))
        error = BookText("The device at this address is not of this kind.");
    else if (device->added)
        error = BookText("The device is added already.");
    else if (!m_site.SetDeviceAdded(m_family, device->id, true))
        error = BookText("The device could not be saved.");
    if (!error.isEmpty()) {
        if (!wasLoggedIn)
            NVX_Logout_V30(loginID);
        return false;
    }
    FOUNDRY_LOG_INFO(kBookLogger, "Device \"%s\" at %s:%u added.", device->name.c_str(), login.address.c_str(),
                     unsigned(login.port));
    return true;
}

int CSiteDeviceBook::LogIn(const Login& login, bool keepLogin, QString& error)
{
    struct Pending
    {
        std::mutex mutex;
        std::condition_variable answered;
        bool done = false;
        bool givenUp = false;
        int loginID = -1;
        std::uint32_t code = NVX_ERR_NONE;
    };
    const auto pending = std::make_shared<Pending>();
    m_vecLogins.emplace_back([pending, login, keepLogin] {
        NVX_DEVICEINFO_V30 info{};
        const int loginID =
            NVX_Login_V30(login.address.c_str(), login.port, login.userName.c_str(), login.password.c_str(), &info);
        const std::uint32_t code = loginID < 0 ? NVX_GetLastError() : NVX_ERR_NONE;
        std::lock_guard<std::mutex> lock(pending->mutex);
        if (pending->givenUp) {
            if (loginID >= 0 && !keepLogin)
                NVX_Logout_V30(loginID);
            return;
        }
        pending->done = true;
        pending->loginID = loginID;
        pending->code = code;
        pending->answered.notify_all();
    });
    std::unique_lock<std::mutex> lock(pending->mutex);
    if (!pending->answered.wait_for(lock, m_loginBound, [&pending] { return pending->done; })) {
        pending->givenUp = true;
        error = BookText("The device did not answer.");
        FOUNDRY_LOG_WARN(kBookLogger, "Device at %s:%u not added: no answer to the login.", login.address.c_str(),
                         unsigned(login.port));
        return -1;
    }
    if (pending->loginID < 0) {
        error = QString::fromUtf8(NVX_GetErrorMsg(pending->code));
        FOUNDRY_LOG_WARN(kBookLogger, "Device at %s:%u not added: login refused (%u).", login.address.c_str(),
                         unsigned(login.port), pending->code);
    }
    return pending->loginID;
}

void CSiteDeviceBook::LogInAdded(const std::function<void()>& answered)
{
    for (const simsite::DeviceInfo& device : Devices()) {
        // Without an address the SDK has nothing to log in to.
        if (device.loginID >= 0 || device.address.empty())
            continue;
        const Login login{device.address, device.port, device.userName, device.password};
        m_vecLogins.emplace_back([login, name = device.name, answered] {
            NVX_DEVICEINFO_V30 info{};
            if (NVX_Login_V30(login.address.c_str(), login.port, login.userName.c_str(), login.password.c_str(),
                              &info) < 0) {
                FOUNDRY_LOG_WARN(kBookLogger, "Device \"%s\" at %s:%u stays offline: login refused (%u).", name.c_str(),
                                 login.address.c_str(), unsigned(login.port), NVX_GetLastError());
            }
            answered();
        });
    }
}

bool CSiteDeviceBook::Modify(int deviceID, const Login& login, QString& error)
{
    const std::optional<simsite::DeviceInfo> device = Find(deviceID);
    if (!device) {
        error = BookText("The device does not exist.");
        return false;
    }
    const Login again{device->address, device->port, login.userName, login.password};
    if (LogIn(again, device->loginID >= 0, error) < 0)
        return false;
    FOUNDRY_LOG_INFO(kBookLogger, "Device \"%s\" logged in again as \"%s\".", device->name.c_str(),
                     login.userName.c_str());
    return true;
}

bool CSiteDeviceBook::Delete(int deviceID, QString& error)
{
    const std::optional<simsite::DeviceInfo> device = Find(deviceID);
    if (!device) {
        error = BookText("The device does not exist.");
        return false;
    }
    if (!m_site.SetDeviceAdded(m_family, deviceID, false)) {
        error = BookText("The device could not be saved.");
        return false;
    }
    if (device->loginID >= 0)
        NVX_Logout_V30(device->loginID);
    FOUNDRY_LOG_INFO(kBookLogger, "Device \"%s\" deleted.", device->name.c_str());
    return true;
}

}  // namespace DevicePlugins
