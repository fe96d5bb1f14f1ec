// The device plug-ins' event linkage file ("EventLinkage" in the data
// directory), as a start finds it or an imported archive brings it: the
// input is the file. The store opens it, reads what it holds, and saves a
// record of each kind over it; each save that answered true reads back the
// same from a store opened again on the file, as at the next start. A file
// with triggers of its own is only read: they may change what is saved.

#include <sqlite3.h>

#include <QFile>

#include <cstdint>
#include <string>
#include <vector>

#include "DevicePlugins/EventLinkageStore.h"
#include "FuzzSupport.h"
#include "logical/Entity/TriggerMultiCameraActionStruct.h"
#include "logical/PublicInterface/TriggerActionStruct.h"

namespace {

using DevicePlugins::CEventLinkageStore;

const char kPluginID[] = "MarbDevicePlugin";

bool HasTriggers(const QString& path)
{
    sqlite3* db = nullptr;
    bool found = false;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'trigger'", -1, &statement, nullptr) ==
            SQLITE_OK)
            found = sqlite3_step(statement) == SQLITE_ROW;
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return found;
}

corvane::TriggerActionStruct Action()
{
    corvane::TriggerActionStruct action;
    action.AudioWarning = true;
    action.AlarmSoundID = 5;
    action.MonitorWarning = true;
    action.LinkCameraID = 2147483647;
    action.EventEnabled = 255;
    return action;
}

corvane::TriggerMultiCameraActionStruct Region()
{
    corvane::TriggerMultiCameraActionStruct region;
    region.EmailLinkage = true;
    region.LinkCameraIDs = {4294967295u, 1, 7};
    region.AlarmSoundID = -3;
    return region;
}

bool Same(const corvane::TriggerActionStruct& a, const corvane::TriggerActionStruct& b)
{
    return a.AudioWarning == b.AudioWarning && a.AlarmSoundID == b.AlarmSoundID && a.EmailLinkage == b.EmailLinkage &&
           a.MapAlarm == b.MapAlarm && a.AlarmAutoPreview == b.AlarmAutoPreview &&
           a.MonitorWarning == b.MonitorWarning && a.LinkCameraID == b.LinkCameraID && a.EventEnabled == b.EventEnabled;
}

bool Same(const corvane::TriggerMultiCameraActionStruct& a, const corvane::TriggerMultiCameraActionStruct& b)
{
    return a.AudioWarning == b.AudioWarning && a.EmailLinkage == b.EmailLinkage && a.MapAlarm == b.MapAlarm &&
           a.AlarmAutoPreview == b.AlarmAutoPreview && a.MonitorWarning == b.MonitorWarning &&
           a.LinkCameraIDs == b.LinkCameraIDs && a.AlarmSoundID == b.AlarmSoundID;
}

bool Same(bool a, bool b)
{
    return a == b;
}

// The saved record, under its key, in what a store opened again reads.
template <class Record>
void CheckKept(CEventLinkageStore& store, const CEventLinkageStore::Key& key, const Record& saved, const char* what)
{
    CEventLinkageStore::Records<Record> records;
    if (!store.Load(records))
        corvane_fuzz::Fail(QStringLiteral("the %1 saved cannot be read back").arg(QLatin1String(what)));
    const auto found = records.find(key);
    if (found == records.end() || !Same(found->second, saved))
        corvane_fuzz::Fail(QStringLiteral("the %1 saved is not read back as saved").arg(QLatin1String(what)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = corvane_fuzz::PutInput(QStringLiteral("EventLinkage"), data, size);
    const bool saving = !HasTriggers(path);
    CEventLinkageStore store(path.toStdString(), kPluginID);
    store.Open();
    CEventLinkageStore::Records<corvane::TriggerActionStruct> actions;
    CEventLinkageStore::Records<corvane::TriggerMultiCameraActionStruct> regions;
    CEventLinkageStore::Records<bool> switches;
    store.Load(actions);
    store.Load(regions);
    store.Load(switches);
    if (!saving)
        return 0;
    // The keys of the seed's records, so that saves replace stored ones.
    const CEventLinkageStore::Key actionKey{"guid-a", 1};
    const CEventLinkageStore::Key regionKey{"guid-r", 3};
    const CEventLinkageStore::Key switchKey{"guid-s", 9};
    const bool actionSaved = store.Save(actionKey.first, actionKey.second, Action());
    const bool regionSaved = store.Save(regionKey.first, regionKey.second, Region());
    const bool switchSaved = store.SaveSwitches(switchKey.first, {switchKey.second}, true);

    CEventLinkageStore again(path.toStdString(), kPluginID);
    if ((actionSaved || regionSaved || switchSaved) && !again.Open())
        corvane_fuzz::Fail(QStringLiteral("the file saved to cannot be opened again"));
    if (actionSaved)
        CheckKept(again, actionKey, Action(), "linkage");
    if (regionSaved)
        CheckKept(again, regionKey, Region(), "region linkage");
    if (switchSaved)
        CheckKept(again, switchKey, true, "event type switch");
    return 0;
}
