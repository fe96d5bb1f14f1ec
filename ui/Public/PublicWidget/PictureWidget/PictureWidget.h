#pragma once

// A label that shows an encoded alarm picture, whole or cut to a rectangle
// given in fractions of the picture. It copies the bytes it is handed, so the
// caller's buffer may go as soon as the call returns.

#include <QByteArray>
#include <QLabel>

#include "logical/PublicInterface/AlarmPictureRect.h"

namespace Corvane {

// 0 stretches the picture to the widget; 1 fits it keeping its proportions.
using PictureWidgetScaleType = int;

class CPictureWidget : public QLabel
{
    Q_OBJECT

public:
    explicit CPictureWidget(QWidget* parent = nullptr);
    ~CPictureWidget() override;

    // Null or empty data changes nothing. Otherwise the copy waits for the next
    // resize, or is shown at once when SetShowImgOnResize(false) was set.
    void ShowPictureByBuffer(const unsigned char* data, unsigned int length, const corvane::AlarmPictureRect& rect,
                             bool mark);
    void showImg(QSize size);
    void ClearImg();
    // The frame is always grey; the colour is accepted for the callers' sake.
    void ShowBorder(bool on, QColor colour = QColor());
    void SetPictureScaleType(PictureWidgetScaleType type);
    void SetShowImgOnResize(bool onResize);

    bool HasPendingPicture() const { return !m_baPending.isEmpty(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    PictureWidgetScaleType m_nScaleType = 1;
    QByteArray m_baPending;
    corvane::AlarmPictureRect m_struRect;
    bool m_bBorder = false;
    bool m_bShowOnResize = true;
    bool m_bMarking = false;
};

}  // namespace Corvane
