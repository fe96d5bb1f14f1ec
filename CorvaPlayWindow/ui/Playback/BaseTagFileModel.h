#pragma once

#include <string>
#include <vector>

#include <QPointer>

#include "CorvaPlayWindow/ui/Playback/BaseFileModel.h"

class QStandardItem;

namespace Rewindcore {
class CPlaybackFile;
}  // namespace Rewindcore

namespace CorvaPlayWindow {

class CSearchCameraFileController;
class CSearchLabelFileController;

// The tags of a tag search, row r showing the tag at position r of the
// search's results: emptied when a search starts, refilled when it
// completes, and in step with every single insertion, deletion and rename.
class CBaseTagFileModel : public CBaseFileModel
{
    Q_OBJECT

public:
    CBaseTagFileModel(const QList<ColumnType>& columns, CSearchLabelFileController* pLabels,
                      CSearchCameraFileController* pRecords, QObject* parent = nullptr);
    ~CBaseTagFileModel() override;

protected:
    CSearchLabelFileController* Labels() const { return m_pLabels.data(); }

private slots:
    void OnInsertLabelFile(uint uIndex);
    void OnDeleteLabelFile(uint uIndex);
    void OnModifyLabelName(uint uIndex, std::string strName);
    // All rows at once, numbered once.
    void OnReLoadFileModel();

private:
    QList<QStandardItem*> RowOf(const Rewindcore::CPlaybackFile& file, unsigned int index) const;
    void AppendRows(const std::vector<Rewindcore::CPlaybackFile*>& files);

    QPointer<CSearchLabelFileController> m_pLabels;
    QPointer<CSearchCameraFileController> m_pRecords;
};

// The tags of the tag editing dialog: index, name, time, edit, delete and
// locating columns; edits go to the tag search.
class CEditTagFileModel : public CBaseTagFileModel
{
    Q_OBJECT

public:
    explicit CEditTagFileModel(CSearchLabelFileController* pLabels, QObject* parent = nullptr);
    ~CEditTagFileModel() override;

    bool DeleteLabel(unsigned int uIndex);
    bool ModifyLabelName(unsigned int uIndex, const std::string& strName);
};

}  // namespace CorvaPlayWindow
