#pragma once

// An SVG icon fitted into the widget with an optional text centred under it;
// the attribute items of the capture cards draw their icons and numbers with it.

#include <QFont>
#include <QString>
#include <QSvgRenderer>
#include <QWidget>

class CSvgImgBgWid : public QWidget
{
    Q_OBJECT

public:
    explicit CSvgImgBgWid(QWidget* parent = nullptr);
    ~CSvgImgBgWid() override;

    // An empty path hides the image; any other path counts as an image even
    // when it does not load (nothing is drawn then).
    void SetIcon(const QString& path);
    void SetString(const QString& text);
    void SetFont(const QFont& font);
    // true fits the SVG keeping its proportions, false stretches it.
    void SetScaleOrigin(bool keepProportions);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer m_renderer;
    bool m_bHasImage = false;
    bool m_bHasText = false;
    QString m_strText;
    QFont m_font;
    bool m_bKeepProportions = true;
};
