#pragma once

#include <QFrame>
#include <QLabel>
#include <QList>
#include <QPixmap>

namespace CorvaGUIToolkit {
class CPushButton;
}

// A caption in a frameless window of its own, cut to its text and icon so
// that it floats over whatever lies below.
class CTransparentLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CTransparentLabel(QWidget* parent = nullptr);

    void DrawText(QPainter* painter);
    void DrawImage(QPainter* painter);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

// A one-row film strip of thumbnails scrolled one thumbnail at a time by
// arrow buttons. Holding the mouse on a thumbnail frames it and shows the
// caption under it. Add the pictures before showing (or resize after), as
// the hidden part of the strip is measured on resize.
class CPhotoBrowser : public QFrame
{
    Q_OBJECT

public:
    explicit CPhotoBrowser(QWidget* parent = nullptr);

    void AddPhoto(const QPixmap& photo);
    // Back to the empty strip scrolled to its start.
    void Clear();
    void SetLabelText(const QString& text);

public slots:
    void MoveLeft();
    void MoveRight();

protected:
    void RepaintPixmap();
    void DrawBackground(QPainter* painter);
    void Draw(QPainter* painter);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap m_pixBuffer;
    CorvaGUIToolkit::CPushButton* m_pBtnLeft = nullptr;
    CorvaGUIToolkit::CPushButton* m_pBtnRight = nullptr;
    QList<QPixmap> m_listPhoto;
    int m_nLeftOffset = 0;
    int m_nRightRemain = 0;
    int m_nStripWidth = 0;
    int m_nPressX = 0;
    CTransparentLabel* m_pLabel = nullptr;
};
