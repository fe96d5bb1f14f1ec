#include "CorvaGUIToolkit/DialogScript.h"

#include <algorithm>
#include <deque>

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

bool Matches(const QString& key, const CBaseDialog& dialog)
{
    return key.isEmpty() || dialog.inherits(key.toLatin1().constData()) || dialog.objectName() == key;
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

std::optional<CDialogScript::Answer> CDialogScript::Take(CBaseDialog& dialog)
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
                                    dialog.GetTitle(), taken.has_value()});
    return taken;
}

}  // namespace CorvaGUIToolkit
