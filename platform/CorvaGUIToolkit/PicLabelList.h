#pragma once

#include <QFrame>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QMap>
#include <QSize>
#include <QVector>

#include <functional>

#include "CorvaGUIToolkit/MultiPairData.h"

class QAbstractButton;
class QCheckBox;
class QToolButton;
class QGridLayout;
class QLabel;
class QMouseEvent;

namespace CorvaGUIToolkit {

class CPicBaseLabel;
class CPicLabelWidget;

// Numbers the pictures of a list from 1, in the order they are added. The
// pictures removed last get their numbers back when they are added again
// (copies of the same pixmaps, in the same order), so a list redrawn at
// another size keeps its numbers; nothing older is remembered.
class CPicDataModel
{
public:
    unsigned Add(const QPixmap& picture);
    // The pictures added so far become the ones removed last.
    void RemoveAll();

    // Data kept with a picture by its ID, as a picture frame list numbers them.
    void AddItem(unsigned id, const CMultiPairData& item);
    bool HasItem(unsigned id) const { return m_mapItems.contains(id); }
    // Empty for an ID without data, unless the source makes it.
    CMultiPairData GetItem(unsigned id) const;
    // Makes the data of an ID no item was added for, when it is first asked
    // for; for lists too long to make them all at once.
    void SetItemSource(std::function<CMultiPairData(unsigned id)> source) { m_itemSource = std::move(source); }
    void RemoveItem(unsigned id) { m_mapItems.remove(id); }
    int GetItemNum() const { return m_mapItems.size(); }
    void ClearItems() { m_mapItems.clear(); }
    // A number of its own for a picture that is not a pixmap (a file).
    unsigned NewId() { return ++m_uLastId; }

private:
    // Numbers by pixmap cache key; several equal keys (null pixmaps) in order.
    using Numbers = QHash<qint64, QList<unsigned>>;

    unsigned m_uLastId = 0;
    Numbers m_current;
    Numbers m_removed;
    QMap<unsigned, CMultiPairData> m_mapItems;
    std::function<CMultiPairData(unsigned id)> m_itemSource;
};

// One cell of a picture list: the picture, a caption under it and a check box.
class CPicLabel : public QFrame
{
    Q_OBJECT

public:
    CPicLabel(unsigned id, const QPixmap& picture, const QIcon& pictureButtonIcon, QWidget* parent = nullptr);

    unsigned GetId() const { return m_uId; }
    // The cell as made anew for another picture under another ID: no text,
    // tool tip, check or selection. Only a cell whose picture was given no
    // look (CPicLabelWidget::SetHFPDOrDetail) can be made anew.
    bool CanRenew() const;
    void Renew(unsigned id, const QPixmap& picture);
    void SetText(const QString& text);
    QString GetText() const;
    void SetPictureSize(const QSize& size);
    // Replaces the picture, shown at the cell's size; a picture that comes
    // after its cell was laid out.
    void SetPicture(const QPixmap& picture);
    // The same with the picture as ShownAt made it off the GUI thread, which
    // the cell shows as SetScaledPicture says.
    void SetPicture(const QPixmap& picture, const QPixmap& scaled);
    // The picture as ShownAt made it for some size, off the GUI thread: the
    // cell shows it instead of scaling the picture again when its size is the
    // one the cell's size asks for.
    void SetScaledPicture(const QPixmap& scaled) { m_scaled = scaled; }
    // The picture as a cell whose picture is size large shows it. Any thread.
    static QImage ShownAt(const QImage& picture, const QSize& size);
    void SetCheckBoxVisible(bool visible);
    bool IsChecked() const;
    // Emits SignalCheckStateChanged() when the state changes, as a click does.
    void SetChecked(bool checked);
    QCheckBox* GetCheckBox() const { return m_pCheckBox; }
    void SetCaptionVisible(bool visible);
    // A selected cell is outlined.
    void SetSelected(bool selected);
    bool IsSelected() const { return m_bSelected; }
    void SetPictureButtonVisible(bool visible);
    // The picture, with the frequent-person buttons it may carry.
    CPicLabelWidget* GetPicLabelWidget() const { return m_pPicture; }

signals:
    void SignalCheckStateChanged();
    void SignalPictureButtonClicked();
    void SignalHFPDDetailClicked();
    void SignalHFPDAddFDLibClicked();
    // A left click on the cell outside its check box and picture button.
    void SignalClicked();
    void SignalDoubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    unsigned m_uId;
    QPixmap m_picture;
    QPixmap m_scaled;
    CPicLabelWidget* m_pPicture = nullptr;
    QLabel* m_pCaption = nullptr;
    QCheckBox* m_pCheckBox = nullptr;
    QToolButton* m_pPictureButton = nullptr;
    bool m_bSelected = false;
};

// A grid of picture cells, five to a row unless set otherwise, shown a page at a time.
//
// A list of picture files (the second constructor, AddPics of paths) makes
// cells for the page shown only, each picture read at the cell's size, so a
// list of many thousand files costs little more than its first page; its
// page holds as many cells as the list's size fits. A list holds pixmaps or
// files, not both.
class CPicLabelList : public QFrame
{
    Q_OBJECT

public:
    // The answer of the look-ups below when there is no such picture.
    static constexpr unsigned kNoPic = 0xFFFFFFFF;

    explicit CPicLabelList(QWidget* parent = nullptr);
    // A list of picture files whose cells show them width x height.
    CPicLabelList(unsigned width, unsigned height, QWidget* parent);
    ~CPicLabelList() override;

    void DelAllPics();
    void SetPictureSize(unsigned width, unsigned height);
    // Takes ownership of model; the pictures added next are numbered by it.
    void SetModel(CPicDataModel* model);
    QList<unsigned> AddPics(const QList<QPixmap>& pictures);
    // The same, with each picture as CPicLabel::ShownAt made it for the
    // list's picture size (scaled may be shorter).
    QList<unsigned> AddPics(const QList<QPixmap>& pictures, const QList<QPixmap>& scaled);
    // DelAllPics(), SetPictureSize() and AddPics(pictures, scaled) at once,
    // for a page of pictures put in place of the last: the cells shown are
    // made anew where they stand.
    QList<unsigned> ReplaceAllPics(const QSize& pictureSize, const QList<QPixmap>& pictures,
                                   const QList<QPixmap>& scaled);
    void SetPageSize(unsigned count) { m_uPageSize = count > 0 ? count : 1; }
    void ShowPage(unsigned page);
    void SetCheckBoxVisible(bool visible);
    // Null when no picture has this ID, or when it is a file off the page shown.
    QWidget* GetPicLabel(unsigned id) const;
    int GetCheckedPicCount() const;
    // The IDs of the checked pictures in list order; with ids, the count is also written there.
    QList<unsigned> GetCheckedPics(int* count) const;
    void SetPicChecked(unsigned id, bool checked);
    // Picture-show style: the cells show their pictures alone, without the
    // caption line; tool tips carry any text.
    void SetPictureShowType(bool pictureOnly);
    // Off by default: selecting a cell clears any other selection.
    void SetSupportMultiSel(bool support);
    void SetPicSelected(unsigned id, bool selected);
    // The IDs of the selected pictures in list order.
    QList<unsigned> GetSelectedPics() const;
    bool IsAllChecked() const;
    // Checks or unchecks every cell.
    void SetAllCheckBoxState(bool checked);
    // Removes the cells of these IDs; an ID the list does not hold is skipped.
    void DelPics(const QList<unsigned>& ids);
    // One tool tip per cell, in list order; cells past the list get none.
    void SetLabelTips(const QList<QString>& tips);
    // The tool tip of a file without one, made when its cell is.
    void SetLabelTipSource(std::function<QString(unsigned id)> source);
    // Each cell shows a picture button; pressing it selects the cell.
    void SetPictureButtonShow(bool show);
    // The ID of the first cell in list order; kNoPic without cells.
    unsigned GetFirstPicLsh() const;

    // Picture files, appended in order; their IDs in the same order. A file
    // that does not read shows an empty cell.
    QList<unsigned> AddPics(const QList<QString>& paths);
    // As GetSelectedPics(); model, when given, is filled with the data items
    // of the selected pictures (and nothing else).
    QList<unsigned> GetSelectedPics(CPicDataModel* model) const;
    // The ID of the picture after id in list order; kNoPic for the last or an unknown ID.
    unsigned GetNextPicLsh(unsigned id) const;
    void SetNoSelectedPic();
    // Pages of the files; 0 without files.
    unsigned GetPageCount() const;
    unsigned GetCurrentPage() const { return m_uPage; }
    unsigned GetPageSize() const { return m_uPageSize; }

public slots:
    // Shows that page of the files (kept within the pages there are) and
    // tells it through SignalSetPageInfo.
    void OnShowPage(unsigned int page);
    // Where on the shown page, from 0, the cell is whose picture, details or
    // add-to-library button was pressed last; -1 before any.
    int GetButClickedPic() const { return m_iButClickedPic; }

    // Thumbnails of picture files, as a picture group shows them: the list
    // lays them out in rows of the column count, after any cells above.
    void AddPicLabel(CPicBaseLabel* label);
    // Deletes the thumbnails from position count on.
    void TruncatePicLabels(int count);
    QList<CPicBaseLabel*> GetPicLabels() const { return m_listPicLabels; }
    // Cells and thumbnails alike.
    void SetColumnCount(int columns);

signals:
    void SignalPicCheckStateChanged();
    void SignalPicButtonPushed();
    // The ID of the cell clicked for the detail view.
    void SignalPicLabelClickedWithLsh(unsigned int uLsh);
    // A cell's frequent-person buttons; GetButClickedPic() tells which cell.
    void SignalHFPDDetailClicked();
    void SignalHFPDAddFDLibClicked();
    // The files' pages changed or another page shows; pages count from 1.
    void SignalSetPageInfo(unsigned int uiTotalPageNum, unsigned int uiCurPage);
    // A cell was clicked, before the list selects it.
    void SignalLabelClicked();
    void SignalLabelDbClicked(unsigned int uID);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // One picture file of the list; a cell shows it while its page is shown.
    struct FileEntry
    {
        unsigned id = 0;
        QString path;
        QString tip;
        bool selected = false;
    };

    void Relayout();
    CPicLabel* MakeCell(unsigned id, const QPixmap& picture, const QPixmap& scaled = QPixmap());
    // A cell of the pictures removed last made anew, else a new one.
    CPicLabel* PictureCell(unsigned id, const QPixmap& picture, const QPixmap& scaled);
    // The pictures appended, in cells of inPlace first, made anew, then in
    // cells from PictureCell().
    QList<unsigned> AppendPics(const QList<QPixmap>& pictures, const QList<QPixmap>& scaled,
                               const QList<CPicLabel*>& inPlace);
    void Renew(CPicLabel* cell, unsigned id, const QPixmap& picture, const QPixmap& scaled);
    // The list's picture size and the parts of a cell it shows.
    void FitCell(CPicLabel* cell, const QPixmap& scaled);
    // The entry of that ID, or null; entries are in ascending ID order.
    FileEntry* FindFile(unsigned id);
    const FileEntry* FindFile(unsigned id) const;
    void ShowFilePage();
    void FitPageToSize();
    void OnCellClicked(CPicLabel* cell);
    const QIcon& PictureButtonIcon();
    void NoteButtonClicked(const CPicLabel* cell);

    QGridLayout* m_pGrid = nullptr;
    // Taken from the style once: loading it for each cell cost more than the cell.
    QIcon m_pictureButtonIcon;
    CPicDataModel* m_pModel = nullptr;
    void RelayoutPicLabels(int from);

    QList<CPicLabel*> m_listCells;
    // Cells of the pictures removed, out of the widget tree, for the next
    // pictures: a page's cells cost more to make than to renew.
    QList<CPicLabel*> m_listSpareCells;
    QVector<FileEntry> m_vecFiles;
    // The cells of the file page shown.
    QList<CPicLabel*> m_listFileCells;
    bool m_bFitPage = false;
    std::function<QString(unsigned id)> m_tipSource;
    QList<CPicBaseLabel*> m_listPicLabels;
    int m_iColumns = 5;
    QSize m_picSize{100, 170};
    unsigned m_uPageSize = 25;
    unsigned m_uPage = 1;
    int m_iButClickedPic = -1;
    bool m_bCheckBoxVisible = false;
    bool m_bPictureOnly = false;
    bool m_bMultiSel = false;
    bool m_bPictureButtonShow = false;
};

}  // namespace CorvaGUIToolkit
