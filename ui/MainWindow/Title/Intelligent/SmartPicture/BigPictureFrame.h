#pragma once

#include "CorvaGUIToolkit/Label.h"

#include <QFrame>

class QPushButton;

namespace Corvane {

// The large picture of a detail area with its target outlined in red; the
// rectangle is in pixels of the label.
class CBigPictureLabel : public CorvaGUIToolkit::CLabel
{
    Q_OBJECT

public:
    // The label is built without a parent: the layout that takes it gives it one.
    explicit CBigPictureLabel(QObject* parent = nullptr);

    // Repaints once when the rectangle changes, so it shows without the label
    // having to repaint continuously.
    void SetPictureRect(float x, float y, float width, float height);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    float m_fLeft = 0;
    float m_fTop = 0;
    float m_fWidth = 0;
    float m_fHeight = 0;
};

// The detail area's picture, optionally a second one beside it, and the
// maximise button; the target rectangle is kept as fractions of the picture
// and turned into pixels whenever the size or the pictures change.
class CBigPictureFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CBigPictureFrame(QWidget* parent);

    // Takes effect at the next SetPixmap or resize.
    void SetPictureRect(float x, float y, float width, float height);
    void SetPixmap(const QPixmap& picture, const QPixmap& second);
    void SetMaxBtnStyle(bool bMaximized);
    void SetMaxBtnVisible(bool bVisible);

signals:
    void SignalDoubleClicked();
    void SignalMaxBtnClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPushButton* m_pBtnMax;
    CBigPictureLabel* m_pPictureLabel;
    CorvaGUIToolkit::CLabel* m_pSecondLabel;
    float m_fLeft = 0;
    float m_fTop = 0;
    float m_fWidth = 0;
    float m_fHeight = 0;
    bool m_bTwoPictures = false;
};

}  // namespace Corvane
