// The upgrade server's "ServerConfg.xml" in the data directory, as the client
// reads its cloud address and writes its WebSocket port into it. A file that
// does not load is left byte for byte as it was; one that loads is saved with
// the port in its first WebSocketPort child that takes a value, and every
// other child keeps its name and value.

#include <QFile>
#include <QStringList>

#include "CorvaGUIToolkit/GenericDS.h"
#include "FuzzSupport.h"
#include "ui/CorvaApplication/UpgradeServer/UpgradeServerConfigHelper.h"

namespace {

using Corvane::CUpgradeServerConfigHelper;
using CorvaGUIToolkit::CGenericDS;

struct Child
{
    QString name;
    QString value;
    bool leaf = false;
};

// The root's children; false when the file does not load.
bool ReadChildren(const QString& path, QList<Child>& children)
{
    CGenericDS root;
    if (!root.LoadXML(path))
        return false;
    for (int i = 0; i < root.GetChildrenCount(); ++i) {
        const CGenericDS child = root.GetChild(i);
        children.append({child.GetName(), child.GetValue(), child.GetChildrenCount() == 0});
    }
    return true;
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the port change may have changed: the first port child that took the value.
void CheckSaved(const QList<Child>& before, const QList<Child>& after, unsigned short port)
{
    if (after.size() != before.size())
        corvane_fuzz::Fail(QStringLiteral("the save changed the number of children"));
    bool written = false;
    for (int i = 0; i < before.size(); ++i) {
        if (after[i].name != before[i].name)
            corvane_fuzz::Fail(QStringLiteral("child %1 changed its name").arg(i));
        const bool takes = !written && before[i].name == QLatin1String("WebSocketPort") && after[i].leaf &&
                           after[i].value == QString::number(port);
        written = written || takes;
        if (!takes && after[i].value != before[i].value)
            corvane_fuzz::Fail(QStringLiteral("child %1 (%2) changed its value").arg(i).arg(before[i].name));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = corvane_fuzz::PutInput(QStringLiteral("ServerConfg.xml"), data, size);
    if (path != CUpgradeServerConfigHelper::ConfigPath())
        corvane_fuzz::Fail(QStringLiteral("the file is not where the client reads it"));
    const auto port = static_cast<unsigned short>(1 + size % 65535);
    QList<Child> before;
    if (!ReadChildren(path, before)) {
        const QByteArray bytes = FileBytes(path);
        CUpgradeServerConfigHelper::ChangePort(port);
        CUpgradeServerConfigHelper::GetSkyletAddr();
        if (FileBytes(path) != bytes)
            corvane_fuzz::Fail(QStringLiteral("a file that does not load was changed"));
        return 0;
    }
    CUpgradeServerConfigHelper::ChangePort(port);
    CUpgradeServerConfigHelper::GetSkyletAddr();
    QList<Child> after;
    if (!ReadChildren(path, after))
        corvane_fuzz::Fail(QStringLiteral("the saved file does not load"));
    CheckSaved(before, after, port);
    if (CUpgradeServerConfigHelper::GetPort() != port)
        corvane_fuzz::Fail(QStringLiteral("the port written is not the port kept"));
    return 0;
}
