#pragma once

#include <initializer_list>

class QLineEdit;

namespace CorvaGUIToolkit {

// Gives the keyboard focus to the first of the fields, in the order the user
// fills them, that is still empty, so that what is typed first lands where it
// belongs (a password after a filled-in name, never in the name, unmasked);
// to the last field when all are filled. Null fields are passed over.
void FocusFirstEmpty(std::initializer_list<QLineEdit*> fields);

}  // namespace CorvaGUIToolkit
