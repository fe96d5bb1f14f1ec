#include "ui/CorvaApplication/DataFolderNotice.h"

#include <QDir>

#include "CorvaGUIToolkit/TargetPath.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "libFoundry/DataFolderWrites.h"
#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"

namespace Corvane {

namespace {

using corvane::loggers::kApplication;

QString DataFolder()
{
    return QDir::toNativeSeparators(QDir::cleanPath(CorvaGUIToolkit::GetTargetPath()));
}

QString CannotBeWritten(const QString& folder, const QString& reason)
{
    return CDataFolderNotice::tr("The data folder\n%1\ncannot be written (%2).").arg(folder, reason);
}

}  // namespace

CDataFolderNotice::CDataFolderNotice(const QString& title, QObject* parent) : QObject(parent), m_strTitle(title) {}

CDataFolderNotice::~CDataFolderNotice()
{
    StopListening();
}

bool CDataFolderNotice::CheckWritable()
{
    QString reason;
    if (CorvaGUIToolkit::CanWriteTargetPath(reason))
        return true;
    FOUNDRY_LOG_ERROR(kApplication, "The data directory %s cannot be written (%s); the client does not start.",
                      qUtf8Printable(DataFolder()), qUtf8Printable(reason));
    Tell(NotWritableText(DataFolder(), reason));
    return false;
}

void CDataFolderNotice::Listen()
{
    Foundry::CDataFolderWrites::SetListener([this](bool writable, const std::string& reason) {
        QMetaObject::invokeMethod(
            this, [this, writable, text = QString::fromLocal8Bit(reason.c_str())] { OnWritesChanged(writable, text); },
            Qt::QueuedConnection);
    });
}

void CDataFolderNotice::StopListening()
{
    Foundry::CDataFolderWrites::SetListener(nullptr);
}

void CDataFolderNotice::OnWritesChanged(bool writable, const QString& reason)
{
    if (writable) {
        FOUNDRY_LOG_INFO(kApplication, "The data directory %s takes the client's writes again.",
                         qUtf8Printable(DataFolder()));
        Tell(WritesGoOnText(DataFolder()));
        return;
    }
    FOUNDRY_LOG_ERROR(kApplication, "The data directory %s takes none of the client's writes (%s).",
                      qUtf8Printable(DataFolder()), qUtf8Printable(reason));
    Tell(WritesStoppedText(DataFolder(), reason));
}

void CDataFolderNotice::Tell(const QString& text)
{
    CorvaGUIToolkit::CWarningDlg::ShowMessageInfo(m_strTitle, text, nullptr, QPixmap());
}

QString CDataFolderNotice::NotWritableText(const QString& folder, const QString& reason)
{
    return CannotBeWritten(folder, reason) +
           tr("\n\nThe client keeps its databases, settings and log there and cannot run without them. Make the "
              "folder writable for this user, then start the client again.");
}

QString CDataFolderNotice::WritesStoppedText(const QString& folder, const QString& reason)
{
    return CannotBeWritten(folder, reason) +
           tr("\n\nUntil the client can write there again, what it records there is not kept: the file named above "
              "at least and, where the disk is full or the folder read-only, also the log, the logins and every "
              "change of the settings, the accounts, the event linkage or the devices' own settings. Make room on "
              "its disk, make the folder writable for this user, move away what stands in that file's place, or "
              "close the program that holds the client's files there.");
}

QString CDataFolderNotice::WritesGoOnText(const QString& folder)
{
    return tr("The data folder\n%1\ncan be written again: the client records this session there once more.")
        .arg(folder);
}

}  // namespace Corvane
