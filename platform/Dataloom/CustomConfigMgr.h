#pragma once

#include <cstdint>
#include <map>
#include <mutex>

#include <QString>
#include <QVariant>

namespace Dataloom {

// The installation's branding values, from "CustomConfig.xml" shipped beside
// the program:
//
//   <Custom>
//     <Item Key="4">Product name</Item>
//     <Item Key="1" File="branding/splash.png"/>
//     <Item Key="7">20</Item>
//   </Custom>
//
// A File is read relative to the branding file. An installation without the
// file has no branding value: every value is null and the client's own
// defaults hold (product name, pictures, the logical layer's limits). Any
// thread may read.
class CCustomConfigMgr
{
public:
    enum CustomKey : std::int32_t
    {
        SplashPicture = 1,  // picture bytes
        TitleLogo = 2,      // picture bytes
        AboutLogo = 3,      // picture bytes
        AppName = 4,        // local 8-bit text
        VersionText = 5,    // local 8-bit text
        UserManual = 6,     // local 8-bit text
        // The logical layer's limits, positive integers.
        MaxUsers = 7,
        MaxGroups = 8,
        MaxCamerasPerGroup = 9,
        MaxCameras = 10,
        MaxStreamMediaServers = 11,
        MaxStorageServers = 12,
    };

    static const char* const kFileName;

    // Loads the file beside the program, when there is one.
    CCustomConfigMgr();
    CCustomConfigMgr(const CCustomConfigMgr&) = delete;
    CCustomConfigMgr& operator=(const CCustomConfigMgr&) = delete;

    // Replaces every value. A missing file gives no value and true; an
    // unreadable one gives no value and false. Items that are not usable
    // (unknown key, a limit that is no positive integer, a file that cannot
    // be read) are logged and left out.
    bool LoadCustomConfig(const QString& path);

    // QByteArray for pictures and texts, qlonglong for limits; null when unset.
    QVariant GetCustomValue(CustomKey key) const;

private:
    mutable std::mutex m_mutex;
    std::map<std::int32_t, QVariant> m_mapValues;
};

}  // namespace Dataloom
