#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <QFrame>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include "Dataloom/UserPermission.h"

namespace CorvaGUIToolkit {
class CMultiPairData;
class CPicDataModel;
class CPicLabelList;
}  // namespace CorvaGUIToolkit

namespace Ui {
class CExplorer;
}

// The common part of the snapshot and clip displays of the browser: the
// thumbnail list with its pages, the data kept per thumbnail, the selection
// and the save-as that copies the selected files where the operator chooses,
// on a copy thread behind a wait dialog. The displays search, remove and mail.
class CBaseDisplayCtrl : public QFrame
{
    Q_OBJECT

public:
    // Keys of a thumbnail's data item.
    enum DataKey : int
    {
        PathKey = 257,
        NameKey = 258,
        RecordIDKey = 259,
        CameraIDKey = 260,
        OccurTimeKey = 261,
    };
    // The mail the browser sends is at most 5 MiB.
    static constexpr qint64 kMaxMailBytes = 5 * 1024 * 1024;

    // ui is the browser's form; the control keeps its widget pointers.
    CBaseDisplayCtrl(Ui::CExplorer& ui, QWidget* parent);
    ~CBaseDisplayCtrl() override;

    virtual void SetPictureGroup() = 0;
    virtual bool SaveAs() = 0;
    virtual bool RemovePicture() = 0;
    virtual bool SendEmailWithFile() = 0;
    virtual void SearchPicture() = 0;

    // Copies the files to targets the operator chooses; pictures picks the
    // file dialog's wording. An existing target is replaced only when
    // overwrite is set and the operator agreed. False when nothing was started.
    bool SaveAsFiles(const QStringList& sources, bool pictures, bool overwrite);
    // Asks for the targets of the sources: a file name for one, a folder for several.
    bool GetSaveAsInfo(const QStringList& sources, QStringList& targets, bool pictures);
    // Bytes of the files; a missing one counts 0.
    static qint64 GetTotalFilesSize(const QStringList& paths);
    // 0 when the volume of dir has room for bytes, 2 when not; a volume that
    // cannot be read counts as room.
    static int CheckHDSpace(const QString& dir, qint64 bytes);
    // The paths that exist, in order; whether there was any.
    static bool IsFileExist(const QStringList& paths, QStringList& existing);
    // A line break and the file name of each path.
    static QString GetFailedFileInfo(const QStringList& paths);
    // Whether each path names a file (or a link to one), in order.
    static QVector<bool> FilesExist(const QStringList& paths);
    // Runs work on the thread pool and returns once it is done; meanwhile the
    // GUI thread goes on painting and the operator's input waits. A month of
    // pictures took the store longer than the window should hang.
    static void RunAside(const std::function<void()>& work);

    CorvaGUIToolkit::CPicLabelList* GetPicList() const { return m_pPicList; }
    const QList<unsigned int>& GetPicIDs() const { return m_listPicIDs; }
    int GetRecordCount() const { return m_iRecordCount; }

signals:
    void StopSaveChase();

public slots:
    void OnSetPageInfo(uint uiTotalPageNum, uint uiCurPage);
    void OnLabelClicked();
    void OnSaveAsFinished(bool bSuccess, QStringList listFailedFiles);

protected:
    // What a search asks the store for: a camera or a group and the range
    // in seconds since 1970; none, for a tree row without an identifier,
    // finds nothing.
    struct SearchScope
    {
        bool camera = false;
        bool none = false;
        unsigned int id = 0;
        qint64 start = 0;
        qint64 stop = 0;
    };

    Ui::CExplorer& Form() const { return *m_pUi; }
    // The range and the tree's current camera or group; false, with a notice
    // for a wrong range or no current row, when the search is not to run.
    bool GetSearchScope(const QString& noSelection, SearchScope& scope);
    // The store's records of the search, through its query by camera or by
    // group; false when the search is not to run.
    template <class Record, class Store>
    bool FindRecords(const QString& noSelection, const Store& store,
                     bool (Store::*byCamera)(std::vector<Record>&, std::uint32_t, std::int64_t, std::int64_t) const,
                     bool (Store::*byGroup)(std::vector<Record>&, std::uint32_t, std::int64_t, std::int64_t) const,
                     std::vector<Record>& records)
    {
        SearchScope scope;
        if (!GetSearchScope(noSelection, scope))
            return false;
        if (!scope.none)
            RunAside([&] { (store.*(scope.camera ? byCamera : byGroup))(records, scope.id, scope.start, scope.stop); });
        return true;
    }
    // The list shows the paths, page 1 first. The tool tip and the data item
    // of the index-th path are made when first needed, so that a search of
    // many thousand pictures shows its first page without making them all.
    void ShowSearchResult(const QStringList& paths, std::function<QString(int index)> tip,
                          std::function<CorvaGUIToolkit::CMultiPairData(int index)> data);
    // A notice at the lower right of the screen over this control.
    void ShowNotice(const QString& text);
    // Empties the list and the page bar.
    void ClearPicList();
    // Names the list, empties it and sets the end of the range to today 23:59:59.
    void ResetList(const QString& title);
    // The selected thumbnails' IDs, their data items in SelectionModel(); a
    // notice when there is none.
    QList<unsigned int> SelectedOrNotice(const QString& none);
    CorvaGUIToolkit::CPicDataModel& SelectionModel() const { return *m_pSelectionModel; }
    CorvaGUIToolkit::CPicDataModel& ListModel() const { return *m_pListModel; }
    // A thumbnail's data item; an invalid occurTime is left out.
    static CorvaGUIToolkit::CMultiPairData RecordData(const QString& path, const QString& name, unsigned int recordID,
                                                      unsigned int cameraID, const QVariant& occurTime = QVariant());
    // The four lines of a thumbnail's tool tip.
    static QString Tooltip(const QString& name, const QString& path, const QString& size, qint64 occurTime);

    // The operations on the selection, none without it nor without the right
    // on every selected camera. Save-as writes logType once it started.
    bool SaveSelectedAs(const QString& none, UserPermission::Type right, bool pictures, std::int32_t logType);
    // After the operator agreed, removes the records (removeRecord: true when
    // the record is gone) and the thumbnails of the removed ones; a record the
    // store kept is logged with failure ("%1" its thumbnail) and stays listed.
    bool RemoveSelected(const QString& none, UserPermission::Type right,
                        const std::function<bool(unsigned int)>& removeRecord, const QString& failure);
    // The 5 MiB rule (tooLarge) and the mail configuration question, then the
    // mail dialog with the files.
    bool MailSelected(const QString& none, UserPermission::Type right, const QString& tooLarge,
                      const QString& subject, const QString& body);
    // Right on the camera of every item, each refusal told; the files of a
    // camera deleted since are judged by the camera's ID they were recorded
    // under. False when any was refused, or with no client controller.
    bool CheckSelectedCameraRights(const QList<unsigned int>& ids, UserPermission::Type right);

    int m_iRecordCount = 0;
    QList<unsigned int> m_listPicIDs;

private:
    QStringList SelectedPaths(const QList<unsigned int>& ids) const;
    // Removes the thumbnails and selects the one after the last of them, or the first left.
    void RemoveSelectedPics(const QList<unsigned int>& ids);

    std::unique_ptr<Ui::CExplorer> m_pUi;
    CorvaGUIToolkit::CPicLabelList* m_pPicList = nullptr;
    CorvaGUIToolkit::CPicDataModel* m_pListModel = nullptr;
    std::unique_ptr<CorvaGUIToolkit::CPicDataModel> m_pSelectionModel;
};
