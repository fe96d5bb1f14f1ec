#pragma once

// A checkable button standing for one attribute bit of one kind of target in
// the console's settings; every click reports its record with the new state,
// so that one slot serves all attribute buttons.

#include <cstdint>

#include <QMetaType>
#include <QPushButton>

namespace Corvane {

class CPushButtonWithAttr : public QPushButton
{
    Q_OBJECT

public:
    struct AttrStruct
    {
        // 1 face, 2 human body, 3 motor vehicle, 4 non-motor vehicle, 5 three-wheel.
        std::int32_t iTargetType = 0;
        // Word 0, 1 or 2 of the kind's masks.
        std::int32_t iWordIndex = 0;
        std::uint32_t dwAttrBit = 0;
        bool bSelected = false;
    };

    explicit CPushButtonWithAttr(QWidget* parent = nullptr);
    ~CPushButtonWithAttr() override;

    // Takes the whole record; the button shows the record's state.
    void SetAttribute(CPushButtonWithAttr::AttrStruct attr);
    // The look and the state, without a SignalClicked.
    void SetSelectStatus(bool selected);

signals:
    void SignalClicked(CPushButtonWithAttr::AttrStruct attrType);

private slots:
    void OnClicked();

private:
    bool m_bSelected = false;
    AttrStruct m_struAttr;
};

}  // namespace Corvane

Q_DECLARE_METATYPE(Corvane::CPushButtonWithAttr::AttrStruct)
