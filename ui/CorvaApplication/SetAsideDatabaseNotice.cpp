#include "ui/CorvaApplication/SetAsideDatabaseNotice.h"

#include <QStringList>

#include "CorvaGUIToolkit/WarningDlg.h"
#include "libFoundry/Log.h"
#include "libFoundry/SetAsideDatabases.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Common/LocalDBConn.h"
#include "logical/Common/Loggers.h"
#include "logical/Common/SystemDBConn.h"
#include "logical/PublicInterface/EventLinkageDB.h"

namespace Corvane {

namespace {

using corvane::loggers::kApplication;

bool IsDatabase(const std::string& name)
{
    return name == corvane::kEntityDBName || name == corvane::kSystemDBName || name == corvane::kLocalDBName ||
           name == corvane::kEventLinkageDBName;
}

// What the operator finds in each database; the local one is the last.
QString Contents(const std::string& name)
{
    if (name == corvane::kEntityDBName)
        return CSetAsideDatabaseNotice::tr("the devices, groups and views");
    if (name == corvane::kSystemDBName)
        return CSetAsideDatabaseNotice::tr("the settings and the user accounts");
    if (name == corvane::kEventLinkageDBName)
        return CSetAsideDatabaseNotice::tr("the linkage set for the events of cameras, alarm inputs, doors and zones");
    return CSetAsideDatabaseNotice::tr("the local logs and the records of pictures and videos");
}

}  // namespace

CSetAsideDatabaseNotice::CSetAsideDatabaseNotice(const QString& title, QObject* parent)
    : QObject(parent), m_strTitle(title)
{
    Foundry::CSetAsideDatabases::SetListener(
        [this] { QMetaObject::invokeMethod(this, &CSetAsideDatabaseNotice::ShowPending, Qt::QueuedConnection); });
}

CSetAsideDatabaseNotice::~CSetAsideDatabaseNotice()
{
    Foundry::CSetAsideDatabases::SetListener(nullptr);
}

void CSetAsideDatabaseNotice::ShowPending()
{
    const std::vector<Foundry::SetAsideDatabase> databases = Foundry::CSetAsideDatabases::Take();
    if (!databases.empty())
        Tell(Text(databases));
}

void CSetAsideDatabaseNotice::ShowKeptEncryptionSettings(const QString& keptAs)
{
    if (!keptAs.isEmpty())
        Tell(EncryptionSettingsText(keptAs));
}

void CSetAsideDatabaseNotice::ShowUnusable(const QString& reason)
{
    Tell(UnusableText(reason));
}

void CSetAsideDatabaseNotice::ShowHandOver(const QString& text)
{
    if (!text.isEmpty())
        Tell(text);
}

void CSetAsideDatabaseNotice::Tell(const QString& text)
{
    FOUNDRY_LOG_WARN(kApplication, "Telling the operator: %s", qUtf8Printable(text));
    CorvaGUIToolkit::CWarningDlg::ShowMessageInfo(m_strTitle, text);
}

QString CSetAsideDatabaseNotice::Text(const std::vector<Foundry::SetAsideDatabase>& databases)
{
    QStringList paragraphs;
    for (const Foundry::SetAsideDatabase& database : databases) {
        if (!IsDatabase(database.Name)) {
            paragraphs << tr("The devices' file %1 was damaged. It was kept as\n%2\nand the devices start from "
                             "their defaults.")
                              .arg(QString::fromStdString(database.Name), QString::fromStdString(database.KeptAs));
            continue;
        }
        paragraphs << tr("The %1 database, with %2, was damaged. It was kept as\n%3\nand a new, empty database "
                         "took its place.")
                          .arg(QString::fromStdString(database.Name), Contents(database.Name),
                               QString::fromStdString(database.KeptAs));
    }
    return paragraphs.join(QStringLiteral("\n\n"));
}

QString CSetAsideDatabaseNotice::EncryptionSettingsText(const QString& keptAs)
{
    return tr("The encryption settings DESetup.xml, with the keys of the user accounts and of the stored passwords, "
              "were damaged. They were kept as\n%1\nand new keys took their place: the accounts saved before cannot "
              "be read with them, so a new administrator is asked for.\n\nPutting the kept file back as DESetup.xml "
              "while the client is closed restores the accounts.")
        .arg(keptAs);
}

QString CSetAsideDatabaseNotice::UnusableText(const QString& reason)
{
    return tr("%1\n\nThe client keeps its devices, settings, accounts and logs in its databases and does not start "
              "without them.")
        .arg(reason);
}

}  // namespace Corvane
