#include "ui/MainWindow/Title/Guide/AlarmGuideStyle.h"

#include <QGridLayout>
#include <QWidget>

#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/ClientConfigManager.h"
#include "ui/MainWindow/Title/Guide/GuideStepStyle.h"
#include "ui/Public/PublicWidget/GuideFrame.h"

// Outside any namespace, as Qt's resource initialisation requires. The
// completion page's tick comes with the attendance guide's pictures.
static void InitAlarmGuideQtResources()
{
    Q_INIT_RESOURCE(AlarmGuide);
    Q_INIT_RESOURCE(AttendanceGuide);
}

namespace Corvane {
namespace {

constexpr int kAlarmGuideChinese = 1;

}  // namespace

void InitAlarmGuideResources()
{
    static const bool registered = [] {
        InitGuideResources();
        InitAlarmGuideQtResources();
        return true;
    }();
    (void)registered;
}

bool IsAlarmGuideChinese()
{
    return CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::Instance()->GetClientLanguage() ==
           kAlarmGuideChinese;
}

QString AlarmGuideFontFamily()
{
    return IsAlarmGuideChinese() ? QStringLiteral("幼圆") : QStringLiteral("Arial");
}

void SetAlarmGuideFont(QWidget* widget, int pixelSize)
{
    QFont font = widget->font();
    font.setFamily(AlarmGuideFontFamily());
    font.setPixelSize(pixelSize);
    widget->setFont(font);
}

CGuideFrame* FillWithGuideFrame(QFrame* page, const QString& name, QGridLayout*& pageLayout)
{
    pageLayout = new QGridLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    auto* frame = new CGuideFrame(page);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::NoFrame);
    pageLayout->addWidget(frame, 0, 0);
    return frame;
}

}  // namespace Corvane
