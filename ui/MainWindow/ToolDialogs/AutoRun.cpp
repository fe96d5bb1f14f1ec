#include "ui/MainWindow/ToolDialogs/AutoRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QSaveFile>
#include <QStandardPaths>

#include "libFoundry/Log.h"
#include "libFoundry/SaveFile.h"
#include "logical/Common/Loggers.h"
#include "logical/System/DatabaseSession/AutoRunSession.h"
#include "ui_AutoRun.h"

namespace {

using corvane::loggers::kMainWindow;

const char kAutostartEntryName[] = "Corvane.desktop";

// One argument of an Exec key: inside double quotes, with '"', '`', '$' and
// '\' escaped, and '%' doubled.
QString DesktopEntryArgument(const QString& argument)
{
    QString quoted;
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
        if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
    }
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// A value of the entry's string kind, escaped as such values are read back
// before anything else (Exec's quoting included): '\\', line breaks, tabs.
QString DesktopEntryString(const QString& text)
{
    QString escaped;
    for (const QChar c : text) {
        switch (c.unicode()) {
            case '\\': escaped += QLatin1String("\\\\"); break;
            case '\n': escaped += QLatin1String("\\n"); break;
            case '\r': escaped += QLatin1String("\\r"); break;
            case '\t': escaped += QLatin1String("\\t"); break;
            default: escaped += c;
        }
    }
    return escaped;
}

}  // namespace

QString DesktopEntryExec(const QString& program)
{
    return DesktopEntryString(DesktopEntryArgument(program));
}

namespace {

QByteArray AutostartEntry()
{
    QString entry = QStringLiteral("[Desktop Entry]\nType=Application\n");
    entry += QStringLiteral("Name=") + DesktopEntryString(QGuiApplication::applicationDisplayName()) + QLatin1Char('\n');
    entry += QStringLiteral("Exec=") + DesktopEntryExec(QCoreApplication::applicationFilePath()) + QLatin1Char('\n');
    entry += QStringLiteral("X-GNOME-Autostart-enabled=true\n");
    return entry.toUtf8();
}

bool WriteAutostartEntry(const QString& path)
{
    if (!QDir().mkpath(QFileInfo(path).path())) {
        FOUNDRY_LOG_ERROR(kMainWindow, "The autostart folder of %s cannot be made.", qUtf8Printable(path));
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(AutostartEntry()) < 0 || !Foundry::CommitWhole(file)) {
        FOUNDRY_LOG_ERROR(kMainWindow, "The autostart entry %s cannot be written: %s.", qUtf8Printable(path),
                          qUtf8Printable(file.errorString()));
        return false;
    }
    return true;
}

bool RemoveAutostartEntry(const QString& path)
{
    QFile file(path);
    if (!file.exists() || file.remove())
        return true;
    FOUNDRY_LOG_ERROR(kMainWindow, "The autostart entry %s cannot be removed: %s.", qUtf8Printable(path),
                      qUtf8Printable(file.errorString()));
    return false;
}

}  // namespace

CAutoRunDlg::CAutoRunDlg(QWidget* parent) : CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui_CAutoRunDialog>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
}

CAutoRunDlg::~CAutoRunDlg() = default;

void CAutoRunDlg::SetViewAutoRunState(AutoRunState state)
{
    if (state == kAutoRunSet || state == kAutoRunNotSet)
        m_pUi->m_pCheckBoxAutoRun->setChecked(state == kAutoRunSet);
}

CAutoRunDlg::AutoRunState CAutoRunDlg::GetViewAutoRunState() const
{
    return m_pUi->m_pCheckBoxAutoRun->isChecked() ? kAutoRunSet : kAutoRunNotSet;
}

void CAutoRunDlg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            accept();
            return;
        default:
            CBaseDialogWithBottom::keyPressEvent(event);
    }
}

int CAutoRun::ShowAutoRun(QWidget* parent)
{
    CAutoRunDlg dialog(parent);
    const QString title = QCoreApplication::translate("CAutoRun", "AutoRun Configuration");
    dialog.setObjectName(QStringLiteral("CAutoRun"));
    dialog.SetTitle(title);
    dialog.setWindowTitle(title);
    dialog.SetCloseBtnVisible(true);
    dialog.SetViewAutoRunState(IsSetAutoRun() ? CAutoRunDlg::kAutoRunSet : CAutoRunDlg::kAutoRunNotSet);
    // Shorter than a form with a login section: the dialog holds one box.
    dialog.setFixedSize(354, 150);
    const int result = dialog.exec();
    if (result == QDialog::Accepted) {
        if (dialog.GetViewAutoRunState() == CAutoRunDlg::kAutoRunNotSet)
            CancelAutoRun();
        else
            SetAutoRun();
    }
    return result;
}

bool CAutoRun::IsSetAutoRun() const
{
    bool enabled = false;
    corvane::AutoRunSession::GetAutoRunCfg(enabled);
    return enabled;
}

// The entry follows the stored flag only, so the two never disagree.
bool CAutoRun::SetAutoRun()
{
    return corvane::AutoRunSession::SetAutoRunCfg(true) && SetRegAutoRun(true);
}

bool CAutoRun::CancelAutoRun()
{
    return corvane::AutoRunSession::SetAutoRunCfg(false) && SetRegAutoRun(false);
}

bool CAutoRun::SetRegAutoRun(bool enable)
{
    const QString path = AutostartEntryPath();
    return enable ? WriteAutostartEntry(path) : RemoveAutostartEntry(path);
}

QString CAutoRun::AutostartEntryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/") + QLatin1String(kAutostartEntryName);
}
