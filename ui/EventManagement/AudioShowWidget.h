#pragma once

// The live audio input levels of a channel as a row of bars, newest at the
// left, with a threshold line over them. Only levels 0 to 100 are kept, at
// most 60 of them; every accepted level is painted before InsertData returns.

#include <QPixmap>
#include <QVector>
#include <QWidget>

class CAudioShowWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kMaxSamples = 60;

    explicit CAudioShowWidget(QWidget* parent);
    ~CAudioShowWidget() override;

    void InsertData(int level);
    void InsertVector(float value);
    void SetThreshold(float value);
    void SetShowLine(bool show);
    void SetWidgetSize(int width, int height);
    void Clear();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Draws every bar into the bars' picture.
    void DrawAudioRect();
    void DrawBar(QPainter& painter, int x, float sample);
    void FillRing(QPainter& painter, const QRect& screen, const QColor& colour);
    void AddNewestBar(bool wasFull);
    void DrawThresholdLine(QPainter& painter);

    QVector<float> m_vecSamples;
    float m_fThreshold = 0.5f;
    int m_iWidth = 480;
    int m_iHeight = 200;
    int m_iBarWidth = 8;
    bool m_bShowLine = true;
    // The background and the bars as last drawn; redrawn whole only when the
    // threshold, the size or the samples other than the newest changed.
    QPixmap m_pixBars;
    bool m_bBarsValid = false;
    // Columns the bars moved right since the picture was drawn whole.
    int m_iShift = 0;
};
