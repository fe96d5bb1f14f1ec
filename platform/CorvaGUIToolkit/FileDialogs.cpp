#include "CorvaGUIToolkit/FileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace CorvaGUIToolkit::FileDialogs {

namespace {

// The folder last chosen in this run; empty before the first.
QString& FileDialogsLastFolder()
{
    static QString folder;
    return folder;
}

}  // namespace

QString StartFolder()
{
    const QString& last = FileDialogsLastFolder();
    return !last.isEmpty() && QFileInfo(last).isDir() ? last : QDir::homePath();
}

void RememberFolder(const QString& folder)
{
    if (!folder.isEmpty())
        FileDialogsLastFolder() = QFileInfo(folder).absoluteFilePath();
}

void RememberFile(const QString& file)
{
    if (!file.isEmpty())
        FileDialogsLastFolder() = QFileInfo(file).absolutePath();
}

void Forget()
{
    FileDialogsLastFolder().clear();
}

QString GetExistingDirectory(QWidget* parent, const QString& caption)
{
    const QString folder = QFileDialog::getExistingDirectory(
        parent, caption, StartFolder(), QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    RememberFolder(folder);
    return folder;
}

QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& name, const QString& filter)
{
    const QString file = QFileDialog::getSaveFileName(
        parent, caption, name.isEmpty() ? StartFolder() : QDir(StartFolder()).filePath(name), filter);
    RememberFile(file);
    return file;
}

QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& filter)
{
    const QString file = QFileDialog::getOpenFileName(parent, caption, StartFolder(), filter);
    RememberFile(file);
    return file;
}

}  // namespace CorvaGUIToolkit::FileDialogs
