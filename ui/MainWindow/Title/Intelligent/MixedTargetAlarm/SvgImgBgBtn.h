#pragma once

// A push button that draws nothing but its SVG image, stretched over it.

#include <QPushButton>
#include <QString>
#include <QSvgRenderer>

class CSvgImgBgBtn : public QPushButton
{
    Q_OBJECT

public:
    explicit CSvgImgBgBtn(QWidget* parent = nullptr);
    ~CSvgImgBgBtn() override;

    // As CSvgImgBgWid::SetIcon.
    void SetIcon(const QString& path);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer m_renderer;
    bool m_bHasImage = false;
};
