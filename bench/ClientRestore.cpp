// The window layout at scale: "ClientRestore.xml" with up to 20,000 windows of
// one tab each read back by the layout restore between the login and the main
// window, and a document of that shape written through the toolkit's XML data
// set. Reading and writing should grow with the number of windows, not with
// its square.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "CorvaGUIToolkit/GenericDS.h"
#include "CorvaGUIToolkit/TargetPath.h"
#include "ui/MainWindow/ClientRestoreManager.h"

namespace {

// One window with its place and one tab, as the layout restore saves it.
void AddWindow(CorvaGUIToolkit::CGenericDS& root, int number)
{
    CorvaGUIToolkit::CGenericDS views = root.CreateChild(QStringLiteral("Views"));
    views.SetAttribute(QStringLiteral("Screen"), QStringLiteral("0"));
    views.SetAttribute(QStringLiteral("CurrentIndex"), QStringLiteral("0"));
    views.SetAttribute(QStringLiteral("WindowFullScreen"), QStringLiteral("0"));
    views.SetAttribute(QStringLiteral("X"), QString::number(number % 800));
    views.SetAttribute(QStringLiteral("Y"), QString::number(number % 600));
    views.SetAttribute(QStringLiteral("Width"), QStringLiteral("640"));
    views.SetAttribute(QStringLiteral("Height"), QStringLiteral("480"));
    CorvaGUIToolkit::CGenericDS view = views.CreateChild(QStringLiteral("View"));
    view.SetAttribute(QStringLiteral("FrameID"), QStringLiteral("Frame%1").arg(number));
    view.SetAttribute(QStringLiteral("PluginPID"), QStringLiteral("plugin.preview"));
}

CorvaGUIToolkit::CGenericDS MakeLayout(int windows)
{
    CorvaGUIToolkit::CGenericDS root;
    root.CreateASRoot(QStringLiteral("ClientRestoreConfig"));
    for (int i = 0; i < windows; ++i)
        AddWindow(root, i);
    return root;
}

QString LayoutPath()
{
    return CorvaGUIToolkit::GetTargetPathFile(QString::fromLatin1(Corvane::CClientRestoreManager::kFileName));
}

void BM_ReadLayout(benchmark::State& state)
{
    const int windows = static_cast<int>(state.range(0));
    if (!MakeLayout(windows).SaveXML(LayoutPath())) {
        state.SkipWithError("the layout file was not written");
        return;
    }
    for (auto _ : state) {
        const Corvane::CClientRestoreManager restore;
        if (restore.GetReaderCount() != windows)
            state.SkipWithError("the windows did not all read back");
    }
    state.SetItemsProcessed(state.iterations() * windows);
}

// Building the document is part of a save, as the layout restore builds it anew each time.
void BM_WriteLayout(benchmark::State& state)
{
    const int windows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        if (!MakeLayout(windows).SaveXML(LayoutPath()))
            state.SkipWithError("the layout file was not written");
    }
    state.SetItemsProcessed(state.iterations() * windows);
}

BENCHMARK(BM_ReadLayout)->Arg(2500)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteLayout)->Arg(2500)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dataDir;
    if (!dataDir.isValid())
        return 1;
    qputenv("CORVANE_DATA_DIR", QFile::encodeName(dataDir.path()));
    // The restore places the windows on the screens there are.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
