#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"
#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/TargetPath.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "CorvaneVersion.h"
#include "Dataloom/ClientConfigManager.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/DumpUtil.h"
#include "libFoundry/Log.h"
#include "ui/CorvaApplication/CorvaApplication.h"
#include "ui/MainWindow/MainWindow.h"

namespace {

constexpr char kLogger[] = "Kelm";
constexpr rlim_t kOpenFileLimit = 2048;

// The executable's folder, known before the application object exists, so
// that the log is open for the application's own first steps.
QString ExecutableDirectory()
{
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

void InitLogging()
{
    const QByteArray logDirectory = (CorvaGUIToolkit::GetTargetPath() + QStringLiteral("log")).toUtf8();
    qputenv("CORVANE_LOG_DIR", logDirectory);
    Foundry::DumpUtil::SetDumpTarget(logDirectory.toStdString(), CORVANE_VERSION);
    Foundry::details::CLog::Instance().InitLog(
        (ExecutableDirectory() + QStringLiteral("/client.log4cxx.properties")).toUtf8().toStdString());
    FOUNDRY_LOG_INFO(kLogger, "Corvane %s starting, data directory %s", CORVANE_VERSION,
                     qUtf8Printable(CorvaGUIToolkit::GetTargetPath()));
}

// The destructors of the main window and the application still log, so
// logging ends only after them, with the last line of the run.
int StopLogging(const char* lastLine, int exitCode)
{
    FOUNDRY_LOG_INFO(kLogger, "%s", lastLine);
    Foundry::details::CLog::Instance().UninitLog();
    return exitCode;
}

// Automated runs of the whole client: with CORVANE_TEST_SCRIPT naming a JSON
// file, and only then, the run answers its dialogs, lets device-SDK calls
// fail and closes its main window as the file says:
//   { "journal": "<file>",  one JSON line per scripted dialog and per event
//     "dialogs": [ { "key": "<dialog class or object name>", "result": 1,
//                    "fields": { "<widget>": "<text>" or true/false }, "confirm": true } ],
//     "sdkFailures": [ { "function": "NVX_Init", "errorCode": 1 } ],
//     "splashPauseMs": 0,  instead of the start-up's pauses over the splash
//     "closeMainWindowAfterMs": 500 }
class CTestScript
{
public:
    static CTestScript& Instance()
    {
        static CTestScript script;
        return script;
    }

    void Load(Corvane::CCorvaApplication& app)
    {
        const QString path = qEnvironmentVariable("CORVANE_TEST_SCRIPT");
        if (path.isEmpty())
            return;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            FOUNDRY_LOG_ERROR(kLogger, "Test script %s cannot be read.", qUtf8Printable(path));
            return;
        }
        m_root = QJsonDocument::fromJson(file.readAll()).object();
        FOUNDRY_LOG_WARN(kLogger, "Running under the test script %s.", qUtf8Printable(path));
        for (const QJsonValue& dialog : m_root.value(QStringLiteral("dialogs")).toArray())
            PushDialog(dialog.toObject());
        for (const QJsonValue& failure : m_root.value(QStringLiteral("sdkFailures")).toArray()) {
            const QJsonObject call = failure.toObject();
            simsite::CSite::Instance()->ScriptOutcome(
                call.value(QStringLiteral("function")).toString().toStdString(),
                simsite::Outcome::Failure(std::uint32_t(call.value(QStringLiteral("errorCode")).toInt(1))));
        }
        const QJsonValue splashPause = m_root.value(QStringLiteral("splashPauseMs"));
        if (splashPause.isDouble())
            app.SetSplashPauseMs(splashPause.toInt());
    }

    void Journal(const QJsonObject& entry) const
    {
        QFile file(m_root.value(QStringLiteral("journal")).toString());
        if (!file.fileName().isEmpty() && file.open(QIODevice::WriteOnly | QIODevice::Append))
            file.write(QJsonDocument(entry).toJson(QJsonDocument::Compact) + '\n');
    }

    void OnMainWindowShown(Corvane::CMainWindow& window) const
    {
        Journal({{QStringLiteral("event"), QStringLiteral("mainWindowShown")}});
        const QJsonValue delay = m_root.value(QStringLiteral("closeMainWindowAfterMs"));
        if (delay.isDouble())
            QTimer::singleShot(delay.toInt(), &window, &QWidget::close);
    }

private:
    void PushDialog(const QJsonObject& answer) const
    {
        CorvaGUIToolkit::CDialogScript::Answer scripted;
        scripted.Key = answer.value(QStringLiteral("key")).toString();
        scripted.Result = answer.value(QStringLiteral("result")).toInt(0);
        scripted.Fill = [this, answer](CorvaGUIToolkit::CBaseDialog& dialog) { Work(dialog, answer); };
        CorvaGUIToolkit::CDialogScript::Push(scripted);
    }

    // Types into the named fields and confirms, as an operator would.
    void Work(CorvaGUIToolkit::CBaseDialog& dialog, const QJsonObject& answer) const
    {
        QJsonObject entry{{QStringLiteral("class"), QString::fromLatin1(dialog.metaObject()->className())},
                          {QStringLiteral("title"), dialog.GetTitle()}};
        if (const auto* box = qobject_cast<CorvaGUIToolkit::CWarningDlg*>(&dialog))
            entry.insert(QStringLiteral("text"), box->GetText());
        Journal(entry);
        const QJsonObject fields = answer.value(QStringLiteral("fields")).toObject();
        for (auto field = fields.begin(); field != fields.end(); ++field)
            SetField(dialog, field.key(), field.value());
        auto* withBottom = qobject_cast<CorvaGUIToolkit::CBaseDialogWithBottom*>(&dialog);
        if (answer.value(QStringLiteral("confirm")).toBool() && withBottom)
            withBottom->GetConfirmBtn()->click();
    }

    static void SetField(QWidget& dialog, const QString& name, const QJsonValue& value)
    {
        QWidget* widget = dialog.findChild<QWidget*>(name);
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            edit->setText(value.toString());
        else if (auto* combo = qobject_cast<QComboBox*>(widget))
            combo->setCurrentText(value.toString());
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            button->setChecked(value.toBool());
        else
            FOUNDRY_LOG_ERROR(kLogger, "Test script: the dialog has no field %s.", qUtf8Printable(name));
    }

    QJsonObject m_root;
};

// The data directory holds accounts, keys, logs and pictures: whatever the
// umask the client was started with, every folder it makes is its user's
// alone (700) and every file too (600), in a data directory of its own
// making or one that was there before, and also where the log rolls over.
void KeepMadeFilesPrivate()
{
    ::umask(::umask(0) | S_IRWXG | S_IRWXO);
}

void IgnoreSigpipe()
{
    struct sigaction action = {};
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    if (sigaction(SIGPIPE, &action, nullptr) != 0) {
        perror("failed to ignore SIGPIPE: sigaction");
        exit(1);
    }
}

void RaiseOpenFileLimit()
{
    const rlimit limit{kOpenFileLimit, kOpenFileLimit};
    setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QCoreApplication::setApplicationName(QStringLiteral("Corvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CORVANE_VERSION));
    KeepMadeFilesPrivate();
    InitLogging();
    auto* app = new Corvane::CCorvaApplication(QStringLiteral("Corvane Application"), argc, argv);
    IgnoreSigpipe();
    RaiseOpenFileLimit();
    CTestScript::Instance().Load(*app);

    if (!app->Init()) {
        app->UnInit();
        QCoreApplication::exit(0);
        delete app;
        return StopLogging("Corvane did not start.", -1);
    }
    Foundry::DumpUtil::SetDumpParam(
        CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::Instance()->IsMiniDumpWithHeap());
    auto* mainWindow = new Corvane::CMainWindow(nullptr);
    mainWindow->show();
    mainWindow->InitTabOnceAfterShow();
    app->StartListenAlarm();
    CTestScript::Instance().OnMainWindowShown(*mainWindow);
    QApplication::exec();
    delete mainWindow;
    delete app;
    return StopLogging("Corvane stopped.", 0);
}
