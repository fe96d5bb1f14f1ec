#pragma once

#include <QFrame>
#include <QList>
#include <QStringList>

class QGridLayout;

namespace CorvaGUIToolkit {

class CPicBaseLabel;
class CPicDataModel;
class CPicFrame;

// A paged grid of picture frames: each a title over a picture file and rows of
// "label value" texts. Frames are numbered from 1 in the order they are made;
// a position past the end appends. Selecting a frame is a click on its picture.
class CPicFrameList : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kColumns = 4;
    static constexpr int kRows = 3;

    // A frame is frameWidth wide; its title and text rows take textHeight under the picture.
    CPicFrameList(unsigned frameWidth, unsigned textHeight, QWidget* parent = nullptr);
    ~CPicFrameList() override;

    // Takes ownership; per-picture data of the frames.
    void SetModel(CPicDataModel* model);
    CPicDataModel* GetModel() const { return m_pModel; }

    // The new frame's ID (never 0).
    unsigned InsertPic(int position, const QString& path);
    void SetPicTitle(unsigned id, const QString& title);
    QString GetPicTitle(unsigned id) const;
    void AddRowTexts(unsigned id, const QStringList& labels, const QStringList& values);
    // "label value" per row, in order.
    QStringList GetRowTexts(unsigned id) const;
    void UpdatePic(unsigned id, const QString& path);
    void DelPics(unsigned id);
    // The frames' pictures in list order.
    void GetPicLabels(QList<CPicBaseLabel*>& labels) const;
    QList<unsigned> GetSelectedPics() const;
    int GetSelectedPicCount() const;
    bool IsContain(unsigned id) const;
    void ShowPage(unsigned page);
    unsigned GetPageCount() const;
    unsigned GetCurrentPage() const { return m_uPage; }

public slots:
    void OnShowPage(unsigned page);

signals:
    void SignalPicFrameSelected(unsigned int uPicLsh, bool bSelected);
    void SignalSetPageInfo(unsigned int uiTotalPageNum, unsigned int uiCurPage);

private:
    CPicFrame* Find(unsigned id) const;
    void Relayout();

    QGridLayout* m_pGrid = nullptr;
    CPicDataModel* m_pModel = nullptr;
    QList<CPicFrame*> m_listFrames;
    QSize m_picSize;
    unsigned m_uTextHeight;
    unsigned m_uNextId = 1;
    unsigned m_uPage = 1;
};

}  // namespace CorvaGUIToolkit
