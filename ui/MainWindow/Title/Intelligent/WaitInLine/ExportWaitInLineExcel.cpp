#include "ui/MainWindow/Title/Intelligent/WaitInLine/ExportWaitInLineExcel.h"

#include <QDebug>

#include "CorvaGUIToolkit/Excel.h"

namespace Corvane {

namespace {

QVariantList HeaderRow(const QStringList& header)
{
    QVariantList row{QString()};
    for (const QString& label : header)
        row << label;
    return row;
}

// The title, then one value per label; values past the labels are left out.
QVariantList SeriesRow(const QString& title, const WaitInLineSeries& series, int labels)
{
    QVariantList row{title};
    for (std::size_t slot = 0; slot < series.size() && static_cast<int>(slot) < labels; ++slot)
        row << series[slot];
    return row;
}

}  // namespace

CExportWaitInLineExcel::CExportWaitInLineExcel(QObject* parent) : QObject(parent) {}

CExportWaitInLineExcel::~CExportWaitInLineExcel() = default;

void CExportWaitInLineExcel::SetParam(const QString& path, const WaitInLineSearchParam& params)
{
    m_strPath = path;
    m_params = params;
}

void CExportWaitInLineExcel::OnExcelException(int code, QString /*source*/, QString /*description*/,
                                              QString /*help*/)
{
    m_bFailed = true;
    qDebug() << "OnExcelException error:" << code;
}

void CExportWaitInLineExcel::Export()
{
    m_bFailed = false;
    CorvaGUIToolkit::QExcel excel;
    // Direct: the writer reports on this worker, before Save returns.
    connect(&excel, &CorvaGUIToolkit::QExcel::SignalException, this, &CExportWaitInLineExcel::OnExcelException,
            Qt::DirectConnection);
    const bool written = m_params.iCompareType == 0 ? ExportMultiRegion(excel) : ExportMultiRegionMultiRank(excel);
    if (!written || !excel.Save(m_strPath))
        m_bFailed = true;
}

bool CExportWaitInLineExcel::ExportMultiRegion(CorvaGUIToolkit::QExcel& excel)
{
    excel.AddSheet(m_strSheetName);
    excel.AddRow(HeaderRow(m_listHeader));
    for (std::size_t region = 0; region < m_vecRegionData.size(); ++region) {
        const QString title = static_cast<int>(region) < m_listRegionTitles.size()
                                  ? m_listRegionTitles[static_cast<int>(region)]
                                  : QString();
        excel.AddRow(SeriesRow(title, m_vecRegionData[region], m_listHeader.size()));
    }
    return true;
}

bool CExportWaitInLineExcel::ExportMultiRegionMultiRank(CorvaGUIToolkit::QExcel& excel)
{
    for (std::size_t region = 0; region < m_vecRankData.size(); ++region) {
        const int at = static_cast<int>(region);
        excel.AddSheet(at < m_listSheetNames.size() ? m_listSheetNames[at] : QString());
        excel.AddRow(HeaderRow(m_listHeader));
        const QStringList titles = at < m_listRankTitles.size() ? m_listRankTitles[at] : QStringList();
        const std::vector<WaitInLineSeries>& levels = m_vecRankData[region];
        for (std::size_t level = 0; level < levels.size(); ++level) {
            const int levelAt = static_cast<int>(level);
            excel.AddRow(SeriesRow(levelAt < titles.size() ? titles[levelAt] : QString(), levels[level],
                                   m_listHeader.size()));
        }
    }
    return true;
}

}  // namespace Corvane
