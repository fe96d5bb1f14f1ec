#pragma once

#include <QIcon>

namespace Corvane {

// Makes the pictures of the title menus known to Qt's resource system: they
// are compiled into this static library, whose resources are registered only
// when something refers to them. Any number of calls; GUI thread.
void InitMenuImages();

// The path of a picture of the menus' own folder, ":/Corvane/Menu/Images/System/Menu/".
QString MenuPicturePath(const char* file);
// A picture of that folder.
QIcon MenuIcon(const char* file);

}  // namespace Corvane
