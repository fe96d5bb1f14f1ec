#pragma once

// The live audio input levels of a channel as a row of bars, newest at the
// left, with a threshold line over them. Only levels 0 to 100 are kept, at
// most 60 of them; every accepted level is painted before InsertData returns.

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
    void DrawAudioRect(QPainter& painter);
    void DrawThresholdLine(QPainter& painter);

    QVector<float> m_vecSamples;
    float m_fThreshold = 0.5f;
    int m_iWidth = 480;
    int m_iHeight = 200;
    int m_iBarWidth = 8;
    bool m_bShowLine = true;
};
