#include "CorvaGUIToolkit/DialogScript.h"

#include <algorithm>
#include <deque>

#include <QDialog>

#include "CorvaGUIToolkit/BaseDialog.h"

namespace CorvaGUIToolkit {

namespace {

struct ScriptState
{
    std::deque<CDialogScript::Answer> Answers;
    std::vector<CDialogScript::Shown> Journal;
};

ScriptState& State()
{
    static ScriptState state;
    return state;
}

bool Matches(const QString& key, const QDialog& dialog)
{
    return key.isEmpty() || dialog.inherits(key.toLatin1().constData()) || dialog.objectName() == key;
}

QString TitleOf(const QDialog& dialog)
{
    const auto* base = qobject_cast<const CBaseDialog*>(&dialog);
    return base ? base->GetTitle() : dialog.windowTitle();
}

// Shows the dialog modally, as exec() would, while the script's fill works it;
// no event loop runs. The dialog stays modal until it is hidden: a window
// hidden as modeless stays on the application's list of modal windows.
void FillShown(CBaseDialog& dialog, const CDialogScript::Answer& answer)
{
    dialog.setAttribute(Qt::WA_ShowModal, true);
    dialog.show();
    answer.Fill(dialog);
}

}  // namespace

void CDialogScript::Push(Answer answer)
{
    State().Answers.push_back(std::move(answer));
}

void CDialogScript::Push(int result, const QString& key)
{
    Push(Answer{key, result, {}});
}

int CDialogScript::PendingCount()
{
    return int(State().Answers.size());
}

std::vector<CDialogScript::Shown> CDialogScript::Journal()
{
    return State().Journal;
}

void CDialogScript::Clear()
{
    State().Answers.clear();
    State().Journal.clear();
}

std::optional<CDialogScript::Answer> CDialogScript::Take(QDialog& dialog)
{
    std::deque<Answer>& answers = State().Answers;
    const auto found = std::find_if(answers.begin(), answers.end(),
                                    [&dialog](const Answer& answer) { return Matches(answer.Key, dialog); });
    std::optional<Answer> taken;
    if (found != answers.end()) {
        taken = std::move(*found);
        answers.erase(found);
    }
    State().Journal.push_back(Shown{QString::fromLatin1(dialog.metaObject()->className()), dialog.objectName(),
                                    TitleOf(dialog), taken.has_value()});
    return taken;
}

// What QDialog::exec() would leave behind: the dialog ends with the answer's
// result unless the fill ended it already.
int CDialogScript::RunScripted(QDialog& dialog, const Answer& answer)
{
    const bool deleteOnClose = dialog.testAttribute(Qt::WA_DeleteOnClose);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.setResult(QDialog::Rejected);

    bool ended = false;
    const bool wasShowModal = dialog.testAttribute(Qt::WA_ShowModal);
    const QMetaObject::Connection watch = QObject::connect(&dialog, &QDialog::finished, [&ended] { ended = true; });
    auto* base = qobject_cast<CBaseDialog*>(&dialog);
    if (answer.Fill && base)
        FillShown(*base, answer);
    QObject::disconnect(watch);
    if (!ended)
        dialog.done(answer.Result.value_or(QDialog::Rejected));
    // Only once hidden: a window that stops being modal while shown stays
    // listed as modal after it is gone.
    dialog.setAttribute(Qt::WA_ShowModal, wasShowModal);

    const int result = dialog.result();
    if (deleteOnClose)
        delete &dialog;
    return result;
}

int CDialogScript::Exec(QDialog& dialog)
{
    // The base dialog's own exec() asks the script.
    if (qobject_cast<CBaseDialog*>(&dialog))
        return dialog.exec();
    const std::optional<Answer> answer = Take(dialog);
    return answer ? RunScripted(dialog, *answer) : dialog.exec();
}

}  // namespace CorvaGUIToolkit
