// The picture export of the picture-search page: the vehicle pictures of a
// search (1,000, the argument), exported as the operator does, page by page
// (25 pictures each): "Picture Export", "Select All", then "Export" into a
// fresh folder. The
// pictures come with the records, so the export writes bytes held in memory.
// "export_ms" is the time of the exports from the folder's dialog gone to
// the page taking the operator's clicks again ("folder_dialog_close_ms", Qt's
// dialog closing after the choice, apart); "cp_ms" is `cp` writing the same
// files into another fresh folder right after each export, and "of_cp" the
// export's speed against cp's (cp_ms / export_ms; goal: at least 0.8);
// "cp_at_once_ms" is one cp of all the exported files, for comparison.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QChildEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include "BenchWidgets.h"
#include "CorvaGUIToolkit/InformationDlg.h"
#include "support/SmartPicturePager.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureWndSiteFixture.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPageSize = 25;

double MsSince(Clock::time_point begin)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
}

// When the folder's dialog has gone whole: its parent, the page, is told
// once the dialog and everything in it are deleted. Qt's dialog keeps its
// state and stops its threads as it goes, before the export starts.
class CDialogGone : public QObject
{
public:
    void Watch(const QObject* dialog) { m_pDialog = dialog; }
    Clock::time_point At() const { return m_at; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Once only: a later child may take the dialog's address.
        if (m_pDialog && event->type() == QEvent::ChildRemoved &&
            static_cast<QChildEvent*>(event)->child() == m_pDialog) {
            m_at = Clock::now();
            m_pDialog = nullptr;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const QObject* m_pDialog = nullptr;
    Clock::time_point m_at;
};

class CExportBenchSite : public corvane::test::SmartPictureWndSiteFixture
{
public:
    // A vehicle search of that many pictures, its first page on show and the
    // page picking pictures; false when it did not come.
    bool Start(int pictures)
    {
        SetUp();
        Page(Corvane::SmartPictureVehicle);
        CheckCameras({{"Picture Recorder", "P1"}});
        SetSeconds(pictures);
        Search();
        if (!WaitFor([this] { return Cells().size() == kPageSize; }))
            return false;
        m_page->show();
        Child<QAbstractButton>("m_pBtn_PicExport")->click();
        return true;
    }

    void Stop() { TearDown(); }

    // Ticks every picture of the page and exports them into folder; the
    // time from the folder's dialog gone to the page's return, negative when
    // not every picture was ticked.
    double ExportPage(const QString& folder)
    {
        Child<QAbstractButton>("m_pBtn_SelectAll")->click();
        if (Child<CorvaGUIToolkit::CPicLabelList>("m_pFrame_PictureResult")->GetCheckedPicCount() != kPageSize)
            return -1;
        Clock::time_point chosen;
        CDialogGone gone;
        m_page->installEventFilter(&gone);
        QTimer::singleShot(0, [folder, &chosen, &gone] {
            auto* browser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!browser)
                return;
            gone.Watch(browser);
            browser->setDirectory(folder);
            browser->selectFile(folder);
            chosen = Clock::now();
            static_cast<QDialog*>(browser)->accept();
        });
        Child<QAbstractButton>("m_pBtn_Export")->click();
        const Clock::time_point back = Clock::now();
        m_page->removeEventFilter(&gone);
        m_dialogMs += std::chrono::duration<double, std::milli>(gone.At() - chosen).count();
        CloseNotices();
        return std::chrono::duration<double, std::milli>(back - gone.At()).count();
    }

    // The time from the choice of a folder to its dialog gone, over the exports.
    double DialogMs() const { return m_dialogMs; }

private:
    static void CloseNotices()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<CorvaGUIToolkit::CInformationDlg*>(widget))
                widget->close();
        }
    }

    void TestBody() override {}

    double m_dialogMs = 0;
};

// The files of the folder, as paths.
QStringList FilesOf(const QString& folder)
{
    QStringList paths;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
        paths << dir.filePath(name);
    return paths;
}

// cp writing the files into the folder; its time, negative when it failed.
// It is started with posix_spawn, as a shell starts it, rather than a fork
// of this large process, which would be most of cp's time for a page.
double CopyMs(const QStringList& files, const QString& folder)
{
    std::vector<std::string> arguments{"cp"};
    for (const QString& file : files)
        arguments.push_back(QFile::encodeName(file).toStdString());
    arguments.push_back(QFile::encodeName(folder).toStdString());
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const Clock::time_point begin = Clock::now();
    pid_t child = 0;
    int status = 0;
    if (posix_spawnp(&child, "cp", nullptr, nullptr, argv.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child)
        return -1;
    const double ms = MsSince(begin);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

void BM_PictureExportOfTickedPictures(benchmark::State& state)
{
    const int pictures = static_cast<int>(state.range(0));
    CExportBenchSite site;
    QTemporaryDir scratch;
    if (!site.Start(pictures) || !scratch.isValid()) {
        state.SkipWithError("the first page of the search did not come");
        site.Stop();
        return;
    }
    double exportMs = 0;
    double cpMs = 0;
    QStringList written;
    for (auto _ : state) {
        const QString page = scratch.filePath(QStringLiteral("page%1").arg(written.size() / kPageSize));
        const QString copy = page + QStringLiteral("-cp");
        QDir().mkpath(page);
        QDir().mkpath(copy);
        const double ms = site.ExportPage(page);
        const QStringList files = FilesOf(page);
        const double copyMs = CopyMs(files, copy);
        if (ms < 0 || copyMs < 0 || files.size() != kPageSize) {
            const std::string number = std::to_string(written.size() / kPageSize + 1);
            state.SkipWithError(("page " + number + " was not exported whole").c_str());
            break;
        }
        state.SetIterationTime(ms / 1000.0);
        exportMs += ms;
        cpMs += copyMs;
        written << files;
        if (written.size() < pictures && !corvane_bench::TurnToNextPage(site)) {
            state.SkipWithError("the next page did not come");
            break;
        }
    }
    const QString all = scratch.filePath(QStringLiteral("all-cp"));
    QDir().mkpath(all);
    state.counters["pictures"] = written.size();
    state.counters["export_ms"] = exportMs;
    state.counters["cp_ms"] = cpMs;
    state.counters["of_cp"] = exportMs > 0 ? cpMs / exportMs : 0;
    state.counters["goal_of_cp"] = 0.8;
    state.counters["cp_at_once_ms"] = CopyMs(written, all);
    state.counters["folder_dialog_close_ms"] = site.DialogMs();
    site.Stop();
}
// The argument: the pictures ticked and exported, a page at a time.
BENCHMARK(BM_PictureExportOfTickedPictures)
    ->Arg(1000)
    ->Iterations(1000 / kPageSize)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PictureExportOfTickedPictures)
    ->Arg(kPageSize)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return corvane_bench::RunWidgetsWithScratchData(argc, argv);
}
