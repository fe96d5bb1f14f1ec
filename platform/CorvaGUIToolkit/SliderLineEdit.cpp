#include "CorvaGUIToolkit/SliderLineEdit.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QRegularExpressionValidator>

#include "CorvaGUIToolkit/LineEdit.h"
#include "CorvaGUIToolkit/Slider.h"

namespace CorvaGUIToolkit {

CSliderLineEdit::CSliderLineEdit(QWidget* parent)
    : QWidget(parent), m_pSlider(new CSlider(this)), m_pEdit(new CLineEdit(this))
{
    // Any whole number is let through, so that editing always ends and an
    // out-of-range one is taken as the nearest end rather than left showing.
    m_pEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?\\d{0,9}")), m_pEdit));
    m_pSlider->setObjectName(QStringLiteral("SliderLineEditSlider"));
    m_pSlider->setOrientation(Qt::Horizontal);
    m_pSlider->SetToolTipVisible(true);
    m_pEdit->setObjectName(QStringLiteral("SliderLineEditEdit"));
    m_pEdit->setFixedWidth(48);
    m_pEdit->setMinimumHeight(24);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pSlider, 1);
    layout->addWidget(m_pEdit);
    SetRange(0, 100);

    connect(m_pSlider, &QSlider::valueChanged, this, [this](int value) {
        m_pEdit->setText(QString::number(value));
        emit SignalValueChanged(value);
    });
    connect(m_pEdit, &QLineEdit::editingFinished, this, &CSliderLineEdit::OnEditingFinished);
}

void CSliderLineEdit::SetRange(int minimum, int maximum)
{
    if (minimum > maximum)
        std::swap(minimum, maximum);
    m_pSlider->setRange(minimum, maximum);
    m_pEdit->setText(QString::number(m_pSlider->value()));
}

void CSliderLineEdit::SetValue(int value)
{
    m_pSlider->setValue(value);
    m_pEdit->setText(QString::number(m_pSlider->value()));
}

int CSliderLineEdit::GetValue() const
{
    return m_pSlider->value();
}

void CSliderLineEdit::OnEditingFinished()
{
    bool ok = false;
    const int typed = m_pEdit->text().toInt(&ok);
    SetValue(ok ? std::clamp(typed, m_pSlider->minimum(), m_pSlider->maximum()) : m_pSlider->value());
}

}  // namespace CorvaGUIToolkit
