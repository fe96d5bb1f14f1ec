// Upgrade of the earlier client's databases into this client's, built in
// the gathering of a hand-over (Dataloom::HandOver). The earlier file keeps its name, and the
// targets of an earlier upgrade stay, until every new target is built.
#include "controller/DBOperation/EarlierVersion.h"

#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "CorvaGUIToolkit/TargetPath.h"
#include "Dataloom/HandOver.h"
#include "Migrix/DBConversionToDecodeDevice.h"
#include "Migrix/DBConversionToEmap.h"
#include "Migrix/DBConversionToEncodeDevice.h"
#include "Migrix/DBConversionToEntity.h"
#include "Migrix/DBConversionToLocal.h"
#include "Migrix/DBConversionToMainView.h"
#include "Migrix/DBConversionToSystem.h"
#include "Migrix/DBConversionToTVWall.h"
#include "Migrix/NetSysDBParser.h"
#include "Migrix/NetSysDBVersion.h"
#include "Migrix/NetSysUpdate.h"
#include "Migrix/ResourceSysParser.h"
#include "Migrix/ResourceSysUpdate.h"
#include "controller/Plugin/PluginManager.h"
#include "libFoundry/Log.h"
#include "libFoundry/SaveFile.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/Loggers.h"

namespace corvane {

namespace {

using corvane::loggers::kLogical;

const char kEarlierBenchmarkMissing[] = "Failed to copy benchmark database, benchmark database is not existed.";
const char kEarlierCopyFailed[] = "Failed to replace database, unable to copy database.";
const char kEarlierImportFailed[] = "Failed to import database, error code:";
const char kEarlierLastOldVersion[] = "1.0.3.0";
const QString kEarlierBuildingSuffix = QStringLiteral(".building");

QString EarlierTr(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

QString EarlierMaintainDir()
{
    return CorvaGUIToolkit::GetTargetPath() + QStringLiteral("maintain/");
}

QString EarlierProgramMaintainDir()
{
    const std::string program = Foundry::CSingleton<CPluginManager>::Instance()->ProgramDirectory();
    return QString::fromStdString(program) + QStringLiteral("maintain/");
}

std::string EarlierUtf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

// "<name>.db" and "<name>.db.benchmark" without their ".db"; the folders of
// the path are never touched. Empty when the name has no such ".db".
QString EarlierWithoutDbExtension(const QString& path)
{
    const QFileInfo info(path);
    QString name = info.fileName();
    const QString benchmark = QStringLiteral(".benchmark");
    const QString stem = name.endsWith(benchmark) ? name.chopped(benchmark.size()) : name;
    if (!stem.endsWith(QLatin1String(".db")))
        return QString();
    name = stem.chopped(3) + name.mid(stem.size());
    return path.left(path.size() - info.fileName().size()) + name;
}

// What SQLite keeps beside a database: a stale journal beside a new copy
// would be played back into it.
void EarlierRemoveCompanions(const QString& path)
{
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
}

bool EarlierCopyWhole(const QString& source, const QString& destination)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        FOUNDRY_LOG_ERROR(kLogical, "Cannot read %s: %s", qUtf8Printable(source), qUtf8Printable(in.errorString()));
        return false;
    }
    QDir().mkpath(QFileInfo(destination).absolutePath());
    QSaveFile out(destination);
    if (!out.open(QIODevice::WriteOnly)) {
        FOUNDRY_LOG_ERROR(kLogical, "Cannot write %s: %s", qUtf8Printable(destination),
                          qUtf8Printable(out.errorString()));
        return false;
    }
    constexpr qint64 kChunk = 1 << 20;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(kChunk);
        if (chunk.isEmpty() || out.write(chunk) != chunk.size()) {
            FOUNDRY_LOG_ERROR(kLogical, "Cannot copy %s to %s", qUtf8Printable(source), qUtf8Printable(destination));
            return false;  // the destination stays as it was
        }
    }
    EarlierRemoveCompanions(destination);
    if (!Foundry::CommitWhole(out)) {
        FOUNDRY_LOG_ERROR(kLogical, "Cannot replace %s: %s", qUtf8Printable(destination),
                          qUtf8Printable(out.errorString()));
        return false;
    }
    return true;
}

void EarlierDeleteFiles(const QStringList& paths)
{
    for (const QString& path : paths) {
        QFile::remove(path);
        EarlierRemoveCompanions(path);
    }
}

// Renames every built target over its name. False when one cannot be taken;
// the ones not yet renamed are deleted.
bool EarlierTakeBuiltTargets(QString& error, const QStringList& built)
{
    // The gathering's commit brings them to the disk; until then a crash
    // throws them away with it.
    for (int index = 0; index < built.size(); ++index) {
        const QString& path = built[index];
        const QString target = path.chopped(kEarlierBuildingSuffix.size());
        EarlierRemoveCompanions(target);
        if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(target).constData()) != 0) {
            FOUNDRY_LOG_ERROR(kLogical, "The upgraded database %s cannot take its name.", qUtf8Printable(target));
            EarlierDeleteFiles(built.mid(index));
            error = EarlierTr(kEarlierCopyFailed);
            return false;
        }
    }
    return true;
}

using EarlierConvertFunction = bool (*)(const std::string& work, const std::string& target, std::string& error);

template <class Conversion, bool (Conversion::*Method)(const std::string&, const std::string&)>
bool RunEarlierConversion(const std::string& work, const std::string& target, std::string& error)
{
    Conversion conversion;
    const bool converted = (conversion.*Method)(work, target);
    error = conversion.GetLastErrorMsg();
    return converted;
}

template <bool FromNetSys>
bool RunEarlierDecodeConversion(const std::string& work, const std::string& target, std::string& error)
{
    Migrix::CDBConversionToDecodeDevice conversion;
    const bool converted = conversion.FromNetSysToDecodeDevice(work, target, FromNetSys);
    error = conversion.GetLastErrorMsg();
    return converted;
}

// One target database: the name that ends its path and the conversion that
// fills it. A failed conversion of any target fails the upgrade: a target
// left empty would lose the earlier client's rows once the source is moved
// aside.
struct EarlierTargetRule
{
    const char* name;
    const char* conversionName;
    EarlierConvertFunction convert;
};

const EarlierTargetRule kNetSysTargets[] = {
    {"Entity", "FromNetSysToEntity",
     &RunEarlierConversion<Migrix::CDBConversionToEntity, &Migrix::CDBConversionToEntity::FromNetSysToEntity>},
    {"System", "FromNetSysToSystem",
     &RunEarlierConversion<Migrix::CDBConversionToSystem, &Migrix::CDBConversionToSystem::FromNetSysToSystem>},
    {"Local", "FromNetSysToLocal",
     &RunEarlierConversion<Migrix::CDBConversionToLocal, &Migrix::CDBConversionToLocal::FromNetSysToLocal>},
    {"EncodeDevice", "FromNetSysToEncodeDevice",
     &RunEarlierConversion<Migrix::CDBConversionToEncodeDevice,
                           &Migrix::CDBConversionToEncodeDevice::FromNetSysToEncodeDevice>},
    {"DecodeDevice", "FromNetSysToDecodeDevice", &RunEarlierDecodeConversion<true>},
    {"Emap", "FromNetSysToEmap",
     &RunEarlierConversion<Migrix::CDBConversionToEmap, &Migrix::CDBConversionToEmap::FromNetSysToEmap>},
    {"MainView", "FromNetSysToMainView",
     &RunEarlierConversion<Migrix::CDBConversionToMainView, &Migrix::CDBConversionToMainView::FromNetSysToMainView>},
};

const EarlierTargetRule kResourceSysTargets[] = {
    {"DecodeDevice", "FromNetSysToDecodeDevice", &RunEarlierDecodeConversion<false>},
    {"TVWall", "FromResourceSysToTVWall",
     &RunEarlierConversion<Migrix::CDBConversionToTVWall, &Migrix::CDBConversionToTVWall::FromResourceSysToTVWall>},
};

template <std::size_t N>
const EarlierTargetRule* FindEarlierTargetRule(const EarlierTargetRule (&rules)[N], const QString& target)
{
    for (const EarlierTargetRule& rule : rules)
        if (target.endsWith(QLatin1String(rule.name), Qt::CaseSensitive))
            return &rule;
    return nullptr;
}

// Builds the target under its temporary name from its benchmark and fills it.
bool EarlierBuildTarget(QString& error, QStringList& created, const QString& work, const QString& target,
                        const EarlierTargetRule& rule)
{
    const QString building = CDBUpdateEarlierVersion::BuildingPath(target);
    if (!CDBUpdateEarlierVersion::CopyFile(error, CDBUpdateEarlierVersion::BenchmarkPath(target), building))
        return false;
    if (!created.contains(building))
        created.append(building);
    std::string message;
    if (rule.convert(EarlierUtf8(work), EarlierUtf8(building), message))
        return true;
    FOUNDRY_LOG_ERROR(kLogical, "Faile to %s, error code: %s", rule.conversionName, message.c_str());
    error = QString::fromStdString(message);
    return false;
}

QStringList EarlierPluginDBNames()
{
    std::vector<std::string> names;
    Foundry::CSingleton<CPluginManager>::Instance()->GetAllDBNames(names, false);
    QStringList list;
    for (const std::string& name : names)
        list.append(QString::fromStdString(name));
    return list;
}

using EarlierVersionReader = std::uint64_t (*)(const std::string&, bool, std::string&);

// One kind of earlier database: its work copy (also the name of its
// benchmark), how its version is read and how an older one is imported, and
// which targets it fills.
struct EarlierSide
{
    const char* workName;
    bool benchmarkPathInError;
    EarlierVersionReader readVersion;
    std::unique_ptr<Migrix::CDBUpdate> (*makeUpdate)();
    QStringList (*targetNames)(bool full, const Migrix::CNetSysDBVersion& sourceVersion);
    bool (*update)(QString& error, QStringList& created, const QString& work, const QString& target, bool full);
};

QStringList NetSysTargetNames(bool full, const Migrix::CNetSysDBVersion& sourceVersion)
{
    const Migrix::CNetSysDBVersion lastOld(kEarlierLastOldVersion);
    QStringList names{QStringLiteral("Entity"), QStringLiteral("System"), QStringLiteral("Local")};
    if (full) {
        names << QStringLiteral("EncodeDevice");
        // From the next version on the decoders are the resource database's.
        if (sourceVersion <= lastOld)
            names << QStringLiteral("DecodeDevice");
        return names << QStringLiteral("Emap") << QStringLiteral("MainView");
    }
    for (const QString& name : EarlierPluginDBNames())
        if (!(name.endsWith(QLatin1String("DecodeDevice")) && sourceVersion >= lastOld))
            names << name;
    return names;
}

QStringList ResourceSysTargetNames(bool full, const Migrix::CNetSysDBVersion& /*sourceVersion*/)
{
    return full ? QStringList{QStringLiteral("DecodeDevice"), QStringLiteral("TVWall")} : EarlierPluginDBNames();
}

bool EarlierUpdateResourceSysTarget(QString& error, QStringList& created, const QString& work, const QString& target,
                                    bool /*full*/)
{
    return CDBUpdateEarlierVersion::UpdateResourceSysDB(error, created, work, target);
}

const EarlierSide kNetSysSide{"NetSys.db",
                              true,
                              &Migrix::CNetSysDBParser::GetVersion,
                              [] { return std::unique_ptr<Migrix::CDBUpdate>(new Migrix::CNetSysUpdate); },
                              &NetSysTargetNames,
                              &CDBUpdateEarlierVersion::UpdateNetSysDB};
const EarlierSide kResourceSysSide{"ResourceSys.db",
                                   false,
                                   &Migrix::CResourceSysParser::GetVersion,
                                   [] { return std::unique_ptr<Migrix::CDBUpdate>(new Migrix::CResourceSysUpdate); },
                                   &ResourceSysTargetNames,
                                   &EarlierUpdateResourceSysTarget};

// The work copy is deleted at the end: a source picked from "maintain/"
// under the work copy's own name must not be that copy.
QString EarlierWorkPath(const EarlierSide& side, const QString& source)
{
    const QString work = EarlierMaintainDir() + QLatin1String(side.workName);
    const bool isSource =
        QFileInfo::exists(work) && QFileInfo(work).canonicalFilePath() == QFileInfo(source).canonicalFilePath();
    return isSource ? work + QStringLiteral(".work") : work;
}

// The work copy of the earlier database in the newest earlier layout: the
// benchmark with the source's data imported, or the source itself when it is
// not older than the benchmark.
bool EarlierPrepareWorkCopy(QString& error, const EarlierSide& side, const QString& source, const QString& work,
                            Migrix::CNetSysDBVersion& sourceVersion)
{
    const QString benchmark = CDBUpdateEarlierVersion::BenchmarkPath(QLatin1String(side.workName));
    if (!QFileInfo::exists(benchmark)) {
        error = EarlierTr(kEarlierBenchmarkMissing);
        if (side.benchmarkPathInError)
            error += QStringLiteral(" File path: ") + benchmark;
        return false;
    }
    std::string ignored;
    sourceVersion = Migrix::CNetSysDBVersion(side.readVersion(EarlierUtf8(source), false, ignored));
    const Migrix::CNetSysDBVersion benchmarkVersion(side.readVersion(EarlierUtf8(benchmark), false, ignored));
    if (!(sourceVersion < benchmarkVersion)) {
        if (EarlierCopyWhole(source, work))
            return true;
        error = EarlierTr(kEarlierBenchmarkMissing);
        return false;
    }
    if (!EarlierCopyWhole(benchmark, work)) {
        error = EarlierTr(kEarlierCopyFailed);
        return false;
    }
    const std::unique_ptr<Migrix::CDBUpdate> update = side.makeUpdate();
    if (update->ImportData(EarlierUtf8(source), EarlierUtf8(work), 0))
        return true;
    error = EarlierTr(kEarlierImportFailed) + QString::fromStdString(update->GetLastErrorMsg());
    return false;
}

// Builds every target in turn; on success they take their names together.
// On failure whatever was built is deleted.
bool EarlierBuildAllTargets(QString& error, const QStringList& names,
                            const std::function<bool(QString&, QStringList&, const QString&)>& build)
{
    QStringList created;
    for (const QString& name : names) {
        if (!build(error, created, Dataloom::HandOver::GatheringPath(name))) {
            EarlierDeleteFiles(created);
            return false;
        }
    }
    return EarlierTakeBuiltTargets(error, created);
}

bool EarlierCheckAndUpdate(QString& error, const EarlierSide& side, const QString& source, bool full)
{
    if (!QFileInfo::exists(source))
        return true;
    const QString work = EarlierWorkPath(side, source);
    Migrix::CNetSysDBVersion sourceVersion(0);
    bool upgraded = EarlierPrepareWorkCopy(error, side, source, work, sourceVersion);
    if (upgraded) {
        upgraded = EarlierBuildAllTargets(error, side.targetNames(full, sourceVersion),
                                          [&](QString& message, QStringList& created, const QString& target) {
                                              return side.update(message, created, work, target, full);
                                          });
    }
    EarlierDeleteFiles({work});
    return upgraded;
}

}  // namespace

void CDBUpdateEarlierVersion::MoveSourceAside(const QString& source)
{
    const QString aside = source + QStringLiteral(".bak.") + QString::number(static_cast<qint64>(std::clock()));
    if (!QFile::rename(source, aside))
        FOUNDRY_LOG_WARN(kLogical, "The upgraded database %s could not be moved aside.", qUtf8Printable(source));
}

bool CDBUpdateEarlierVersion::CheckAndUpdateNetSysDB(QString& error, const QString& source, bool full)
{
    return EarlierCheckAndUpdate(error, kNetSysSide, source, full);
}

bool CDBUpdateEarlierVersion::CheckAndUpdateResourceSysDB(QString& error, const QString& source, bool full)
{
    return EarlierCheckAndUpdate(error, kResourceSysSide, source, full);
}

bool CDBUpdateEarlierVersion::UpdateNetSysDB(QString& error, QStringList& created, const QString& work,
                                             const QString& target, bool full)
{
    const EarlierTargetRule* rule = FindEarlierTargetRule(kNetSysTargets, target);
    if (!rule || (!full && QLatin1String(rule->name) == QLatin1String("Local")))
        return true;
    return EarlierBuildTarget(error, created, work, target, *rule);
}

bool CDBUpdateEarlierVersion::UpdateResourceSysDB(QString& error, QStringList& created, const QString& work,
                                                  const QString& target)
{
    const EarlierTargetRule* rule = FindEarlierTargetRule(kResourceSysTargets, target);
    return !rule || EarlierBuildTarget(error, created, work, target, *rule);
}

bool CDBUpdateEarlierVersion::BackupDB(QString& error, const QString& target)
{
    return CopyFile(error, BenchmarkPath(target), target);
}

bool CDBUpdateEarlierVersion::CopyFile(QString& error, const QString& source, const QString& destination)
{
    QString from = source;
    if (!QFileInfo::exists(from)) {
        const QString stripped = EarlierWithoutDbExtension(from);
        if (!stripped.isEmpty())
            from = stripped;
    }
    if (!QFileInfo::exists(from)) {
        error = EarlierTr(kEarlierBenchmarkMissing);
        return false;
    }
    if (EarlierCopyWhole(from, destination))
        return true;
    error = EarlierTr(kEarlierCopyFailed);
    return false;
}

QString CDBUpdateEarlierVersion::BuildingPath(const QString& target)
{
    return target + kEarlierBuildingSuffix;
}

QString CDBUpdateEarlierVersion::BenchmarkPath(const QString& target)
{
    return EarlierProgramMaintainDir() + QFileInfo(target).fileName() + QStringLiteral(".benchmark");
}

}  // namespace corvane
