#include "ui/MainWindow/ToolDialogs/CopyFileThread.h"

#include <cstdio>
#include <string>

#include <QFileInfo>

#include "CorvaGUIToolkit/TextConvert.h"
#include "KPX/File.h"
#include "libFoundry/Log.h"

namespace {

// The local 8-bit form of a path, as the copy takes it; 259 bytes at the most.
constexpr std::size_t kMaxPathBytes = 259;

}  // namespace

CCopyFileThread::CCopyFileThread() = default;

CCopyFileThread::~CCopyFileThread()
{
    wait();
}

void CCopyFileThread::SetFileInfo(const QStringList& sources, const QStringList& targets, bool overwrite)
{
    m_listSources.clear();
    m_listTargets.clear();
    if (sources.size() != targets.size())
        return;
    m_listSources = sources;
    m_listTargets = targets;
    m_bOverwrite = overwrite;
}

void CCopyFileThread::OnStopCopyFileThread()
{
    m_bStop = true;
}

void CCopyFileThread::run()
{
    QStringList failed;
    const bool success = CopyAllFiles(m_listSources, m_listTargets, failed, m_bOverwrite);
    PostFinish(success, failed);
}

void CCopyFileThread::PostFinish(bool success, const QStringList& failed)
{
    emit SendSaveFinish(success, failed);
}

bool CCopyFileThread::CopyAllFiles(const QStringList& sources, const QStringList& targets, QStringList& failed,
                                   bool overwrite)
{
    failed.clear();
    if (sources.size() != targets.size())
        return false;
    bool success = true;
    for (int i = 0; i < sources.size(); ++i) {
        if (m_bStop) {
            failed += sources.mid(i);
            return false;
        }
        if (!CopyFile(sources.at(i), targets.at(i), overwrite)) {
            failed.append(sources.at(i));
            success = false;
        }
        emit SignalFileDone(i);
    }
    return success;
}

bool CCopyFileThread::CopyFile(const QString& source, const QString& target, bool overwrite) const
{
    if (!QFileInfo::exists(source))
        return false;
    const std::string from = CorvaGUIToolkit::ConvertFromUnicode(source);
    const std::string to = CorvaGUIToolkit::ConvertFromUnicode(target);
    // A path cut to fit would name another file: such a file fails whole.
    if (from.size() > kMaxPathBytes || to.size() > kMaxPathBytes) {
        FOUNDRY_LOG_ERROR("kelm", "Save as: the path of %s is too long.", qPrintable(source));
        return false;
    }
    // A file saved onto itself is already where it is to be.
    if (source == target)
        return true;
    // Never over a file the operator did not agree to replace: without
    // overwrite an existing target fails.
    return KPX_CopyFile(from.c_str(), to.c_str(), overwrite) >= 0;
}
