#pragma once

// The pictures of the option pages (SystemOption.qrc); the windows that set
// up the option form call it first.
void InitSystemOptionResources();
