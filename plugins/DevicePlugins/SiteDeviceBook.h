#pragma once

#include "SimulatedSite/SiteRecords.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace simsite {
class CSite;
}

namespace DevicePlugins {

// The devices of one family that the client's device manager holds, and the
// operator's adding, modifying and deleting of them; a book given device
// categories holds the devices of those categories only. An add or a modify
// logs in at the device's address through the device SDK; a delete logs the
// client out. Each change is kept where the site keeps its devices' state
// (CSite::SetDeviceAdded), so that the next start in the same data directory
// finds the same devices; a change that cannot be kept is not made. The
// password is handed to the SDK only: never logged or kept.
//
// A login runs on a thread of its own and is waited for up to the login
// bound: a device that does not answer by then is refused, and its login,
// should it come through later, is ended. Add, Modify and Delete may run on any
// thread, one at a time; the destructor waits for the logins still running.
class CSiteDeviceBook
{
public:
    struct Login
    {
        std::string address;
        std::uint16_t port = 0;
        std::string userName;
        std::string password;
    };

    // No categories: every device of the family.
    CSiteDeviceBook(simsite::CSite& site, simsite::DeviceFamily family, std::vector<int> categories = {});
    ~CSiteDeviceBook();
    CSiteDeviceBook(const CSiteDeviceBook&) = delete;
    CSiteDeviceBook& operator=(const CSiteDeviceBook&) = delete;

    void SetLoginBound(std::chrono::milliseconds bound) { m_loginBound = bound; }

    // The added devices of the family, in the site's order.
    std::vector<simsite::DeviceInfo> Devices() const;
    // The added device of the family with the ID.
    std::optional<simsite::DeviceInfo> Find(int deviceID) const;
    // True once the device at the address is added; else false with the
    // reason (the SDK's text for a refused login) and nothing changed.
    bool Add(const Login& login, QString& error);
    // Logs the added device in again with the login's user name and
    // password (its address and port stay): true once it is logged in with
    // them; else false with the reason, and a login the device had stays.
    bool Modify(int deviceID, const Login& login, QString& error);
    // True once the device is no longer added; else false with the reason.
    bool Delete(int deviceID, QString& error);
    // Logs in, each on a thread of its own, the added devices with an address
    // that are not logged in, with the account the site keeps for the device (as the
    // client's stored login would be); answered runs on that thread once the
    // device answered, logged in or not. Call it before any Add or Delete.
    void LogInAdded(const std::function<void()>& answered);

private:
    // The login ID, or -1 with the reason.
    int LogIn(const Login& login, bool keepLogin, QString& error);
    bool Holds(const simsite::DeviceInfo& device) const;

    simsite::CSite& m_site;
    const simsite::DeviceFamily m_family;
    const std::vector<int> m_vecCategories;
    std::chrono::milliseconds m_loginBound{10000};
    std::vector<std::thread> m_vecLogins;
};

}  // namespace DevicePlugins
