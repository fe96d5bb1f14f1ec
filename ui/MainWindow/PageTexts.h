#pragma once

#include <QPixmap>
#include <QString>

namespace Corvane {

// The fixed texts and pictures of a page: its frame ID, its name and
// description (translated in the page class's own context) and the resource
// paths of its icons. A null text or path gives an empty text or picture.
struct PageTexts
{
    const char* frameID;
    const char* context;
    const char* name;
    const char* description;
    const char* panelIcon;
    const char* tabIcon;
    const char* menuIcon;

    QString FrameID() const;
    QString Translate(const char* text) const;
    static QPixmap Picture(const char* path);
};

}  // namespace Corvane
