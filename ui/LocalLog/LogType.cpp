// The names of the client's log kinds: translated for display, matched
// untranslated and letter for letter when read back.

#include "ui/LocalLog/LogType.h"

#include <iterator>

#include <QtGlobal>

#include "ui/LocalLog/CodeTextTable.h"

namespace LogType {
namespace {

// Indexed by the kind.
constexpr const char* kNames[] = {
    QT_TRANSLATE_NOOP("QObject", "AlarmLog"),
    QT_TRANSLATE_NOOP("QObject", "OperationLog"),
    QT_TRANSLATE_NOOP("QObject", "SystemLog"),
};

}  // namespace

bool LogTypeToQString(QString& text, Type type)
{
    if (type < 0 || type >= Type(std::size(kNames)))
        return false;
    text = com::detail::Translate(kNames[type]);
    return true;
}

QString LogTypeName(Type type)
{
    if (type < 0 || type >= Type(std::size(kNames)))
        return QString();
    return QLatin1String(kNames[type]);
}

void QStringToLogType(Type& type, QString name)
{
    type = UnknownLog;
    for (int kind = 0; kind < int(std::size(kNames)); ++kind) {
        if (name.compare(QLatin1String(kNames[kind]), Qt::CaseSensitive) == 0) {
            type = Type(kind);
            return;
        }
    }
}

}  // namespace LogType
