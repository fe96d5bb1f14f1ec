#pragma once

#include <atomic>
#include <vector>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include "ui/MainWindow/Title/Intelligent/WaitInLine/WaitInLineSearchParam.h"

namespace CorvaGUIToolkit {
class QExcel;
}

namespace Corvane {

// Writes the queue-length result the page shows as a workbook: for a
// regional comparison one sheet with a row per region, for a multi-level one
// a sheet per region with a row per level; the first row holds the period's
// labels. The page sets one shape up, runs Export on a pool worker and then
// reads the failure flag.
class CExportWaitInLineExcel : public QObject
{
    Q_OBJECT

public:
    explicit CExportWaitInLineExcel(QObject* parent);
    ~CExportWaitInLineExcel() override;

    void SetParam(const QString& path, const WaitInLineSearchParam& params);
    void SetSheetName(const QString& name) { m_strSheetName = name; }
    void SetMultiSheetName(const QStringList& names) { m_listSheetNames = names; }
    void SetMultiRegionTitle(const QStringList& titles) { m_listRegionTitles = titles; }
    void SetMultiRegionMultiRankTitle(const QList<QStringList>& titles) { m_listRankTitles = titles; }
    void SetDataHeader(const QStringList& header) { m_listHeader = header; }
    void SetMultiRegionData(const std::vector<WaitInLineSeries>& data) { m_vecRegionData = data; }
    void SetMultiRegionMultiRankData(const WaitInLineRankResult& data) { m_vecRankData = data; }

    // The shape the stored parameters' comparison type names; sets the
    // failure flag exactly when this export failed.
    void Export();
    bool ExportMultiRegion(CorvaGUIToolkit::QExcel& excel);
    bool ExportMultiRegionMultiRank(CorvaGUIToolkit::QExcel& excel);

    bool Failed() const { return m_bFailed; }

public slots:
    void OnExcelException(int code, QString source, QString description, QString help);

private:
    std::atomic<bool> m_bFailed{false};
    QString m_strPath;
    WaitInLineSearchParam m_params;
    QString m_strSheetName;
    QStringList m_listSheetNames;
    QStringList m_listRegionTitles;
    QList<QStringList> m_listRankTitles;
    QStringList m_listHeader;
    std::vector<WaitInLineSeries> m_vecRegionData;
    WaitInLineRankResult m_vecRankData;
};

}  // namespace Corvane
