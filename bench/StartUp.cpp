// Time from starting the client to its main window being shown (and, beside
// it, to its login window), on the demo site, on resource trees of 256
// groups holding 4,096, 16,384 and 65,536 cameras, and on a data directory
// holding 200,000 captures an earlier client left open to other users, at
// the first start and at a later one.
// The client runs as an operator starts it, headless, logging in through the
// test script it reads when CORVANE_TEST_SCRIPT is set. The start-up's splash
// waits (3 x 500 ms and 10 ms) are part of every measurement; the client's
// own time is the rest, printed beside its goal. CORVANE_BENCH_CLIENT names
// another build of the client to time; CORVANE_BENCH_DATA_DIR names a folder
// that keeps each case's data directory, the client's log among it.
#include <functional>
#include <memory>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "SmokeRun.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Common/PrivateFiles.h"
#include "logical/Entity/DatabaseSession/CameraSession.h"
#include "logical/Entity/DatabaseSession/GroupSession.h"
#include "support/BuildPaths.h"

namespace {

constexpr int kTimeoutMs = 120000;
// The client's fixed splash waits: three pauses of 500 ms and one of 10 ms.
// The smoke run's client, told so by its test script, makes no pauses.
const bool kWithoutSplashPauses = corvane_bench::SmokeRun();
const double kSplashWaitsMs = (kWithoutSplashPauses ? 0 : 3 * 500) + 10;
constexpr double kOwnGoalMs = 100;
const QString kUser = QStringLiteral("admin");
const QString kPassword = QStringLiteral("Corvane2024!");
const QString kWarningBox = QStringLiteral("CorvaGUIToolkit::CWarningDlg");

QJsonObject Answer(const QString& key, int result, const QJsonObject& fields = {})
{
    QJsonObject answer{{QStringLiteral("key"), key}, {QStringLiteral("result"), result}};
    if (!fields.isEmpty()) {
        answer.insert(QStringLiteral("fields"), fields);
        answer.insert(QStringLiteral("confirm"), true);
    }
    return answer;
}

// The offscreen screen is below 1024 x 768, so the start asks once; the quit
// question is the second box.
QJsonArray Dialogs(const QJsonObject& account)
{
    return {Answer(kWarningBox, 1), account, Answer(kWarningBox, 1)};
}

QJsonObject Register()
{
    return Answer(QStringLiteral("CUserRegisterWnd"), 0,
                  {{QStringLiteral("m_pEditUserName"), kUser},
                   {QStringLiteral("pPassword"), kPassword},
                   {QStringLiteral("pVerPassword"), kPassword}});
}

QJsonObject Login()
{
    return Answer(QStringLiteral("CUserLoginWnd"), 0,
                  {{QStringLiteral("pUserComboBox"), kUser}, {QStringLiteral("pPassword"), kPassword}});
}

// The built client, or the one CORVANE_BENCH_CLIENT names: an earlier
// build kept aside runs in turn with this one, under the same load.
QString ClientExecutable()
{
    return qEnvironmentVariable("CORVANE_BENCH_CLIENT", corvane::test::ClientExecutable());
}

// The milliseconds from the start to the login window and to the main
// window; negative when the client did not get there.
struct StartTimes
{
    double loginMs = -1;
    double mainMs = -1;
};

// One run of the client to its main window and out again.
StartTimes RunToMainWindow(const QString& dataDir, const QJsonObject& account)
{
    QTemporaryDir scratch;
    const QString journal = scratch.filePath(QStringLiteral("journal.jsonl"));
    const QString scriptPath = scratch.filePath(QStringLiteral("script.json"));
    QJsonObject script{{QStringLiteral("journal"), journal},
                       {QStringLiteral("dialogs"), Dialogs(account)},
                       {QStringLiteral("closeMainWindowAfterMs"), 0}};
    if (kWithoutSplashPauses)
        script.insert(QStringLiteral("splashPauseMs"), 0);
    QFile file(scriptPath);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(QJsonDocument(script).toJson());
    file.close();

    const QString executable = ClientExecutable();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("CORVANE_DATA_DIR"), dataDir);
    environment.insert(QStringLiteral("CORVANE_SITE_FILE"),
                       QFileInfo(executable).absolutePath() + QStringLiteral("/DemoSite.json"));
    environment.insert(QStringLiteral("CORVANE_TEST_SCRIPT"), scriptPath);
    QProcess client;
    client.setProcessEnvironment(environment);
    client.setStandardOutputFile(QProcess::nullDevice());
    client.setStandardErrorFile(QProcess::nullDevice());

    QElapsedTimer timer;
    timer.start();
    client.start(executable, QStringList());
    StartTimes times;
    while (timer.elapsed() < kTimeoutMs && times.mainMs < 0) {
        QFile events(journal);
        const QByteArray seen = events.open(QIODevice::ReadOnly) ? events.readAll() : QByteArray();
        const double now = double(timer.nsecsElapsed()) / 1e6;
        if (times.loginMs < 0 && seen.contains(account.value(QStringLiteral("key")).toString().toLatin1()))
            times.loginMs = now;
        if (seen.contains("mainWindowShown"))
            times.mainMs = now;
        else
            QThread::msleep(2);
    }
    client.waitForFinished(kTimeoutMs);
    return client.exitCode() == 0 && times.loginMs >= 0 ? times : StartTimes{};
}

// 256 groups sharing the stored cameras of a plug-in that is not loaded: the
// start loads them all and keeps them without looking them up.
void StoreLargeTree(const QString& dataDir, std::uint32_t cameras)
{
    qputenv("CORVANE_DATA_DIR", dataDir.toUtf8());
    auto* db = Foundry::CSingleton<corvane::CEntityDBConn>::Instance();
    db->Reopen();
    corvane::GroupSession::Begin();
    constexpr std::uint32_t kGroups = 256;
    for (std::uint32_t id = 1; id <= kGroups; ++id) {
        corvane::GroupInfo group;
        group.ID = id;
        group.Name = "Group " + std::to_string(id);
        group.Sequence = static_cast<std::int32_t>(id - 1);
        corvane::GroupSession::Insert(group);
    }
    for (std::uint32_t id = 1; id <= cameras; ++id) {
        corvane::CameraInfo camera;
        camera.ID = id;
        camera.GroupID = 1 + (id - 1) % kGroups;
        camera.Sequence = static_cast<std::int32_t>((id - 1) / kGroups);
        camera.Name = "Camera " + std::to_string(id);
        camera.ChannelID = id;
        camera.PID = "plugin.archived";
        camera.ChannelGUID = "archived-channel-" + std::to_string(id);
        corvane::CameraSession::Insert(camera);
    }
    corvane::GroupSession::Commit();
}

// A scratch data directory, or one kept under CORVANE_BENCH_DATA_DIR.
std::unique_ptr<QTemporaryDir> MakeDataDir(const QString& label)
{
    const QString kept = qEnvironmentVariable("CORVANE_BENCH_DATA_DIR");
    if (kept.isEmpty())
        return std::make_unique<QTemporaryDir>();
    QDir().mkpath(kept);
    auto dir = std::make_unique<QTemporaryDir>(kept + QStringLiteral("/%1-XXXXXX").arg(label));
    dir->setAutoRemove(false);
    return dir;
}

// The first start registers the super user; only later starts log in.
bool RegisterAtFirstStart(benchmark::State& state, const QString& dataDir)
{
    if (RunToMainWindow(dataDir, Register()).mainMs >= 0)
        return true;
    state.SkipWithError("the registering start did not reach the main window");
    return false;
}

// Logging in at each iteration, beforeEach readying the data directory
// untimed.
void TimeStarts(benchmark::State& state, const QString& dataDir, const std::function<void()>& beforeEach)
{
    double totalMs = 0;
    double loginMs = 0;
    for (auto _ : state) {
        beforeEach();
        const StartTimes times = RunToMainWindow(dataDir, Login());
        if (times.mainMs < 0) {
            state.SkipWithError("the client did not reach the main window");
            return;
        }
        totalMs += times.mainMs;
        loginMs += times.loginMs;
        state.SetIterationTime(times.mainMs / 1000.0);
    }
    const double ownMs = totalMs / double(state.iterations()) - kSplashWaitsMs;
    state.counters["login_window_ms"] = loginMs / double(state.iterations());
    state.counters["splash_waits_ms"] = kSplashWaitsMs;
    state.counters["own_ms"] = ownMs;
    state.counters["goal_own_ms"] = kOwnGoalMs;
    state.counters["of_goal"] = ownMs / kOwnGoalMs;
}

void BM_StartToMainWindow(benchmark::State& state, std::uint32_t cameras)
{
    const std::unique_ptr<QTemporaryDir> dataDir = MakeDataDir(QStringLiteral("cameras%1").arg(cameras));
    if (!RegisterAtFirstStart(state, dataDir->path()))
        return;
    if (cameras > 0)
        StoreLargeTree(dataDir->path(), cameras);
    TimeStarts(state, dataDir->path(), [] {});
}

constexpr int kEarlierCaptures = 200000;
constexpr int kCapturesPerFolder = 1000;

QString CaptureFolder(const QString& dataDir, int folder)
{
    return QDir(dataDir).filePath(QStringLiteral("File/capture/%1").arg(folder));
}

// The captures as an earlier client left them: open to other users, and no
// walk over them marked.
void LeaveCapturesOpen(const QString& dataDir)
{
    QFile::remove(QDir(dataDir).filePath(QStringLiteral(".ClosedToOthers")));
    constexpr QFileDevice::Permissions kOpenFile =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    constexpr QFileDevice::Permissions kOpenFolder =
        kOpenFile | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    for (const char* folder : {"File", "File/capture"})
        QFile::setPermissions(QDir(dataDir).filePath(QLatin1String(folder)), kOpenFolder);
    for (int folder = 0; folder < kEarlierCaptures / kCapturesPerFolder; ++folder) {
        const QDir captures(CaptureFolder(dataDir, folder));
        QFile::setPermissions(captures.path(), kOpenFolder);
        for (int capture = 0; capture < kCapturesPerFolder; ++capture)
            QFile::setPermissions(captures.filePath(QStringLiteral("%1.jpg").arg(capture)), kOpenFile);
    }
}

void StoreCaptures(const QString& dataDir)
{
    for (int folder = 0; folder < kEarlierCaptures / kCapturesPerFolder; ++folder) {
        const QDir captures(CaptureFolder(dataDir, folder));
        QDir().mkpath(captures.path());
        for (int capture = 0; capture < kCapturesPerFolder; ++capture) {
            QFile file(captures.filePath(QStringLiteral("%1.jpg").arg(capture)));
            if (file.open(QIODevice::WriteOnly))
                file.write("JFIF", 4);
        }
    }
    LeaveCapturesOpen(dataDir);
}

// The first start closes what the earlier client left, every time anew;
// a later one finds the walk over it done, as the first start left it.
void BM_StartWithEarlierCaptures(benchmark::State& state, bool walkedBefore)
{
    const std::unique_ptr<QTemporaryDir> dataDir =
        MakeDataDir(walkedBefore ? QStringLiteral("captures-later") : QStringLiteral("captures-first"));
    if (!RegisterAtFirstStart(state, dataDir->path()))
        return;
    StoreCaptures(dataDir->path());
    if (walkedBefore && !corvane::PrivateFiles::CloseTreeToOthers(dataDir->path())) {
        state.SkipWithError("the walk over the captures did not end whole");
        return;
    }
    const QString path = dataDir->path();
    TimeStarts(state, path, [walkedBefore, path] {
        if (!walkedBefore)
            LeaveCapturesOpen(path);
    });
}

BENCHMARK_CAPTURE(BM_StartToMainWindow, DemoSite, 0u)
    ->UseManualTime()
    ->Iterations(corvane_bench::RealOrSmoke(3, 1))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartToMainWindow, Groups256Cameras4096, 4096u)
    ->UseManualTime()
    ->Iterations(corvane_bench::RealOrSmoke(3, 1))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartToMainWindow, Groups256Cameras16384, 16384u)
    ->UseManualTime()
    ->Iterations(corvane_bench::RealOrSmoke(3, 1))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartToMainWindow, Groups256Cameras65536, 65536u)
    ->UseManualTime()
    ->Iterations(corvane_bench::RealOrSmoke(3, 1))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartWithEarlierCaptures, Captures200000FirstStart, false)
    ->UseManualTime()
    ->Iterations(corvane_bench::RealOrSmoke(3, 1))
    ->Unit(benchmark::kMillisecond);
// Goal: within 5 % of DemoSite, the same start without the captures.
BENCHMARK_CAPTURE(BM_StartWithEarlierCaptures, Captures200000LaterStart, true)
    ->UseManualTime()
    ->Iterations(corvane_bench::RealOrSmoke(3, 1))
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
