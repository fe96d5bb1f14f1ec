// The snapshot browser's search over a month of one camera's pictures, as the
// operator presses "Search": 1,000, 10,000 and 100,000 pictures. "first_page_ms"
// is the press until the first page of thumbnails shows; "store_query_ms" the
// local store's query of the same range alone, in the same run, as the
// reference (goal: at most twice it, and 200 ms at 10,000);
// "longest_gui_stall_ms" the longest the GUI thread went unanswering (goal 50 ms).
// Every picture is a hard link to one small JPEG, so the disk holds one.
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <QDateTimeEdit>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>

#include "BenchWidgets.h"
#include "StallMeter.h"
#include "CorvaGUIToolkit/PicLabelList.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/LocalDBConn.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/LocalFile.h"
#include "logical/Local/PictureFileSession.h"
#include "support/CameraGroupsSite.h"
#include "ui/MainWindow/ToolDialogs/BaseDisplayCtrl.h"
#include "ui/MainWindow/ToolDialogs/SnapShotExplorer.h"
#include "ui/Public/PublicWidget/TreeViewWidget.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLinksAFile = 50000;
const QDateTime kMonthStart(QDate(2024, 2, 1), QTime(0, 0));
const QDateTime kMonthEnd(QDate(2024, 3, 1), QTime(0, 0));

double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

corvane::CLocalFile* Files()
{
    return Foundry::CSingleton<corvane::CLocalDataManager>::Instance()->GetLocalFile();
}

// Camera 1's pictures of February 2024, spread evenly, in a folder of their own.
class CPictureMonth
{
public:
    explicit CPictureMonth(int count)
    {
        QImage picture(352, 288, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        Foundry::CSingleton<corvane::CLocalDBConn>::Instance()->Reopen();
        Foundry::CSingleton<corvane::CLocalDataManager>::Instance()->InitManager();
        Foundry::CSingleton<corvane::CLocalDBConn>::Instance()->Execute("DELETE FROM PictureFile");
        const qint64 span = kMonthEnd.toSecsSinceEpoch() - kMonthStart.toSecsSinceEpoch();
        corvane::PictureFileSession::Begin();
        QString original;
        for (int i = 0; i < count; ++i) {
            // A file takes 65,000 links at the most.
            if (i % kLinksAFile == 0) {
                original = m_folder.filePath(QString("original%1.jpg").arg(i));
                picture.save(original, "JPG");
            }
            const std::string name = "cam1_" + std::to_string(i) + ".jpg";
            const std::string path = m_folder.filePath(QString::fromStdString(name)).toStdString();
            ::link(original.toLocal8Bit().constData(), path.c_str());
            Files()->AddPictureFile(1, name, path, kMonthStart.toSecsSinceEpoch() + span * i / count, 12);
        }
        corvane::PictureFileSession::Commit();
    }

private:
    QTemporaryDir m_folder;
};

void BM_FirstPage(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    CPictureMonth month(count);
    CSnapShotExplorer browser(nullptr);
    browser.resize(1180, 720);
    browser.show();
    QCoreApplication::processEvents();
    auto* tree = browser.findChild<CTreeViewWidget*>("m_pGroupTreeViewWidget");
    auto* model = qobject_cast<Dataloom::CLogicModel*>(tree->GetModel());
    tree->SetCurrentGroupViewIndex(model->GetCameraIndexByCameraID(1));
    browser.findChild<QDateTimeEdit*>("m_pEditStartDateTime")->setDateTime(kMonthStart);
    browser.findChild<QDateTimeEdit*>("m_pEditStopDateTime")->setDateTime(kMonthEnd.addSecs(-1));
    auto* search = browser.findChild<QPushButton*>("m_pSearchBtn");

    corvane_bench::CStallMeter stall;
    double pageMs = 0;
    double queryMs = 0;
    for (auto _ : state) {
        stall.Start();
        const Clock::time_point pressed = Clock::now();
        search->click();
        corvane_bench::RunEventsUntil(
            [&browser] { return !browser.GetDisplayCtrl()->GetPicList()->findChildren<QWidget*>().isEmpty(); });
        pageMs += MsSince(pressed);
        QCoreApplication::processEvents();
        stall.Stop();

        const Clock::time_point asked = Clock::now();
        std::vector<corvane::PictureFileStruct> records;
        Files()->FindPictureFilesByCameraID(records, 1, kMonthStart.toSecsSinceEpoch(), kMonthEnd.toSecsSinceEpoch());
        queryMs += MsSince(asked);
        benchmark::DoNotOptimize(records.data());
    }
    if (browser.GetDisplayCtrl()->GetRecordCount() != count)
        state.SkipWithError("the search did not list every picture");
    const double iterations = static_cast<double>(state.iterations());
    state.counters["first_page_ms"] = pageMs / iterations;
    state.counters["store_query_ms"] = queryMs / iterations;
    state.counters["of_store_query"] = pageMs / queryMs;
    state.counters["longest_gui_stall_ms"] = stall.LongestMs();
}
BENCHMARK(BM_FirstPage)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    corvane_bench::UseOffscreenUnlessSet();
    QApplication application(argc, argv);
    std::unique_ptr<corvane::test::CCameraGroupsSite> cameras;
    return corvane_bench::RunWithScratchData(
        argc, argv, [&cameras] { cameras = std::make_unique<corvane::test::CCameraGroupsSite>(1, 1); },
        [&cameras] { cameras.reset(); });
}
