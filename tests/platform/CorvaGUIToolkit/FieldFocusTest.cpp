#include "CorvaGUIToolkit/FieldFocus.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QVBoxLayout>

namespace field_focus_test {

TEST(FieldFocusTest, TheFirstEmptyFieldTakesTheFocus)
{
    struct Case
    {
        const char* what;
        QStringList texts;
        int focused;
    };
    const Case cases[] = {
        {"all empty", {"", "", ""}, 0},
        {"the name filled in", {"admin", "", ""}, 1},
        {"a gap after the first", {"admin", "", "x"}, 1},
        {"only the last empty", {"admin", "secret", ""}, 2},
        {"all filled: the last", {"admin", "secret", "secret"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        std::vector<QLineEdit*> fields;
        for (const QString& text : c.texts) {
            fields.push_back(new QLineEdit(text, &window));
            layout->addWidget(fields.back());
        }
        CorvaGUIToolkit::FocusFirstEmpty({fields[0], fields[1], fields[2]});
        EXPECT_EQ(window.focusWidget(), fields[c.focused]);
    }
}

TEST(FieldFocusTest, MissingFieldsArePassedOver)
{
    QWidget window;
    auto* name = new QLineEdit("admin", &window);
    auto* password = new QLineEdit(&window);
    CorvaGUIToolkit::FocusFirstEmpty({nullptr, name, nullptr, password, nullptr});
    EXPECT_EQ(window.focusWidget(), password);
    CorvaGUIToolkit::FocusFirstEmpty({nullptr});
    EXPECT_EQ(window.focusWidget(), password) << "nothing to focus changes nothing";
}

}  // namespace field_focus_test
