// A configuration file as the upgrade at start-up reads it ("Setup.xml" and
// "maintain/Setup.xml"). A file that loads is then saved twice, its first
// key written as it was, as the upgrade writes values: the version, the keys
// and every value must read back from each save as they were read first.

#include <optional>
#include <vector>

#include "FuzzSupport.h"
#include "ui/CorvaApplication/ConfigDocument.h"

namespace {

using Corvane::CConfigDocument;

struct Snapshot
{
    QString version;
    QStringList keys;
    std::vector<std::optional<QString>> values;  // one per key
};

Snapshot Take(const CConfigDocument& document)
{
    Snapshot snapshot{document.GetVersion(), document.GetKeyNames(), {}};
    for (const QString& key : snapshot.keys)
        snapshot.values.push_back(document.GetValue(key));
    return snapshot;
}

QString Text(const std::optional<QString>& value)
{
    return value ? QStringLiteral("'%1'").arg(*value) : QStringLiteral("<no value>");
}

void CheckSaved(const QString& path, const Snapshot& expected)
{
    CConfigDocument saved;
    if (!saved.Load(path))
        corvane_fuzz::Fail(QStringLiteral("the saved file does not load"));
    const Snapshot snapshot = Take(saved);
    if (snapshot.version != expected.version)
        corvane_fuzz::Fail(QStringLiteral("version '%1' reads back as '%2'").arg(expected.version, snapshot.version));
    if (snapshot.keys != expected.keys)
        corvane_fuzz::Fail(QStringLiteral("the keys changed in the saved file"));
    for (std::size_t i = 0; i < expected.values.size(); ++i) {
        if (snapshot.values[i] != expected.values[i])
            corvane_fuzz::Fail(QStringLiteral("key %1 was %2, reads back as %3")
                                   .arg(expected.keys[int(i)], Text(expected.values[i]), Text(snapshot.values[i])));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = corvane_fuzz::PutInput(QStringLiteral("Setup.xml"), data, size);
    CConfigDocument document;
    if (!document.Load(path))
        return 0;
    Snapshot expected = Take(document);
    if (!expected.keys.isEmpty()) {
        const QString first = expected.keys.front();
        const QString value = document.GetValue(first).value_or(QString());
        document.SetValue(first, value);
        expected = Take(document);
    }
    for (int save = 0; save < 2; ++save) {
        if (!document.Save(path))
            return 0;
        CheckSaved(path, expected);
        document.Load(path);
    }
    return 0;
}
