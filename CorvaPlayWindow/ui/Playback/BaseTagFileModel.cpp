#include "CorvaPlayWindow/ui/Playback/BaseTagFileModel.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QPixmap>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaPlayWindow/controller/Playback/SearchFileController.h"
#include "Rewindcore/PlaybackFile.h"

// The row icons are compiled into this static library, whose resources are
// registered only when something refers to them.
static void InitPlaybackResources()
{
    Q_INIT_RESOURCE(Playback);
}

namespace CorvaPlayWindow {

namespace {

constexpr char kTimeFormat[] = "yyyy-MM-dd hh:mm:ss";
constexpr char kIconFolder[] = ":/Corvane/Toolbar/Images/Public/Control/Toolbar/";

QStandardItem* IconItem(const char* name)
{
    auto* item = new QStandardItem;
    item->setData(QPixmap(QString(kIconFolder) + name), CorvaGUIToolkit::ActionIconRole);
    return item;
}

}  // namespace

CBaseTagFileModel::CBaseTagFileModel(const QList<ColumnType>& columns, CSearchLabelFileController* pLabels,
                                     CSearchCameraFileController* pRecords, QObject* parent)
    : CBaseFileModel(columns, parent), m_pLabels(pLabels), m_pRecords(pRecords)
{
    InitPlaybackResources();
    if (pLabels) {
        connect(pLabels, &CAbstractSearchFileController::SignalSearchFileStart, this,
                &CBaseTagFileModel::OnRemoveAllRows);
        connect(pLabels, &CAbstractSearchFileController::SignalSearchFileComplete, this,
                &CBaseTagFileModel::OnReLoadFileModel);
        connect(pLabels, &CSearchLabelFileController::SignalInsertLabelFile, this,
                &CBaseTagFileModel::OnInsertLabelFile);
        connect(pLabels, &CSearchLabelFileController::SignalDeleteLabelFile, this,
                &CBaseTagFileModel::OnDeleteLabelFile);
        connect(pLabels, &CSearchLabelFileController::SignalModifyLabelName, this,
                &CBaseTagFileModel::OnModifyLabelName);
    }
    OnReLoadFileModel();
}

CBaseTagFileModel::~CBaseTagFileModel() = default;

QList<QStandardItem*> CBaseTagFileModel::RowOf(const Rewindcore::CPlaybackFile& file, unsigned int index) const
{
    const std::uint64_t span =
        m_pRecords ? m_pRecords->CalculateTotalSizeByTime(file.GetFileBegTime(), file.GetFileEndTime()) : 0;
    const QString number = QString::number(index + 1);
    QList<QStandardItem*> row;
    for (int column = 0; column < columnCount(); ++column) {
        QStandardItem* item = nullptr;
        switch (ColumnTypeOf(column)) {
        case IndexWithCheckBox:
            item = new QStandardItem(number);
            item->setCheckable(true);
            item->setCheckState(Qt::Unchecked);
            item->setData(QVariant::fromValue<qulonglong>(span), CorvaGUIToolkit::SpanSizeRole);
            break;
        case Index:
            item = new QStandardItem(number);
            break;
        case TagName:
            item = new QStandardItem(CorvaGUIToolkit::ConvertToUnicode(file.GetFileName()));
            break;
        case Time:
            item = new QStandardItem(QDateTime::fromSecsSinceEpoch(file.GetFileBegTime()).toString(kTimeFormat));
            break;
        case Size:
            item = new QStandardItem(QLocale().formattedDataSize(static_cast<qint64>(span), 2));
            break;
        case Status:
            item = new QStandardItem(QCoreApplication::translate("CBaseTagFileModel", "Wait"));
            break;
        case Edit:
            item = IconItem("Edit.png");
            break;
        case Delete:
            item = IconItem("Delete.png");
            break;
        case Locating:
            item = IconItem("Switch.png");
            item->setData(QVariant::fromValue<long>(file.GetFileBegTime()), CorvaGUIToolkit::LocatingTimeRole);
            break;
        default:
            item = new QStandardItem;
            break;
        }
        item->setEditable(false);
        row << item;
    }
    return row;
}

void CBaseTagFileModel::AppendRows(const std::vector<Rewindcore::CPlaybackFile*>& files)
{
    for (std::size_t i = 0; i < files.size(); ++i)
        appendRow(RowOf(*files[i], static_cast<unsigned int>(i)));
}

void CBaseTagFileModel::OnReLoadFileModel()
{
    std::vector<Rewindcore::CPlaybackFile*> files;
    if (!m_pLabels || !m_pLabels->GetFiles(files))
        return;
    AppendRows(files);
}

void CBaseTagFileModel::OnInsertLabelFile(uint uIndex)
{
    std::vector<Rewindcore::CPlaybackFile*> files;
    if (!m_pLabels || !m_pLabels->GetFiles(files))
        return;
    if (uIndex >= files.size()) {
        // An index the results no longer have: the whole list again.
        OnRemoveAllRows();
        AppendRows(files);
        return;
    }
    insertRow(static_cast<int>(uIndex), RowOf(*files[uIndex], uIndex));
}

void CBaseTagFileModel::OnDeleteLabelFile(uint uIndex)
{
    removeRow(static_cast<int>(uIndex));
}

void CBaseTagFileModel::OnModifyLabelName(uint uIndex, std::string strName)
{
    const int column = GetColumnByColumnType(TagName);
    if (column < 0 || static_cast<int>(uIndex) >= rowCount())
        return;
    setData(index(static_cast<int>(uIndex), column), CorvaGUIToolkit::ConvertToUnicode(strName), Qt::EditRole);
}

CEditTagFileModel::CEditTagFileModel(CSearchLabelFileController* pLabels, QObject* parent)
    : CBaseTagFileModel({Index, TagName, Time, Edit, Delete, Locating}, pLabels, nullptr, parent)
{
}

CEditTagFileModel::~CEditTagFileModel() = default;

bool CEditTagFileModel::DeleteLabel(unsigned int uIndex)
{
    return Labels() && Labels()->DeleteLabelFiles(uIndex);
}

bool CEditTagFileModel::ModifyLabelName(unsigned int uIndex, const std::string& strName)
{
    return Labels() && Labels()->ModifyLabelFile(uIndex, strName);
}

}  // namespace CorvaPlayWindow
