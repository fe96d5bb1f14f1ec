#pragma once

#include <QColor>
#include <QRect>

#include "CorvaGUIToolkit/Label.h"

namespace Corvane {

// Paints a bold title above a grey description, each in its own band of the
// label, then the label's own content over them. The title colour is the
// property m_qColor, so that style sheets can set it.
class CDrawLabel : public CorvaGUIToolkit::CLabel
{
    Q_OBJECT
    Q_PROPERTY(QColor m_qColor READ GetColor WRITE SetColor)

public:
    // Where the texts go and how they are laid out; a rectangle is null when
    // its text is empty.
    struct TextLayout
    {
        QRect rcTitle;
        QRect rcDescription;
        int nTitleFlags = 0;
        int nDescriptionFlags = 0;
    };

    explicit CDrawLabel(QWidget* parent = nullptr);

    // Stored only; the page repaints when it needs to.
    void SetItemText(const QString& text);
    void SetItemDescription(const QString& description);
    QColor GetColor() const;
    void SetColor(const QColor& color);

    TextLayout GetTextLayout() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_strItemText;
    QString m_strItemDescription;
    QColor m_qColor;
};

}  // namespace Corvane
