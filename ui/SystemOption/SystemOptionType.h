#pragma once

// The page the options dialog opens on, numbered as the pages stand in its
// list when every optional page is present.
namespace SystemOptionType {

enum Type : int
{
    General = 0,
    PreviewAndPlayback = 1,
    Image = 2,
    File = 3,
    Toolbar = 4,
    KeyboardAndJoystick = 5,
    AlarmSound = 6,
    Email = 7,
    VideoIntercom = 8,
    AccessControl = 9,
};

}  // namespace SystemOptionType
