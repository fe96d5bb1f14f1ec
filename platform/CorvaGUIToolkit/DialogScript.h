#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QString>

class QDialog;

namespace CorvaGUIToolkit {

class CBaseDialog;

// The one place where a test answers the toolkit's modal dialogs, so that an
// automated run never blocks. CBaseDialog::exec() (and so every dialog derived
// from it, the warning and question boxes of CWarningDlg included) asks this
// process-wide script first:
//  - It takes the first queued answer whose key matches the dialog: an empty
//    key matches any dialog; otherwise the key is the dialog's class or one of
//    its base classes (QObject::inherits, e.g. "CorvaGUIToolkit::CWarningDlg")
//    or its object name.
//  - A scripted dialog runs no event loop. The answer's Fill callback, if any,
//    runs while the dialog is shown modally and may work it as a user would
//    (type into its fields, click its buttons, press keys). If the dialog is
//    still open afterwards it ends with the answer's Result (Rejected when none
//    is given); without a Fill it is never shown. exec() returns the dialog's
//    result, as after a real run.
//  - With no matching answer the dialog runs normally.
// Every dialog that comes through is journalled, scripted or not. A dialog that
// is not derived from CBaseDialog comes through Exec(); it takes an answer's
// Result only, since a Fill works a CBaseDialog. GUI thread only.
class CDialogScript
{
public:
    struct Answer
    {
        QString Key;
        std::optional<int> Result;
        std::function<void(CBaseDialog&)> Fill;
    };

    struct Shown
    {
        QString ClassName;
        QString ObjectName;
        QString Title;
        bool Scripted = false;
    };

    static void Push(Answer answer);
    // The dialog ends with result at once; QDialog::Accepted (1) or Rejected (0) for most.
    static void Push(int result, const QString& key = QString());

    static int PendingCount();
    // Dialogs that came through, oldest first.
    static std::vector<Shown> Journal();
    // Forgets the queued answers and the journal.
    static void Clear();

    // For CBaseDialog::exec(): takes the matching answer off the queue and
    // journals the dialog; nothing when the dialog is to run normally.
    static std::optional<Answer> Take(QDialog& dialog);
    // As exec() would leave it after a run that the answer decides.
    static int RunScripted(QDialog& dialog, const Answer& answer);
    // Runs any dialog modally, the script first: what exec() returns.
    static int Exec(QDialog& dialog);
};

}  // namespace CorvaGUIToolkit
