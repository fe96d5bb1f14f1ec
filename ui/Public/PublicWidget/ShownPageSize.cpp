#include "ui/Public/PublicWidget/ShownPageSize.h"

#include <QStackedWidget>
#include <QTabWidget>

namespace Corvane {

namespace {

template <class Stack>
void FollowShownPage(Stack& stack)
{
    const auto resize = [&stack] {
        for (int index = 0; index < stack.count(); ++index) {
            const QSizePolicy::Policy policy =
                index == stack.currentIndex() ? QSizePolicy::Preferred : QSizePolicy::Ignored;
            stack.widget(index)->setSizePolicy(policy, policy);
        }
        stack.updateGeometry();
    };
    resize();
    QObject::connect(&stack, &Stack::currentChanged, &stack, resize);
}

}  // namespace

void SizeToShownPage(QStackedWidget& stack)
{
    FollowShownPage(stack);
}

void SizeToShownPage(QTabWidget& tabs)
{
    FollowShownPage(tabs);
}

}  // namespace Corvane
