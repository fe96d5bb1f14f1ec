#pragma once

#include <QFrame>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QSize>

class QCheckBox;
class QGridLayout;
class QLabel;

namespace CorvaGUIToolkit {

// The pictures of a list, numbered in the order they are added, from 1.
class CPicDataModel
{
public:
    unsigned Add(const QPixmap& picture);
    QPixmap Picture(unsigned id) const { return m_mapPictures.value(id); }

private:
    unsigned m_uLastId = 0;
    QMap<unsigned, QPixmap> m_mapPictures;
};

// One cell of a picture list: the picture, a caption under it and a check box.
class CPicLabel : public QFrame
{
    Q_OBJECT

public:
    CPicLabel(unsigned id, const QPixmap& picture, QWidget* parent = nullptr);

    unsigned GetId() const { return m_uId; }
    void SetText(const QString& text);
    QString GetText() const;
    void SetPictureSize(const QSize& size);
    void SetCheckBoxVisible(bool visible);
    bool IsChecked() const;
    // Emits SignalCheckStateChanged() when the state changes, as a click does.
    void SetChecked(bool checked);
    QCheckBox* GetCheckBox() const { return m_pCheckBox; }

signals:
    void SignalCheckStateChanged();

private:
    unsigned m_uId;
    QPixmap m_picture;
    QLabel* m_pPicture = nullptr;
    QLabel* m_pCaption = nullptr;
    QCheckBox* m_pCheckBox = nullptr;
};

// A grid of picture cells, five to a row, shown a page at a time.
class CPicLabelList : public QFrame
{
    Q_OBJECT

public:
    explicit CPicLabelList(QWidget* parent = nullptr);
    ~CPicLabelList() override;

    void DelAllPics();
    void SetPictureSize(unsigned width, unsigned height);
    // Takes ownership of model; the pictures added next are numbered by it.
    void SetModel(CPicDataModel* model);
    QList<unsigned> AddPics(const QList<QPixmap>& pictures);
    void SetPageSize(unsigned count) { m_uPageSize = count > 0 ? count : 1; }
    void ShowPage(unsigned page);
    void SetCheckBoxVisible(bool visible);
    // Null when no picture has this ID.
    QWidget* GetPicLabel(unsigned id) const;
    int GetCheckedPicCount() const;
    // The IDs of the checked pictures in list order; with ids, the count is also written there.
    QList<unsigned> GetCheckedPics(int* count) const;
    void SetPicChecked(unsigned id, bool checked);

signals:
    void SignalPicCheckStateChanged();

private:
    void Relayout();

    QGridLayout* m_pGrid = nullptr;
    CPicDataModel* m_pModel = nullptr;
    QList<CPicLabel*> m_listCells;
    QSize m_picSize{100, 170};
    unsigned m_uPageSize = 25;
    unsigned m_uPage = 1;
    bool m_bCheckBoxVisible = false;
};

}  // namespace CorvaGUIToolkit
