#include "ui/MainWindow/Title/Intelligent/SmartPicture/WrappedLine.h"

#include <QEvent>
#include <QLabel>

namespace Corvane::WrappedLine {
namespace {

constexpr int kMostLines = 3;

class CResizeFollower : public QObject
{
public:
    explicit CResizeFollower(QLabel* label) : QObject(label), m_pLabel(label) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_pLabel && event->type() == QEvent::Resize)
            Fit(m_pLabel);
        return QObject::eventFilter(watched, event);
    }

private:
    QLabel* m_pLabel;
};

}  // namespace

void Follow(QLabel* label)
{
    label->installEventFilter(new CResizeFollower(label));
    Fit(label);
}

void Fit(QLabel* label)
{
    // A word-wrapped label asks for it again with each new text.
    QSizePolicy policy = label->sizePolicy();
    if (policy.hasHeightForWidth()) {
        policy.setHeightForWidth(false);
        label->setSizePolicy(policy);
    }
    // An empty label keeps the height of one line; a longer text than the
    // most lines leaves the picture above its room and shows whole in the
    // tooltip.
    const int line = label->fontMetrics().lineSpacing();
    const int needed = label->heightForWidth(label->width());
    const int most = kMostLines * line + 2 * label->margin() + label->frameWidth() * 2;
    const int height = qBound(label->fontMetrics().height(), needed, most);
    label->setToolTip(needed > most ? label->text() : QString());
    if (label->minimumHeight() != height || label->maximumHeight() != height)
        label->setFixedHeight(height);
}

}  // namespace Corvane::WrappedLine
