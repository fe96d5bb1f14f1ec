#pragma once

#include <QLabel>

namespace CorvaGUIToolkit {

// A one-line label for texts of any length, such as a camera or library name
// on a card or a page header: a text wider than the label ends in an ellipsis
// and the whole text shows as the tooltip. Its size hints never grow with the
// text, so a long name cannot widen the layout or window it sits in. Forms
// promote a QLabel to it; code sets the text with SetFullText.
class CElideLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CElideLabel(QWidget* parent = nullptr);

    void SetFullText(const QString& text);
    const QString& GetFullText() const { return m_strFullText; }

    // Small enough that a layout may give the label less room than its text.
    QSize minimumSizeHint() const override;
    // As small: the label takes the room its layout has to spare.
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Elide();

    QString m_strFullText;
};

}  // namespace CorvaGUIToolkit
