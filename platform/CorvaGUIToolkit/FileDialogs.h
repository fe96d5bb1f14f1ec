#pragma once

#include <QString>

class QWidget;

namespace CorvaGUIToolkit::FileDialogs {

// Every file dialog of the client opens here: the folder last chosen in one
// during this run, else the operator's home folder. GUI thread.
QString StartFolder();
// Remembers where a dialog ended: a chosen folder, or the folder of a chosen
// file. Nothing for an empty path.
void RememberFolder(const QString& folder);
void RememberFile(const QString& file);
// Forgets the folder last chosen, as at the start of a run.
void Forget();

// Qt's dialogs, opened at StartFolder(); what is chosen is remembered. Empty
// when the dialog is cancelled.
QString GetExistingDirectory(QWidget* parent, const QString& caption);
// The name is proposed in the start folder.
QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& name, const QString& filter);
QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& filter);

}  // namespace CorvaGUIToolkit::FileDialogs
