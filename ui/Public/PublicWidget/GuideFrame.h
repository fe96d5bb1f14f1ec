#pragma once

#include <QFrame>

namespace Corvane {

// A frame with a picture file stretched over all of it. The file is read on
// every paint, so that a picture changed on disk shows at the next repaint.
class CGuideFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CGuideFrame(QWidget* parent = nullptr);

    // Stored only; the page repaints when it needs to.
    void SetDrawPixmap(const QString& path);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_strPixmapPath;
};

}  // namespace Corvane
