#pragma once

#include <QString>

class QFrame;
class QGridLayout;
class QWidget;

namespace Corvane {

class CGuideFrame;

// Registers the alarm-host guide's pictures (and the shared guide ones) once.
void InitAlarmGuideResources();

// Chinese (client language 1) has its own pictures and font.
bool IsAlarmGuideChinese();
// The guide pages' font family: "幼圆" in Chinese, "Arial" in every other language.
QString AlarmGuideFontFamily();
// The family above at the pixel size, on the widget.
void SetAlarmGuideFont(QWidget* widget, int pixelSize);
// A form's frameless picture frame filling the page without margins; the
// page's layout goes to pageLayout.
CGuideFrame* FillWithGuideFrame(QFrame* page, const QString& name, QGridLayout*& pageLayout);

}  // namespace Corvane
