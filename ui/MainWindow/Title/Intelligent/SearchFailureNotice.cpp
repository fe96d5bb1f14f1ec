#include "ui/MainWindow/Title/Intelligent/SearchFailureNotice.h"

#include <algorithm>
#include <utility>

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"

namespace Corvane {

namespace search_failure_notice {

// A notice names this many cameras of an error, then counts the others.
constexpr int kMostNames = 8;

struct Failure
{
    QString errorText;
    QString cameraName;
    QString failedText;
};

// GUI thread only.
struct Gathered
{
    int depth = 0;
    QVector<Failure> failures;
    QPointer<QWidget> parent;
};

Gathered& TheGathered()
{
    static Gathered gathered;
    return gathered;
}

void Tell(const QString& errorText, const QString& objectName, const QString& failedText, QWidget* parent)
{
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowLastErrorInfo(errorText, objectName,
                                                                                            failedText, parent);
}

// The cameras that failed with one error, each once and by name (the
// searches end in any order); the errors in the order they first came.
struct ErrorGroup
{
    QString errorText;
    QStringList names;
};

QVector<ErrorGroup> GroupByError(const QVector<Failure>& failures, const QString& failedText)
{
    QVector<ErrorGroup> groups;
    for (const Failure& failure : failures) {
        if (failure.failedText != failedText)
            continue;
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const ErrorGroup& known) { return known.errorText == failure.errorText; });
        if (group == groups.end())
            group = groups.insert(groups.end(), ErrorGroup{failure.errorText, {}});
        if (!failure.cameraName.isEmpty() && !group->names.contains(failure.cameraName))
            group->names.append(failure.cameraName);
    }
    for (ErrorGroup& group : groups)
        group.names.sort();
    return groups;
}

QString Names(const QStringList& names)
{
    const QString shown = names.mid(0, kMostNames).join(QStringLiteral(", "));
    if (names.size() <= kMostNames)
        return shown;
    return CSearchFailureNotice::tr("%1 and %n more", nullptr, names.size() - kMostNames).arg(shown);
}

// One error: as a single camera's failure, with all its cameras named.
// Several: the failed text, then a line for each error naming its cameras.
void TellFailedText(const QVector<Failure>& failures, const QString& failedText, QWidget* parent)
{
    const QVector<ErrorGroup> groups = GroupByError(failures, failedText);
    if (groups.size() == 1) {
        Tell(groups[0].errorText, Names(groups[0].names), failedText, parent);
        return;
    }
    QStringList lines{failedText};
    for (const ErrorGroup& group : groups) {
        QStringList line{Names(group.names), group.errorText};
        line.removeAll(QString());
        lines.append(line.join(QStringLiteral(": ")));
    }
    Tell(lines.join(QLatin1Char('\n')), QString(), QString(), parent);
}

void TellGathered()
{
    Gathered& gathered = TheGathered();
    const QVector<Failure> failures = std::exchange(gathered.failures, {});
    QWidget* parent = gathered.parent;
    gathered.parent = nullptr;
    QStringList failedTexts;
    for (const Failure& failure : failures) {
        if (!failedTexts.contains(failure.failedText))
            failedTexts.append(failure.failedText);
    }
    for (const QString& failedText : failedTexts)
        TellFailedText(failures, failedText, parent);
}

}  // namespace search_failure_notice

void CSearchFailureNotice::Show(const QString& errorText, const QString& cameraName, const QString& failedText,
                                QWidget* parent)
{
    search_failure_notice::Gathered& gathered = search_failure_notice::TheGathered();
    if (gathered.depth == 0) {
        search_failure_notice::Tell(errorText, cameraName, failedText, parent);
        return;
    }
    if (gathered.failures.isEmpty())
        gathered.parent = parent;
    gathered.failures.append({errorText, cameraName, failedText});
}

CSearchFailureNotice::Gathering::Gathering()
{
    ++search_failure_notice::TheGathered().depth;
}

CSearchFailureNotice::Gathering::~Gathering()
{
    if (--search_failure_notice::TheGathered().depth == 0)
        search_failure_notice::TellGathered();
}

}  // namespace Corvane
