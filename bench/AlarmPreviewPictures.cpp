// The alarm preview's pictures: an alarm with 8 pictures of 300 KB on a
// simulated storage server that takes 150 ms to hand each picture over, shown
// in the preview's picture area, against an alarm with one. Each picture
// window downloads on a thread of its own, so the 8 should all be shown
// within twice the time of one. Counters: the time until every picture of
// the alarm shows (one and eight, median of the iterations' runs), their
// ratio, and the process's resident memory after the last eight-picture alarm
// and after the next, one-picture alarm, by which the downloaders have dropped
// the eight's pictures and keep one buffer each.
#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>

#include "BenchWidgets.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/MessageLoopWorkThread.h"
#include "libFoundry/Singleton.h"
#include "ui/AlarmEvent/AlarmPicDisplayFrame.h"
#include "ui/AlarmEvent/AlarmPictureWnd.h"

namespace {

constexpr int kServerLogin = 70;
constexpr int kServeMs = 150;
constexpr int kPictureBytes = 300 * 1024;

simsite::CSite& Site()
{
    return *simsite::CSite::Instance();
}

// A JPEG of about 300 KB: noise does not compress.
std::vector<std::uint8_t> NoisyJpeg(int seed)
{
    QImage image(1280, 720, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = random.generate() | 0xFF000000u;
    }
    for (int quality = 90; quality > 5; quality -= 5) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG", quality);
        if (bytes.size() <= kPictureBytes)
            return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    }
    return {};
}

void SetUpServer()
{
    Site().Reset();
    simsite::DeviceInfo server;
    server.guid = "SS-BENCH";
    server.loginID = kServerLogin;
    Site().AddDevice(server);
    for (int i = 0; i < 8; ++i)
        Site().StorePicture("bench/" + std::to_string(i), NoisyJpeg(i));
    Site().SetCallDelay([](const std::string& function) {
        if (function == "NVX_GetPicture_V30")
            std::this_thread::sleep_for(std::chrono::milliseconds(kServeMs));
    });
}

QVector<QString> Urls(int count)
{
    QVector<QString> urls;
    for (int i = 0; i < count; ++i)
        urls.append(QStringLiteral("bench/%1").arg(i));
    return urls;
}

// The windows that hold the alarm's URLs all show a picture.
bool AllShown(const Corvane::CAlarmPicDisplayFrame& area, int count)
{
    const QVector<QString> urls = Urls(count);
    for (const CAlarmPictureWnd* window : area.findChildren<CAlarmPictureWnd*>()) {
        const QString url = QString::fromStdString(window->GetAlarmImageUrl());
        if (urls.contains(url) && window->GetShownImage().isNull())
            return false;
    }
    return true;
}

// Milliseconds from handing the alarm over until every picture shows.
double ShowAlarm(Corvane::CAlarmPicDisplayFrame& area, int count)
{
    area.ClearPicture(false);
    QElapsedTimer shown;
    shown.start();
    area.UpdateAlarmPicture(kServerLogin, Urls(count), 0xFFFFFFFFu, corvane::AlarmPictureUrlType::PictureBuffer);
    while (!AllShown(area, count))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return double(shown.nsecsElapsed()) / 1e6;
}

// The resident set in MB, from the kernel's status of the process.
double ResidentMB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0.0;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

void BM_PreviewPictures(benchmark::State& state)
{
    Foundry::CSingleton<Foundry::CMessageLoopForNotify>::Instance()->Start();
    SetUpServer();
    Corvane::CAlarmPicDisplayFrame area;
    area.resize(644, 202);
    area.show();
    std::vector<double> one;
    std::vector<double> eight;
    for (auto _ : state) {
        one.push_back(ShowAlarm(area, 1));
        eight.push_back(ShowAlarm(area, 8));
    }
    state.counters["rss_mb_after_eight"] = ResidentMB();
    // The next alarm: the downloaders that ran drop the eight's pictures.
    ShowAlarm(area, 1);
    QCoreApplication::processEvents();
    state.counters["rss_mb_after_next"] = ResidentMB();
    state.counters["one_picture_ms"] = Median(one);
    state.counters["eight_pictures_ms"] = Median(eight);
    state.counters["eight_to_one"] = Median(eight) / std::max(Median(one), 1e-9);
    Site().SetCallDelay(nullptr);
}
BENCHMARK(BM_PreviewPictures)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    return corvane_bench::RunWidgetsWithScratchData(argc, argv);
}
