// Saving capture pictures: where they go and under which name, what is
// written, and every way a picture is not saved, counted.
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetSavePicMgr.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTemporaryDir>

#include "support/FileSizeLimit.h"
#include "support/ThreadGate.h"

namespace mix_target_saver_test {

using corvane::test::CThreadGate;

using Corvane::MixTargetSavePicMgr;
using Corvane::MixTargetSavePicParam;
using Outcome = MixTargetSavePicMgr::Outcome;

constexpr std::int64_t kEnough = std::int64_t(100) << 30;

QByteArray Png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

MixTargetSavePicParam Request(const QString& camera, const QString& name, const QByteArray& bytes,
                              std::array<float, 4> cut = {0, 0, 0, 0})
{
    MixTargetSavePicParam param;
    param.strFolderName = camera;
    param.strFileName = name;
    param.pPicBuf = reinterpret_cast<const unsigned char*>(bytes.constData());
    param.dwPicLen = std::uint32_t(bytes.size());
    param.fX = cut[0];
    param.fY = cut[1];
    param.fWidth = cut[2];
    param.fHeight = cut[3];
    return param;
}

class MixTargetSavePicMgrTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        m_saver = std::make_unique<MixTargetSavePicMgr>();
        m_saver->SetPicPath(Root());
        m_saver->SetSavePic(true);
        m_saver->SetFreeSpaceProbe([this](const QString& folder) {
            {
                std::lock_guard<std::mutex> lock(m_probeMutex);
                m_probed.append(folder);
            }
            if (m_bHold)
                m_gate.Pass();
            return m_freeBytes;
        });
    }
    void TearDown() override
    {
        m_gate.Open();
        m_saver.reset();
    }

    QString Root() const { return m_root.path(); }
    QStringList Files(const QString& camera) const
    {
        return QDir(Root() + "/" + camera).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }
    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Everything but what is named stays at zero.
    void ExpectOnly(Outcome outcome, std::uint64_t count, const char* what)
    {
        for (int o = 0; o < int(Outcome::Count_); ++o)
            EXPECT_EQ(m_saver->GetCount(Outcome(o)), Outcome(o) == outcome ? count : 0u) << what << " outcome " << o;
    }
    // The worker waits in each free-space question until m_gate opens.
    void HoldWorker() { m_bHold = true; }

    QTemporaryDir m_root;
    std::unique_ptr<MixTargetSavePicMgr> m_saver;
    std::optional<std::int64_t> m_freeBytes = kEnough;
    std::mutex m_probeMutex;
    QStringList m_probed;
    CThreadGate m_gate;
    bool m_bHold = false;  // set before the worker first asks
};

struct ContentCase
{
    const char* what;
    QByteArray bytes;
    std::array<float, 4> cut;
    Outcome outcome;
    QSize written;  // of the decoded file; invalid: the bytes unchanged
};

TEST_F(MixTargetSavePicMgrTest, WhatIsWrittenFollowsTheCut)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const ContentCase cases[] = {
        {"no cut: the bytes unchanged, even when no picture", "not a picture", {0, 0, 0, 0}, Outcome::Written, QSize()},
        {"the whole picture is re-encoded", Png(80, 40), {0, 0, 1, 1}, Outcome::Written, QSize(80, 40)},
        {"the left half", Png(80, 40), {0, 0, 0.5f, 1}, Outcome::Written, QSize(40, 40)},
        {"a cut running off the picture is clipped", Png(80, 40), {0.75f, 0.5f, 1, 1}, Outcome::Written, QSize(20, 20)},
        {"fractions outside 0..1 are held to it", Png(80, 40), {-3, nan, 0.5f, 1e30f}, Outcome::Written, QSize(40, 40)},
        {"nothing left of the cut: the whole picture", Png(80, 40), {2, 2, 1, 1}, Outcome::Written, QSize(80, 40)},
        {"a cut of bytes that do not decode", "not a picture", {0, 0, 1, 1}, Outcome::DecodeFailed, QSize()},
    };
    int n = 0;
    for (const ContentCase& c : cases) {
        SCOPED_TRACE(c.what);
        m_saver = std::make_unique<MixTargetSavePicMgr>();
        m_saver->SetPicPath(Root());
        m_saver->SetSavePic(true);
        m_saver->SetFreeSpaceProbe([](const QString&) { return kEnough; });
        const QString name = QStringLiteral("Face_Sub_%1").arg(++n);
        m_saver->AddItem(Request("Gate", name, c.bytes, c.cut));
        m_saver->Flush();
        ExpectOnly(c.outcome, 1, c.what);
        const QString path = Root() + "/Gate/" + name + ".jpg";
        if (c.outcome != Outcome::Written) {
            EXPECT_FALSE(QFile::exists(path));
            continue;
        }
        const QByteArray written = Read(path);
        if (!c.written.isValid()) {
            EXPECT_EQ(written, c.bytes);
            continue;
        }
        QImage decoded;
        ASSERT_TRUE(decoded.loadFromData(written, "JPEG"));
        EXPECT_EQ(decoded.size(), c.written);
    }
}

TEST_F(MixTargetSavePicMgrTest, NamesStayOneComponentEachInsideTheRoot)
{
    struct Case
    {
        QString camera;
        QString name;
        QString path;  // under the root
    };
    const Case cases[] = {
        {"Gate 1", "Human_Sub_20260101120000_001", "Gate 1/Human_Sub_20260101120000_001.jpg"},
        {"a/b", "x", "a_b/x.jpg"},
        {"..", "y", "_/y.jpg"},
        {".", "z", "_/z.jpg"},
        {"Hall", "../../w", "Hall/.._.._w.jpg"},
        {QString("nul") + QChar(0) + "cam", "v", "nul_cam/v.jpg"},
    };
    const QByteArray bytes("picture");
    for (const Case& c : cases)
        m_saver->AddItem(Request(c.camera, c.name, bytes));
    m_saver->Flush();
    for (const Case& c : cases)
        EXPECT_EQ(Read(Root() + "/" + c.path), bytes) << qPrintable(c.path);
    ExpectOnly(Outcome::Written, std::size(cases), "all inside");
    EXPECT_TRUE(QDir(Root()).entryList({"w*"}, QDir::Files).isEmpty());
    EXPECT_FALSE(QFile::exists(QDir::cleanPath(Root() + "/../w.jpg")));
}

TEST_F(MixTargetSavePicMgrTest, ExistingFilesGetANumberedNeighbourAndAreNeverWrittenOver)
{
    ASSERT_TRUE(QDir().mkpath(Root() + "/Gate"));
    for (const char* name : {"P.jpg", "P1.jpg"}) {
        QFile file(Root() + "/Gate/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(name);
    }
    m_saver->AddItem(Request("Gate", "P", "first"));
    m_saver->AddItem(Request("Gate", "P", "second"));
    m_saver->Flush();
    EXPECT_EQ(Read(Root() + "/Gate/P.jpg"), "P.jpg");
    EXPECT_EQ(Read(Root() + "/Gate/P1.jpg"), "P1.jpg");
    EXPECT_EQ(Read(Root() + "/Gate/P2.jpg"), "first");
    EXPECT_EQ(Read(Root() + "/Gate/P3.jpg"), "second");
    ExpectOnly(Outcome::Written, 2, "two new files");
}

TEST_F(MixTargetSavePicMgrTest, ADirectoryOfThePictureNameIsNotWrittenInto)
{
    ASSERT_TRUE(QDir().mkpath(Root() + "/Gate/P.jpg"));
    m_saver->AddItem(Request("Gate", "P", "bytes"));
    m_saver->Flush();
    ExpectOnly(Outcome::OpenFailed, 1, "a directory in the way");
    EXPECT_EQ(Files("Gate"), QStringList{"P.jpg"});
}

TEST_F(MixTargetSavePicMgrTest, TheFreeSpaceAskedIsThatOfTheTargetFolder)
{
    struct Case
    {
        const char* what;
        std::optional<std::int64_t> free;
        Outcome outcome;
    };
    const Case cases[] = {
        {"exactly 2 GiB", MixTargetSavePicMgr::kMinFreeBytes, Outcome::Written},
        {"one byte less", MixTargetSavePicMgr::kMinFreeBytes - 1, Outcome::LowSpace},
        {"unknown", std::nullopt, Outcome::SpaceUnknown},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_saver = std::make_unique<MixTargetSavePicMgr>();
        m_saver->SetPicPath(Root() + "/day");
        m_saver->SetSavePic(true);
        QString asked;
        m_saver->SetFreeSpaceProbe([&c, &asked](const QString& folder) {
            asked = folder;
            return c.free;
        });
        const QString name = QStringLiteral("n%1").arg(++n);
        m_saver->AddItem(Request("Gate", name, "bytes"));
        m_saver->Flush();
        ExpectOnly(c.outcome, 1, c.what);
        EXPECT_EQ(asked, Root() + "/day/Gate");
        EXPECT_EQ(QFile::exists(Root() + "/day/Gate/" + name + ".jpg"), c.outcome == Outcome::Written);
    }
}

// The pictures may go to another disk than the system's: its free space counts.
TEST_F(MixTargetSavePicMgrTest, TheVolumesOwnAnswerIsThatOfTheFolderNotOfTheFileSystemRoot)
{
    const QStorageInfo memory(QStringLiteral("/dev/shm"));
    const QStorageInfo system(QStringLiteral("/"));
    constexpr std::int64_t kSlack = std::int64_t(256) << 20;
    if (!memory.isValid() || memory.rootPath() == system.rootPath() ||
        std::llabs(memory.bytesAvailable() - system.bytesAvailable()) < 4 * kSlack)
        GTEST_SKIP() << "no second volume with another free space to tell them apart";
    QTemporaryDir folder(QStringLiteral("/dev/shm/saver-XXXXXX"));
    ASSERT_TRUE(folder.isValid());
    m_saver->SetFreeSpaceProbe(nullptr);  // the real volume
    const std::optional<std::int64_t> free = m_saver->FreeSpace(folder.path() + "/not/made/yet");
    ASSERT_TRUE(free.has_value());
    EXPECT_LT(std::llabs(*free - memory.bytesAvailable()), kSlack);
}

TEST_F(MixTargetSavePicMgrTest, EveryKindOfFailureIsCountedAndWritesNothing)
{
    struct Case
    {
        const char* what;
        std::function<void(MixTargetSavePicMgr&, const QString& root)> arrange;
        MixTargetSavePicParam request;
        Outcome outcome;
    };
    static const QByteArray bytes("0123456789");
    const Case cases[] = {
        {"no bytes", [](MixTargetSavePicMgr&, const QString&) {}, Request("Gate", "a", QByteArray()),
         Outcome::EmptyRequest},
        {"no file name", [](MixTargetSavePicMgr&, const QString&) {}, Request("Gate", "", bytes),
         Outcome::EmptyRequest},
        {"no saving folder", [](MixTargetSavePicMgr& saver, const QString&) { saver.SetPicPath(QString()); },
         Request("Gate", "a", bytes), Outcome::NoRoot},
        {"the camera folder cannot be made",
         [](MixTargetSavePicMgr&, const QString& root) {
             QFile blocker(root + "/Gate");
             ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
         },
         Request("Gate", "a", bytes), Outcome::FolderFailed},
        {"the camera folder is a link out of the root",
         [](MixTargetSavePicMgr&, const QString& root) {
             ASSERT_TRUE(QDir().mkpath(root + "-outside"));
             ASSERT_TRUE(QFile::link(root + "-outside", root + "/Gate"));
         },
         Request("Gate", "a", bytes), Outcome::OutsideRoot},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir root;
        m_saver = std::make_unique<MixTargetSavePicMgr>();
        m_saver->SetPicPath(root.path());
        m_saver->SetSavePic(true);
        m_saver->SetFreeSpaceProbe([](const QString&) { return kEnough; });
        c.arrange(*m_saver, root.path());
        m_saver->AddItem(c.request);
        m_saver->Flush();
        ExpectOnly(c.outcome, 1, c.what);
        EXPECT_TRUE(QDir(root.path() + "-outside").entryList(QDir::Files).isEmpty());
        QDir(root.path() + "-outside").removeRecursively();
    }
}

TEST_F(MixTargetSavePicMgrTest, AFileCutShortByAFullDiskIsRemoved)
{
    const QByteArray big(64 * 1024, 'x');
    {
        const corvane::test::FileSizeLimit full(1024);
        m_saver->AddItem(Request("Gate", "big", big));
        m_saver->Flush();
    }
    ExpectOnly(Outcome::WriteFailed, 1, "the disk took 1 KiB");
    EXPECT_TRUE(Files("Gate").isEmpty());
}

TEST_F(MixTargetSavePicMgrTest, SavingSwitchedOffQueuesNothing)
{
    m_saver->SetSavePic(false);
    m_saver->AddItem(Request("Gate", "a", "bytes"));
    m_saver->Flush();
    ExpectOnly(Outcome::Written, 0, "off");
    EXPECT_FALSE(QDir(Root() + "/Gate").exists());
    EXPECT_TRUE(m_probed.isEmpty());
}

// The alarm's bytes may be gone the moment the card is filled.
TEST_F(MixTargetSavePicMgrTest, TheBytesAreCopiedWhenThePictureIsQueued)
{
    HoldWorker();
    CThreadGate& gate = m_gate;
    QByteArray bytes("original");
    m_saver->AddItem(Request("Gate", "a", bytes));
    gate.WaitArrived(1);
    bytes.fill('#');
    bytes.clear();
    gate.Open();
    m_saver->Flush();
    EXPECT_EQ(Read(Root() + "/Gate/a.jpg"), "original");
}

TEST_F(MixTargetSavePicMgrTest, AFullQueueDropsAndCountsWithoutWaiting)
{
    HoldWorker();
    CThreadGate& gate = m_gate;
    const QByteArray bytes("bytes");
    m_saver->AddItem(Request("Gate", "held", bytes));
    gate.WaitArrived(1);  // the worker holds the first; the queue is empty
    for (int n = 0; n < 100; ++n)
        m_saver->AddItem(Request("Gate", QStringLiteral("q%1").arg(n), bytes));
    m_saver->AddItem(Request("Gate", "over", bytes));
    m_saver->AddItem(Request("Gate", "over2", bytes));
    EXPECT_EQ(m_saver->GetCount(Outcome::Dropped), 2u);
    gate.Open();
    m_saver->Flush();
    EXPECT_EQ(m_saver->GetCount(Outcome::Written), 101u);
    EXPECT_FALSE(QFile::exists(Root() + "/Gate/over.jpg"));
}

// A run of drops is told once: pictures taken while the saver is still
// behind do not end it; it ends when the saver has caught up with
// everything it took, and the next overflow is told again.
TEST_F(MixTargetSavePicMgrTest, ARunOfDropsIsToldOnce)
{
    CThreadGate first;
    CThreadGate behind;
    CThreadGate next;
    std::atomic<CThreadGate*> gate{&first};
    m_saver->SetFreeSpaceProbe([&gate](const QString&) {
        gate.load()->Pass();
        return std::optional<std::int64_t>(kEnough);
    });
    QSignalSpy told(m_saver.get(), &MixTargetSavePicMgr::SignalPicturesDropped);
    const QByteArray bytes("bytes");
    const auto add = [&](const QString& name, int count) {
        for (int n = 0; n < count; ++n)
            m_saver->AddItem(Request("Gate", name + QString::number(n), bytes));
    };
    m_saver->AddItem(Request("Gate", "held", bytes));
    first.WaitArrived(1);  // the worker holds it; the queue is empty
    add("a", 103);
    EXPECT_EQ(m_saver->GetCount(Outcome::Dropped), 3u);
    EXPECT_EQ(told.count(), 1) << "three dropped, one word";

    gate = &behind;
    first.Open();
    behind.WaitArrived(1);  // the worker took the hundred and holds the first of them
    add("b", 101);
    EXPECT_EQ(m_saver->GetCount(Outcome::Dropped), 4u);
    EXPECT_EQ(told.count(), 1) << "taken pictures while the saver is behind do not end the run";
    behind.Open();
    m_saver->Flush();

    gate = &next;
    m_saver->AddItem(Request("Gate", "held again", bytes));
    next.WaitArrived(1);
    add("c", 101);
    EXPECT_EQ(told.count(), 2) << "the saver caught up: the next run is told";
    next.Open();
    m_saver->Flush();
    EXPECT_EQ(m_saver->GetCount(Outcome::Written), 302u);
}

TEST_F(MixTargetSavePicMgrTest, PicturesWaitingWhenTheFolderChangesGoToTheNewFolder)
{
    HoldWorker();
    CThreadGate& gate = m_gate;
    const QByteArray bytes("bytes");
    m_saver->AddItem(Request("Gate", "begun", bytes));
    gate.WaitArrived(1);
    m_saver->AddItem(Request("Gate", "a", bytes));
    m_saver->AddItem(Request("Gate", "b", bytes));
    m_saver->SetPicPath(Root() + "/new");
    EXPECT_EQ(m_saver->GetPicPath(), Root() + "/new");
    gate.Open();
    m_saver->Flush();
    EXPECT_EQ(Files("Gate"), QStringList{"begun.jpg"}) << "begun before the change";
    EXPECT_EQ(Files("new/Gate"), (QStringList{"a.jpg", "b.jpg"})) << "the folder is read when a picture is begun";
}

// Run under ThreadSanitizer too: the GUI thread queues and moves the folder
// while the worker writes.
TEST_F(MixTargetSavePicMgrTest, ABurstWithAFolderChangeLosesNothingUncounted)
{
    const QByteArray bytes = Png(64, 48);
    constexpr int kBurst = 400;
    for (int n = 0; n < kBurst; ++n) {
        if (n == kBurst / 2)
            m_saver->SetPicPath(Root() + "/moved");
        m_saver->AddItem(Request("Gate", QStringLiteral("p%1").arg(n), bytes, {0.25f, 0.25f, 0.5f, 0.5f}));
    }
    m_saver->Flush();
    const std::uint64_t written = m_saver->GetCount(Outcome::Written);
    EXPECT_EQ(written + m_saver->GetCount(Outcome::Dropped), std::uint64_t(kBurst));
    EXPECT_EQ(std::uint64_t(Files("Gate").size() + Files("moved/Gate").size()), written);
    EXPECT_TRUE(Files("moved/Gate").contains(QStringLiteral("p%1.jpg").arg(kBurst - 1)) ||
                m_saver->GetCount(Outcome::Dropped) > 0);
}

}  // namespace mix_target_saver_test
