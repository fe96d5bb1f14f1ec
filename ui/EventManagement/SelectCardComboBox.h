#pragma once

#include <QModelIndex>

#include "CorvaGUIToolkit/ComboBox.h"

namespace ACC {

class CSelectCardComboBoxViewContainer;

// The editable box in which a card is named: typed, or picked from a popup
// of the cards the client knows. In the card-number type (0) its text is a
// card number, in any other type the holder's name. GUI thread.
class CSelectCardComboBox : public CorvaGUIToolkit::CComboBox
{
    Q_OBJECT

public:
    // Every box starts in the card-number type, whatever type says; a caller
    // that wants another calls SetType.
    CSelectCardComboBox(QWidget* parent, int type = 0);

    // Gives the box a new line edit for the type.
    void SetType(int type);
    // A height other than -1 replaces the computed popup height; the width
    // is kept and has no effect.
    void SetViewSize(int width, int height);

    void showPopup() override;
    // Clears the popup's filter and closes it.
    void hidePopup() override;

protected:
    // A press on the arrow while the popup is open closes it.
    void mousePressEvent(QMouseEvent* event) override;

private slots:
    void OnSetCurrentIndex(QModelIndex index);

private:
    QRect PopupGeometry() const;
    void MakeTextCurrent();

    CSelectCardComboBoxViewContainer* m_pViewContainer = nullptr;
    int m_iViewWidth = -1;
    int m_iViewHeight = -1;
    int m_iType = 0;
};

}  // namespace ACC
