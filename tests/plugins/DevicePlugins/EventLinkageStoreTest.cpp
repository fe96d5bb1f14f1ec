// The client linkage of the managers' elements, and the event types switched
// on them, kept in the data directory: what each kind of element stored comes
// back to a manager made again on the same file, a record or a switch goes in
// whole or not at all, the file is its owner's alone, and a damaged or
// unusable file is told and never written over.
#include "DevicePlugins/EventLinkageStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "DevicePlugins/FerrantDeviceManager.h"
#include "DevicePlugins/MarbDeviceManager.h"
#include "Rowkeep/SQLite3Conn.h"
#include "TestSite.h"
#include "libFoundry/SetAsideDatabases.h"
#include "logical/Entity/TriggerMultiCameraActionStruct.h"
#include "logical/PublicInterface/IAbstractACSDoor.h"
#include "logical/PublicInterface/IAbstractAlarmInput.h"
#include "logical/PublicInterface/IAbstractAlarmOutput.h"
#include "logical/PublicInterface/IAbstractChannel.h"
#include "logical/PublicInterface/IAbstractFerrantDevice.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "logical/PublicInterface/IAbstractRegion.h"
#include "support/BuildPaths.h"
#include "support/DataDirTest.h"
#include "support/FaultyDisk.h"
#include "support/FileMode.h"
#include "support/HeardWrites.h"
#include "support/LogCapture.h"

namespace event_linkage_store_test {

using corvane::TriggerActionStruct;
using corvane::TriggerMultiCameraActionStruct;
using DevicePlugins::CFerrantDeviceManager;
using DevicePlugins::CMarbDeviceManager;
using DevicePlugins::test::kPanelID;
using DevicePlugins::test::kRecorderGUID;

constexpr auto kEvent = static_cast<corvane::Event::EventType>(11);
constexpr auto kOtherEvent = static_cast<corvane::Event::EventType>(3);

// Every field away from its default.
TriggerActionStruct Action(std::int32_t camera)
{
    TriggerActionStruct action;
    action.AudioWarning = true;
    action.AlarmSoundID = 12;
    action.EmailLinkage = true;
    action.MapAlarm = true;
    action.AlarmAutoPreview = true;
    action.MonitorWarning = true;
    action.LinkCameraID = camera;
    action.EventEnabled = 1;
    return action;
}

TriggerMultiCameraActionStruct MultiAction(std::vector<std::uint32_t> cameras)
{
    TriggerMultiCameraActionStruct action;
    action.AudioWarning = true;
    action.EmailLinkage = true;
    action.MapAlarm = true;
    action.AlarmAutoPreview = true;
    action.MonitorWarning = true;
    action.LinkCameraIDs = std::move(cameras);
    action.AlarmSoundID = 7;
    return action;
}

void ExpectSame(const TriggerActionStruct& a, const TriggerActionStruct& b)
{
    EXPECT_EQ(a.AudioWarning, b.AudioWarning);
    EXPECT_EQ(a.AlarmSoundID, b.AlarmSoundID);
    EXPECT_EQ(a.EmailLinkage, b.EmailLinkage);
    EXPECT_EQ(a.MapAlarm, b.MapAlarm);
    EXPECT_EQ(a.AlarmAutoPreview, b.AlarmAutoPreview);
    EXPECT_EQ(a.MonitorWarning, b.MonitorWarning);
    EXPECT_EQ(a.LinkCameraID, b.LinkCameraID);
    EXPECT_EQ(a.EventEnabled, b.EventEnabled);
}

void ExpectSame(const TriggerMultiCameraActionStruct& a, const TriggerMultiCameraActionStruct& b)
{
    EXPECT_EQ(a.AudioWarning, b.AudioWarning);
    EXPECT_EQ(a.EmailLinkage, b.EmailLinkage);
    EXPECT_EQ(a.MapAlarm, b.MapAlarm);
    EXPECT_EQ(a.AlarmAutoPreview, b.AlarmAutoPreview);
    EXPECT_EQ(a.MonitorWarning, b.MonitorWarning);
    EXPECT_EQ(a.LinkCameraIDs, b.LinkCameraIDs);
    EXPECT_EQ(a.AlarmSoundID, b.AlarmSoundID);
}

// Sets (set) or reads the linkage of an event on the first element of one
// kind, through copies of its own given back after.
template <class Record>
using Access = std::function<bool(CMarbDeviceManager&, corvane::Event::EventType, Record&, bool set)>;

template <class Copy, class Record, class Create, class Destroy>
Access<Record> Through(Create create, Destroy destroy)
{
    return [create, destroy](CMarbDeviceManager& manager, corvane::Event::EventType event, Record& record, bool set) {
        std::vector<Copy*> copies;
        if (!create(manager, copies) || copies.empty())
            return false;
        const bool done = set ? copies.front()->SetEvent(event, record) : copies.front()->GetEvent(record, event);
        for (Copy* copy : copies)
            destroy(manager, copy);
        return done;
    };
}

struct Kind
{
    const char* name;
    Access<TriggerActionStruct> access;
};

// Every kind of the maker's manager that keeps a one-camera linkage.
std::vector<Kind> Kinds()
{
    const std::string guid = kRecorderGUID;
    return {
        {"channel", Through<corvane::IAbstractChannel, TriggerActionStruct>(
                        [guid](auto& m, auto& v) { return m.CreateAbstractChannelCopys(v, guid); },
                        [](auto& m, auto* c) { m.DestroyAbstractChannelCopy(c); })},
        {"alarm input", Through<corvane::IAbstractAlarmInput, TriggerActionStruct>(
                            [guid](auto& m, auto& v) { return m.CreateAbstractAlarmInputCopys(v, guid); },
                            [](auto& m, auto* c) { m.DestroyAbstractAlarmInputCopy(c); })},
        {"alarm output", Through<corvane::IAbstractAlarmOutput, TriggerActionStruct>(
                             [guid](auto& m, auto& v) { return m.CreateAbstractAlarmOutputCopys(v, guid, 0); },
                             [](auto& m, auto* c) { m.DestroyAbstractAlarmOutputCopy(c); })},
        {"door", Through<corvane::IAbstractACSDoor, TriggerActionStruct>(
                     [guid](auto& m, auto& v) { return m.CreateAbstractACSDoorCopys(v, guid, 0); },
                     [](auto& m, auto* c) { m.DestroyAbstractACSDoorCopy(c); })},
        {"device", Through<corvane::IAbstractMarbDevice, TriggerActionStruct>(
                       [guid](auto& m, auto& v) {
                           v.push_back(m.CreateAbstractMarbDeviceCopy(guid));
                           return v.back() != nullptr;
                       },
                       [](auto& m, auto* c) { m.DestroyAbstractMarbDeviceCopy(c); })},
    };
}

const Access<TriggerMultiCameraActionStruct> kZone = Through<corvane::IAbstractRegion, TriggerMultiCameraActionStruct>(
    [](auto& m, auto& v) { return m.CreateAbstractRegionCopys(v, kRecorderGUID); },
    [](auto& m, auto* c) { m.DestroyAbstractRegionCopy(c); });

class EventLinkageStoreTest : public corvane::test::DataDirTest
{
protected:
    void SetUp() override
    {
        DataDirTest::SetUp();
        DevicePlugins::test::BuildTestSite(m_site);
        Foundry::CSetAsideDatabases::Take();
    }
    void TearDown() override
    {
        m_manager.reset();
        Foundry::CSetAsideDatabases::Take();
        DataDirTest::TearDown();
    }

    std::string Path() const { return DataPath(QStringLiteral("EventLinkage")); }

    // A manager as the plug-in makes it at each start, the one before gone.
    bool Start()
    {
        m_manager.reset();
        m_manager.emplace(m_site);
        return m_manager->KeepLinkageIn(Path());
    }

    bool Set(const Kind& kind, TriggerActionStruct action, corvane::Event::EventType event = kEvent)
    {
        return kind.access(*m_manager, event, action, true);
    }
    // What a read of an event nothing answers for leaves: a camera no test uses.
    TriggerActionStruct Read(const Kind& kind, bool& found, corvane::Event::EventType event = kEvent)
    {
        TriggerActionStruct read;
        read.LinkCameraID = 99;
        found = kind.access(*m_manager, event, read, false);
        return read;
    }
    TriggerActionStruct Read(const Kind& kind)
    {
        bool found = false;
        const TriggerActionStruct read = Read(kind, found);
        EXPECT_TRUE(found) << kind.name;
        return read;
    }
    bool SetZone(TriggerMultiCameraActionStruct action) { return kZone(*m_manager, kEvent, action, true); }
    TriggerMultiCameraActionStruct ReadZone()
    {
        TriggerMultiCameraActionStruct read;
        EXPECT_TRUE(kZone(*m_manager, kEvent, read, false));
        return read;
    }

    // The damaged files kept beside the store.
    QStringList KeptAside() const
    {
        return QDir(DataDir()).entryList({QStringLiteral("EventLinkage.damaged*")}, QDir::Files);
    }

    simsite::CSite m_site;
    std::optional<CMarbDeviceManager> m_manager;
};

TEST_F(EventLinkageStoreTest, WhatEveryKindOfElementStoredComesBackAtTheNextStart)
{
    ASSERT_TRUE(Start());
    std::int32_t camera = 40;
    for (const Kind& kind : Kinds())
        EXPECT_TRUE(Set(kind, Action(++camera))) << kind.name;
    ASSERT_TRUE(SetZone(MultiAction({5, 3, 4294967294u})));

    ASSERT_TRUE(Start());
    camera = 40;
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        ExpectSame(Read(kind), Action(++camera));
        bool found = true;
        EXPECT_EQ(Read(kind, found, kOtherEvent).LinkCameraID, 99);
        EXPECT_FALSE(found) << "another event stored nothing";
    }
    ExpectSame(ReadZone(), MultiAction({5, 3, 4294967294u}));
}

TEST_F(EventLinkageStoreTest, ALaterSaveReplacesTheRecordAndAnotherManagersElementsKeepTheirOwn)
{
    ASSERT_TRUE(Start());
    const Kind channel = Kinds().front();
    ASSERT_TRUE(Set(channel, Action(5)));
    const TriggerActionStruct none;
    ASSERT_TRUE(Set(channel, none));
    ASSERT_TRUE(SetZone(MultiAction({1, 2, 3})));
    ASSERT_TRUE(SetZone(MultiAction({8})));
    {
        CFerrantDeviceManager panels(m_site);
        ASSERT_TRUE(panels.KeepLinkageIn(Path()));
        corvane::IAbstractFerrantDevice* panel = panels.FindDeviceByDeviceID(kPanelID);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->SetEvent(kEvent, Action(9)));
    }

    ASSERT_TRUE(Start());
    ExpectSame(Read(channel), none);
    ExpectSame(ReadZone(), MultiAction({8}));
    CFerrantDeviceManager panels(m_site);
    ASSERT_TRUE(panels.KeepLinkageIn(Path()));
    TriggerActionStruct read;
    ASSERT_TRUE(panels.FindDeviceByDeviceID(kPanelID)->GetEvent(read, kEvent));
    ExpectSame(read, Action(9));
}

TEST_F(EventLinkageStoreTest, TheSiteFilesDeclarationAnswersWhereNothingWasStored)
{
    const simsite::LinkageInfo declared{static_cast<int>(kEvent), true, 3, true, false, true, false, 21};
    ASSERT_TRUE(m_site.ChangeDevice([](const simsite::DeviceInfo& d) { return d.guid == kRecorderGUID; },
                                    [&](simsite::DeviceInfo& d) { d.channels[0].linkage = {declared}; }));
    ASSERT_TRUE(Start());
    const Kind channel = Kinds().front();
    TriggerActionStruct read = Read(channel);
    EXPECT_EQ(read.LinkCameraID, 21);
    EXPECT_TRUE(read.EmailLinkage);

    ASSERT_TRUE(Set(channel, Action(-1)));
    ASSERT_TRUE(Start());
    ExpectSame(Read(channel), Action(-1));
}

// A write the file refuses half-way (here a trigger refuses one camera row,
// after the record's first row went in) is rolled back whole.
TEST_F(EventLinkageStoreTest, ARecordGoesInWholeOrNotAtAll)
{
    ASSERT_TRUE(Start());
    ASSERT_TRUE(SetZone(MultiAction({1, 2})));
    {
        Rowkeep::CSQLite3Conn conn;
        conn.Open(Path(), false, std::string());
        conn.Execute(
            "CREATE TRIGGER Refuse BEFORE INSERT ON MultiCameraLinkageCamera WHEN NEW.CameraID = 666"
            " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }
    TriggerMultiCameraActionStruct refused = MultiAction({3, 666});
    refused.EmailLinkage = false;
    const corvane::test::LogCapture log;
    EXPECT_FALSE(SetZone(refused));
    EXPECT_TRUE(log.Contains("what was stored before stays")) << log.Text();
    ExpectSame(ReadZone(), MultiAction({1, 2}));

    ASSERT_TRUE(Start());
    ExpectSame(ReadZone(), MultiAction({1, 2}));
}

TEST_F(EventLinkageStoreTest, TheFileIsItsOwnersAlone)
{
    const mode_t previous = ::umask(022);
    ASSERT_TRUE(Start());
    EXPECT_EQ(corvane::test::FileMode(QString::fromStdString(Path())), corvane::test::kOwnerReadWrite)
        << "made private";
    m_manager.reset();
    ASSERT_TRUE(QFile::setPermissions(QString::fromStdString(Path()), corvane::test::kOwnerReadWrite |
                                                                          QFileDevice::ReadGroup |
                                                                          QFileDevice::ReadOther));
    const corvane::test::LogCapture log;
    ASSERT_TRUE(Start());
    ::umask(previous);
    EXPECT_EQ(corvane::test::FileMode(QString::fromStdString(Path())), corvane::test::kOwnerReadWrite)
        << "an earlier run's file closed to others";
    EXPECT_TRUE(log.Contains("now private to its owner")) << log.Text();
}

struct Damage
{
    const char* what;
    // Damages the file at the path, which holds the store's tables.
    void (*spoil)(const std::string& path);
};

void Overwrite(const std::string& path, qint64 at, const QByteArray& bytes)
{
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(at));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

TEST_F(EventLinkageStoreTest, ADamagedFileIsKeptAsideToldAndReplaced)
{
    const Damage damages[] = {
        {"not a database", [](const std::string& path) { Overwrite(path, 0, QByteArray(4096, 'x')); }},
        // The tables' pages scrambled behind a sound header.
        {"damaged inside", [](const std::string& path) { Overwrite(path, 4096, QByteArray(8192, '\xA5')); }},
        // Only the whole check sees it: the quick one passes.
        {"an index that lost two rows",
         [](const std::string& path) {
             QFile::remove(QString::fromStdString(path));
             ASSERT_TRUE(QFile::copy(corvane::test::SourcePath(QStringLiteral(
                                         "fuzz/reproducers/EventLinkageStoreFuzz/eventlinkage-index-damage.db")),
                                     QString::fromStdString(path)));
         }},
        // An older or a foreign file: sound, but its tables are not the store's.
        {"a table of another layout",
         [](const std::string& path) {
             Rowkeep::CSQLite3Conn conn;
             conn.Open(path, false, std::string());
             conn.ExecuteScript("DROP TABLE ActionLinkage; CREATE TABLE ActionLinkage(PluginID TEXT, Name TEXT);");
         }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        for (const QString& kept : KeptAside())
            QFile::remove(DataDir() + kept);
        QFile::remove(QString::fromStdString(Path()));
        ASSERT_TRUE(Start());
        ASSERT_TRUE(SetZone(MultiAction({1, 2})));
        m_manager.reset();
        damage.spoil(Path());
        QFile file(QString::fromStdString(Path()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray spoiled = file.readAll();
        file.close();

        const corvane::test::LogCapture log;
        ASSERT_TRUE(Start());
        EXPECT_TRUE(log.Contains("is damaged; it was moved to")) << log.Text();
        const QStringList kept = KeptAside();
        ASSERT_EQ(kept.size(), 1);
        QFile keptFile(DataDir() + kept.front());
        ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
        EXPECT_EQ(keptFile.readAll(), spoiled) << "kept as it was";
        const std::vector<Foundry::SetAsideDatabase> told = Foundry::CSetAsideDatabases::Take();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].Name, "EventLinkage");
        EXPECT_EQ(QString::fromStdString(told[0].KeptAs), DataDir() + kept.front());

        ASSERT_TRUE(SetZone(MultiAction({4})));
        ASSERT_TRUE(Start());
        ExpectSame(ReadZone(), MultiAction({4}));
        EXPECT_EQ(corvane::test::FileMode(QString::fromStdString(Path())), corvane::test::kOwnerReadWrite);
    }
}

// Damage a write finds after the open (the pages behind the header
// scrambled while the store is open) has the file kept aside, told and
// replaced; what the manager holds goes into the new file.
TEST_F(EventLinkageStoreTest, DamageALaterWriteFindsIsKeptAsideAndWhatIsHeldIsKeptAgain)
{
    ASSERT_TRUE(Start());
    const Kind channel = Kinds().front();
    ASSERT_TRUE(Set(channel, Action(5)));
    ASSERT_TRUE(SetZone(MultiAction({1, 2})));
    const qint64 size = QFileInfo(QString::fromStdString(Path())).size();
    ASSERT_GT(size, 4096);
    Overwrite(Path(), 4096, QByteArray(int(size - 4096), '\xA5'));
    // Another change counter: the store reads the pages anew.
    Overwrite(Path(), 24, QByteArray("\x7f\x7f\x7f\x7f", 4));

    const corvane::test::LogCapture log;
    EXPECT_FALSE(SetZone(MultiAction({3})));
    EXPECT_TRUE(log.Contains("is damaged; it was moved to")) << log.Text();
    ASSERT_EQ(KeptAside().size(), 1);
    ASSERT_EQ(Foundry::CSetAsideDatabases::Take().size(), 1u);

    ASSERT_TRUE(Start());
    ExpectSame(Read(channel), Action(5));
    ExpectSame(ReadZone(), MultiAction({1, 2}));
    EXPECT_TRUE(SetZone(MultiAction({3})));
}

// A store that cannot be kept (a folder at its path, a file the system gives
// for reading only, a new file a full disk cannot take) answers false for every save, is told at the start, is
// left as it is, and is used once it can be, from the next save on, without
// a restart.
TEST_F(EventLinkageStoreTest, ASaveThatCannotBeKeptAnswersFalseIsToldAndTheFileIsUsedOnceItCan)
{
    using corvane::test::FaultyDisk;
    FaultyDisk disk;
    const QString path = QString::fromStdString(Path());
    struct Blocked
    {
        const char* what;
        std::function<void()> block;
        std::function<void()> unblock;
        bool read;      // what was kept before is still read
        bool setAside;  // the file was damaged, and kept aside
    };
    const Blocked cases[] = {
        {"a folder at the path", [&] { QFile::remove(path), QDir().mkpath(path); }, [&] { QDir().rmdir(path); }, false,
         false},
        {"a file given for reading only", [&] { disk.Set(FaultyDisk::Fault::ReadOnly); },
         [&] { disk.Set(FaultyDisk::Fault::None); }, true, false},
        {"a damaged file kept aside on a full disk, whose new file cannot take the tables",
         [&] {
             Overwrite(Path(), 0, QByteArray(4096, 'x'));
             disk.Set(FaultyDisk::Fault::Full);
         },
         [&] { disk.Set(FaultyDisk::Fault::None); }, false, true},
    };
    for (const Blocked& blocked : cases) {
        SCOPED_TRACE(blocked.what);
        for (const QString& kept : KeptAside())
            QFile::remove(DataDir() + kept);
        QFile::remove(path);
        ASSERT_TRUE(Start());
        ASSERT_TRUE(SetZone(MultiAction({1, 2})));
        m_manager.reset();
        blocked.block();

        const corvane::test::HeardWrites heard({Foundry::CDataFolderWrites::Writer::EventLinkage});
        EXPECT_FALSE(Start());
        ASSERT_EQ(heard.Lines().size(), 1u);
        EXPECT_EQ(heard.Lines()[0].rfind("stopped: " + Path(), 0), 0u) << heard.Lines()[0];
        EXPECT_FALSE(SetZone(MultiAction({3}))) << "not kept";
        if (blocked.read)
            ExpectSame(ReadZone(), MultiAction({1, 2}));
        EXPECT_EQ(KeptAside().size(), blocked.setAside ? 1 : 0);
        EXPECT_EQ(Foundry::CSetAsideDatabases::Take().size(), blocked.setAside ? 1u : 0u);

        blocked.unblock();
        EXPECT_TRUE(SetZone(MultiAction({4}))) << "used again at the next save";
        EXPECT_EQ(heard.Lines().back(), "goes on");
        ExpectSame(ReadZone(), MultiAction({4}));
        ASSERT_TRUE(Start());
        ExpectSame(ReadZone(), MultiAction({4}));
    }
}

// A link, a FIFO or a folder at the path is never opened as the store, and
// what a link points to is left as it is.
TEST_F(EventLinkageStoreTest, APathThatIsNoRegularFileIsNotOpenedNorTouched)
{
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString target = outside.filePath(QStringLiteral("EventLinkage"));
    {
        CMarbDeviceManager elsewhere(m_site);
        ASSERT_TRUE(elsewhere.KeepLinkageIn(target.toStdString()));
    }
    ASSERT_TRUE(QFile::setPermissions(target, corvane::test::kOwnerReadWrite | QFileDevice::ReadGroup));
    const QString path = QString::fromStdString(Path());
    struct Placed
    {
        const char* what;
        std::function<bool()> place;
    };
    const Placed placed[] = {
        {"a link to a store outside", [&] { return QFile::link(target, path); }},
        {"a dangling link", [&] { return QFile::link(outside.filePath(QStringLiteral("none")), path); }},
        {"a FIFO", [&] { return ::mkfifo(Path().c_str(), 0600) == 0; }},
    };
    for (const Placed& place : placed) {
        SCOPED_TRACE(place.what);
        QFile::remove(path);
        ASSERT_TRUE(place.place());
        const corvane::test::LogCapture log;
        EXPECT_FALSE(Start());
        EXPECT_FALSE(SetZone(MultiAction({6})));
        EXPECT_TRUE(log.Contains("is a link; it is not followed") || log.Contains("is not a regular file"))
            << log.Text();
        EXPECT_TRUE(QFileInfo(path).isSymLink() || !QFileInfo(path).isFile()) << "left where it was";
        EXPECT_EQ(corvane::test::FileMode(target), corvane::test::kOwnerReadWrite | QFileDevice::ReadGroup)
            << "the target's mode left";
        EXPECT_FALSE(QFileInfo::exists(outside.filePath(QStringLiteral("none"))));
        m_manager.reset();
    }
    CMarbDeviceManager elsewhere(m_site);
    ASSERT_TRUE(elsewhere.KeepLinkageIn(target.toStdString()));
    TriggerMultiCameraActionStruct read;
    EXPECT_FALSE(kZone(elsewhere, kEvent, read, false)) << "nothing was stored through the link";
}

// Stored values as a file from elsewhere may hold them (an archive brings
// it unchanged): each record with a value out of its field's range, of
// another type, or with a list or a text past its bound is refused, logged,
// and never read as another camera or event; the sound ones still load.
TEST_F(EventLinkageStoreTest, AStoredValueOutOfItsRangeOrPastItsBoundIsRefusedWithItsRecord)
{
    using Store = DevicePlugins::CEventLinkageStore;
    Store store(Path(), "MarbDevicePlugin");
    ASSERT_TRUE(store.Open());
    ASSERT_TRUE(store.Save("sound", 1, Action(7)));
    ASSERT_TRUE(store.Save("zone", 1, MultiAction({5, 6})));
    ASSERT_TRUE(store.SaveSwitches("door", {1502}, false));
    const std::string longGUID(Store::kMostGUIDBytes + 1, 'g');
    {
        Rowkeep::CSQLite3Conn conn;
        conn.Open(Path(), false, std::string());
        const char* const rows[] = {
            "'camera past 32 bits', 2, 1, 12, 1, 1, 1, 1, 4294967303, 1",
            "'camera past 33 bits', 2, 1, 12, 1, 1, 1, 1, 8589934595, 1",
            "'camera below 32 bits', 2, 1, 12, 1, 1, 1, 1, -2147483649, 1",
            "'event type past 32 bits', 4294967297, 1, 12, 1, 1, 1, 1, 7, 1",
            "'camera as a text', 2, 1, 12, 1, 1, 1, 1, 'seven', 1",
            "'camera as a real', 2, 1, 12, 1, 1, 1, 1, 7.5, 1",
            "'enabled past 8 bits', 2, 1, 12, 1, 1, 1, 1, 7, 257",
            "'flag of 2', 2, 2, 12, 1, 1, 1, 1, 7, 1",
            "'sound past 32 bits', 2, 1, 4294967308, 1, 1, 1, 1, 7, 1",
        };
        for (const char* values : rows)
            conn.Execute(std::string("INSERT INTO ActionLinkage VALUES('MarbDevicePlugin', ") + values + ")");
        conn.Execute("INSERT INTO ActionLinkage VALUES('MarbDevicePlugin', ?, 2, 1, 12, 1, 1, 1, 1, 7, 1)", {longGUID});
        // A zone with one camera past 32 bits, and one with too many cameras.
        conn.Execute(
            "INSERT INTO MultiCameraLinkage SELECT PluginID, 'wide camera', 1, 1, 1, 1, 1, 1, 7 FROM "
            "MultiCameraLinkage WHERE ElementGUID = 'zone'");
        conn.Execute("INSERT INTO MultiCameraLinkageCamera VALUES('MarbDevicePlugin', 'wide camera', 1, 0, 5)");
        conn.Execute(
            "INSERT INTO MultiCameraLinkageCamera VALUES('MarbDevicePlugin', 'wide camera', 1, 1, 4294967296)");
        conn.Execute(
            "INSERT INTO MultiCameraLinkage SELECT PluginID, 'many cameras', 1, 1, 1, 1, 1, 1, 7 FROM "
            "MultiCameraLinkage WHERE ElementGUID = 'zone'");
        conn.Execute(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) INSERT INTO "
            "MultiCameraLinkageCamera SELECT 'MarbDevicePlugin', 'many cameras', 1, i, i FROM n",
            {static_cast<long long>(Store::kMostCameras)});
        conn.Execute("INSERT INTO EventTypeSwitch VALUES('MarbDevicePlugin', 'door', 1503, 257)");
    }

    Store again(Path(), "MarbDevicePlugin");
    ASSERT_TRUE(again.Open());
    const corvane::test::LogCapture log;
    Store::Records<TriggerActionStruct> actions;
    ASSERT_TRUE(again.Load(actions));
    ASSERT_EQ(actions.size(), 1u) << "only the sound record";
    ExpectSame(actions.at({"sound", 1}), Action(7));
    Store::Records<TriggerMultiCameraActionStruct> zones;
    ASSERT_TRUE(again.Load(zones));
    ASSERT_EQ(zones.size(), 1u);
    ExpectSame(zones.at({"zone", 1}), MultiAction({5, 6}));
    Store::Records<bool> switches;
    ASSERT_TRUE(again.Load(switches));
    EXPECT_EQ(switches, (Store::Records<bool>{{{"door", 1502}, false}}));
    EXPECT_TRUE(log.Contains("camera past 33 bits, event type 2) holds a value out of its range")) << log.Text();
    EXPECT_TRUE(log.Contains("many cameras")) << log.Text();

    // What a load would refuse is not stored either.
    std::vector<std::uint32_t> tooMany(Store::kMostCameras + 1, 3);
    EXPECT_FALSE(again.Save("zone", 1, MultiAction(tooMany)));
    EXPECT_FALSE(again.Save(longGUID, 1, Action(7)));
    EXPECT_FALSE(again.SaveSwitches(longGUID, {1502}, true));
    ASSERT_TRUE(again.Load(zones));
    ExpectSame(zones.at({"zone", 1}), MultiAction({5, 6}));
}

// Switches or asks an event type of the first object of one access-control
// kind, through copies of its own given back after.
struct Switchable
{
    const char* name;
    std::function<bool(CMarbDeviceManager&, const std::vector<std::int32_t>& types, bool enabled)> set;
    std::function<bool(CMarbDeviceManager&, std::int32_t type)> isEnabled;
};

template <class Copy, class Create, class Destroy>
Switchable SwitchesOf(const char* name, Create create, Destroy destroy)
{
    const auto withCopy = [create, destroy](CMarbDeviceManager& manager, const std::function<bool(Copy&)>& use) {
        std::vector<Copy*> copies;
        if (!create(manager, copies) || copies.empty() || copies.front() == nullptr)
            return false;
        const bool done = use(*copies.front());
        for (Copy* copy : copies)
            destroy(manager, copy);
        return done;
    };
    return {name,
            [withCopy](CMarbDeviceManager& m, const std::vector<std::int32_t>& types, bool enabled) {
                return withCopy(m, [&](Copy& copy) { return copy.SetEventTypesEnabled(types, enabled); });
            },
            [withCopy](CMarbDeviceManager& m, std::int32_t type) {
                return withCopy(m, [type](Copy& copy) { return copy.IsEventTypeEnabled(type); });
            }};
}

std::vector<Switchable> Switchables()
{
    const std::string guid = kRecorderGUID;
    return {
        SwitchesOf<corvane::IAbstractMarbDevice>(
            "device",
            [guid](auto& m, auto& v) {
                v.push_back(m.CreateAbstractMarbDeviceCopy(guid));
                return true;
            },
            [](auto& m, auto* c) { m.DestroyAbstractMarbDeviceCopy(c); }),
        SwitchesOf<corvane::IAbstractACSDoor>(
            "door", [guid](auto& m, auto& v) { return m.CreateAbstractACSDoorCopys(v, guid, 0); },
            [](auto& m, auto* c) { m.DestroyAbstractACSDoorCopy(c); }),
        SwitchesOf<corvane::IAbstractAlarmInput>(
            "alarm input", [guid](auto& m, auto& v) { return m.CreateAbstractAlarmInputCopys(v, guid); },
            [](auto& m, auto* c) { m.DestroyAbstractAlarmInputCopy(c); }),
        SwitchesOf<corvane::IAbstractRegion>(
            "zone", [guid](auto& m, auto& v) { return m.CreateAbstractRegionCopys(v, guid); },
            [](auto& m, auto* c) { m.DestroyAbstractRegionCopy(c); }),
    };
}

TEST_F(EventLinkageStoreTest, EventTypesSwitchedOnEveryKindOfObjectComeBackAtTheNextStart)
{
    ASSERT_TRUE(Start());
    for (const Switchable& object : Switchables()) {
        EXPECT_TRUE(object.set(*m_manager, {1502, 2611}, false)) << object.name;
        EXPECT_TRUE(object.set(*m_manager, {1503}, false)) << object.name;
        EXPECT_TRUE(object.set(*m_manager, {1503}, true)) << object.name;
    }

    ASSERT_TRUE(Start());
    for (const Switchable& object : Switchables()) {
        SCOPED_TRACE(object.name);
        EXPECT_FALSE(object.isEnabled(*m_manager, 1502));
        EXPECT_FALSE(object.isEnabled(*m_manager, 2611));
        EXPECT_TRUE(object.isEnabled(*m_manager, 1503)) << "switched on again";
        EXPECT_TRUE(object.isEnabled(*m_manager, 1504)) << "never switched";
    }
}

// A switch the device refuses, or one the file refuses half-way (a trigger
// refuses its second type after the first went in), stores nothing.
TEST_F(EventLinkageStoreTest, ASwitchThatFailsStoresNothingAndTheEarlierOneStays)
{
    ASSERT_TRUE(Start());
    const Switchable door = Switchables()[1];
    ASSERT_TRUE(door.set(*m_manager, {1502}, false));

    m_site.ScriptOutcome("MarbDevicePlugin.SetEventTypesEnabled", simsite::Outcome::Failure(17));
    EXPECT_FALSE(door.set(*m_manager, {1502}, true)) << "refused by the device";
    m_site.ScriptOutcome("MarbDevicePlugin.SetEventTypesEnabled", simsite::Outcome());
    {
        Rowkeep::CSQLite3Conn conn;
        conn.Open(Path(), false, std::string());
        conn.Execute(
            "CREATE TRIGGER Refuse BEFORE INSERT ON EventTypeSwitch WHEN NEW.EventType = 2611"
            " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }
    const corvane::test::LogCapture log;
    EXPECT_FALSE(door.set(*m_manager, {1502, 2611}, true)) << "refused by the file";
    EXPECT_TRUE(log.Contains("what was stored before stays")) << log.Text();
    EXPECT_FALSE(door.isEnabled(*m_manager, 1502)) << "nothing changed in memory";

    ASSERT_TRUE(Start());
    EXPECT_FALSE(door.isEnabled(*m_manager, 1502)) << "the earlier switch kept whole";
    EXPECT_TRUE(door.isEnabled(*m_manager, 2611));
}

}  // namespace event_linkage_store_test
