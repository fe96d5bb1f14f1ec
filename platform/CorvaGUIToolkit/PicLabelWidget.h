#pragma once

#include <QLabel>

class QToolButton;

namespace CorvaGUIToolkit {

// The picture of a picture-list cell. In the frequent-person look it carries
// two buttons over its lower edge, details and adding the face to a face
// library; in the detail look only the second. Neither before a look is set.
class CPicLabelWidget : public QLabel
{
    Q_OBJECT

public:
    explicit CPicLabelWidget(QWidget* parent = nullptr);

    // true: frequent-person look; false: detail look.
    void SetHFPDOrDetail(bool hfpd);
    bool HasLook() const { return m_bLook; }

signals:
    void SignalDetailClicked();
    void SignalAddFDLibClicked();

private:
    QToolButton* m_pDetailBtn = nullptr;
    QToolButton* m_pAddFDLibBtn = nullptr;
    bool m_bLook = false;
};

}  // namespace CorvaGUIToolkit
