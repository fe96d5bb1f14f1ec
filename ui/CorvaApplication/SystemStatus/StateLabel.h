#pragma once

#include <QLabel>
#include <QString>
#include <QTimer>

class CDispFrame;

// A label of the status strip: every second it asks the system status monitor
// for the usages and shows its own one, as an icon that turns to alarm above
// 60 % and to abnormal above 80 %, or as a short text ("CPU:37%"). In icon
// style hovering pops up the usage's name and value beneath the label.
class CStateLabel : public QLabel
{
    Q_OBJECT

public:
    enum Kind
    {
        KindNetwork = 0,
        KindCpu = 1,
        KindMemory = 2,
        // A plain label shows nothing of its own.
        KindNone = 3,
    };

    static constexpr int kSampleIntervalMs = 1000;

    explicit CStateLabel(QWidget* parent = nullptr);

    // Draw the label as one kind shows the value, unclamped.
    void ChangeNetIconByValue(int value);
    void ChangeCPUIconByValue(int value);
    void ChangeMemIconByValue(int value);

    // Icon style when graphic, text style otherwise; redraws the label's own kind with 0.
    void OpenGraphicStyle(bool graphic);
    void ShowStateFrame(const QString& title, const QString& value);
    // Shows the pop-up centred under the label, its top edge on the label's bottom row.
    void CalculatePos();
    void HideStateFrame();

public slots:
    // One sampling tick; the timer calls it every kSampleIntervalMs.
    virtual void OnProcessState();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

    int m_nKind = KindNone;

private:
    void ChangeIconByValue(int kind, int value);

    QString m_strTitle;
    QString m_strValue;
    QTimer m_tmrSample;
    int m_nLastValue = 0;
    QString m_strIconFolder;
    bool m_bGraphic = true;
    CDispFrame* m_pDispFrame = nullptr;
};
