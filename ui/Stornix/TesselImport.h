#pragma once

#include <string>
#include <vector>

#include <QList>
#include <QString>

#include "ui/Stornix/AddedChannInfo.h"
#include "ui/Stornix/ImportDeviceInfo.h"

struct tagNVX_IPPARACFG_V40;
namespace CorvaGUIToolkit {
class CChaseDialog;
}  // namespace CorvaGUIToolkit

// The channel page's import of the older product's cameras, once the operator
// chose a database file: the rows are read through a legacy database reader
// (AccessDatabase, or any reader with its interface), each device is paired
// with its first camera, and the import thread writes them into the recorder.
namespace TesselImport {

struct DeviceRow
{
    int id = 0;
    std::string address;
    std::string userName;
    std::string password;
    int port = 0;
    int startCamera = 0;
};

struct CameraRow
{
    int deviceID = 0;
    int cameraIndex = 0;
};

enum class ReadResult
{
    Read,
    OpenFailed,
    QueryFailed,
    Invalid,  // no device or no camera row
};

// Each device with the first camera that names it, in read order.
QList<ImportDeviceInfo> PairRows(const std::vector<DeviceRow>& devices, const std::vector<CameraRow>& cameras);

// What the page tells for a read that ends the import; empty for Read.
QString ReadNotice(ReadResult result);

// The chosen file's path in the operating system's code page.
std::string LocalPath(const QString& path);

template <class Database, class Resultset>
ReadResult ReadDatabase(Database& database, const std::string& path, const std::string& password,
                        QList<ImportDeviceInfo>& paired)
{
    if (!database.Init(path.c_str(), password.c_str()))
        return ReadResult::OpenFailed;
    std::vector<DeviceRow> devices;
    Resultset deviceRows;
    if (!database.Query("SELECT * FROM DeviceInfo", deviceRows))
        return ReadResult::QueryFailed;
    for (; !deviceRows.End(); deviceRows.MoveNext()) {
        if (deviceRows.GetInt("IsLocal") == 1)
            continue;  // the older product's own machine
        devices.push_back({deviceRows.GetInt("DeviceID"), deviceRows.GetString("DevIP"),
                           deviceRows.GetString("cUserName"), deviceRows.GetString("cPassword"),
                           deviceRows.GetInt("ServPort"), deviceRows.GetInt("StartCamera")});
    }
    deviceRows.Close();
    std::vector<CameraRow> cameras;
    Resultset cameraRows;
    if (!database.Query("SELECT * FROM NVRCameraInfo", cameraRows))
        return ReadResult::QueryFailed;
    for (; !cameraRows.End(); cameraRows.MoveNext())
        cameras.push_back({cameraRows.GetInt("iDevID"), cameraRows.GetInt("CameraIndex")});
    cameraRows.Close();
    database.Close();
    if (devices.empty() || cameras.empty())
        return ReadResult::Invalid;
    paired = PairRows(devices, cameras);
    return ReadResult::Read;
}

enum class ImportEnd
{
    Taken,      // the recorder took the record: the page's copy is the thread's
    Refused,    // the recorder refused it: the page reads the recorder again
    Cancelled,  // the operator called the wait off; the import ran to its end all the same
    NoRecord,   // the page has no copy of the recorder's record (its last read failed)
};

// Runs the import thread over the page's record copy while the wait dialog is
// up; added receives the channels written, when the recorder took them.
ImportEnd RunImport(const QList<ImportDeviceInfo>& devices, tagNVX_IPPARACFG_V40* record, int login,
                    CorvaGUIToolkit::CChaseDialog& wait, QList<tagAddedChannInfo>& added);

}  // namespace TesselImport
