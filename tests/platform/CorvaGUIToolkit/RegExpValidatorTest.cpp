#include "CorvaGUIToolkit/RegExpValidator.h"

#include <gtest/gtest.h>

#include "CorvaGUIToolkit/IntValidator.h"

namespace reg_exp_validator_test {

using State = QValidator::State;

State Validate(const QValidator& validator, QString text)
{
    int position = text.size();
    return validator.validate(text, position);
}

TEST(RegExpValidatorTest, EachKindAdmitsItsInput)
{
    struct Case
    {
        int kind;
        QString input;
        State expected;
        const char* what;
    };
    const Case cases[] = {
        {16, "admin", State::Acceptable, "a user name"},
        {16, "", State::Acceptable, "empty: the dialogs name emptiness themselves"},
        {16, "Pa$$w0rd!#%&*()", State::Acceptable, "special characters of passwords"},
        {16, QString(16, 'x'), State::Acceptable, "exactly the limit"},
        {16, QString(17, 'x'), State::Invalid, "one past the limit"},
        {16, QString::fromUtf8("Jos\xC3\xA9 M\xC3\xBCller"), State::Acceptable, "letters beyond ASCII"},
        {16, "tab\there", State::Invalid, "control characters"},
        {64, QString(64, 'x'), State::Acceptable, "a longer limit"},
        {64, QString(65, 'x'), State::Invalid, "past the longer limit"},
        {39, "192.168.1.10", State::Acceptable, "an IPv4 address"},
        {39, "192.168.", State::Intermediate, "an address being typed"},
        {39, "256.1.1.1", State::Invalid, "a number above 255"},
        {39, "1.2.3.4.5", State::Invalid, "five numbers"},
        {39, "10.0.0.x", State::Invalid, "a letter"},
        {48, "ops.night@example.org", State::Acceptable, "an e-mail address"},
        {48, "o'brien@example.org", State::Acceptable, "a quote: the page's own check names it"},
        {48, "a@x;b@y", State::Invalid, "the separator of the address list"},
        {48, "Desk <desk@example.org>", State::Invalid, "a display name and brackets"},
        {48, "a@x\r\nBcc: spy@y", State::Invalid, "a line break that would start a header"},
        {48, QString(255, 'x'), State::Invalid, "longer than any address"},
        {50, "fe80::1", State::Acceptable, "an IPv6 address"},
        {50, "::ffff:192.168.1.1", State::Acceptable, "an IPv4-mapped IPv6 address"},
        {50, "fe80::g1", State::Invalid, "a letter that is no hex digit"},
    };
    for (const Case& c : cases) {
        const CorvaGUIToolkit::CRegExpValidator validator(c.kind);
        EXPECT_EQ(Validate(validator, c.input), c.expected) << "kind " << c.kind << ": " << c.what;
    }
}

TEST(RegExpValidatorTest, PortValidatorLeavesTheRangeMessageToTheDialog)
{
    const CorvaGUIToolkit::CIntValidator ports(1, 65535);
    EXPECT_EQ(Validate(ports, "1024"), State::Acceptable);
    EXPECT_EQ(Validate(ports, "65535"), State::Acceptable);
    EXPECT_EQ(Validate(ports, "0"), State::Intermediate) << "the dialog's own check answers";
    EXPECT_EQ(Validate(ports, "70000"), State::Invalid) << "cannot become a port by typing on";
    EXPECT_EQ(Validate(ports, "80a"), State::Invalid);
}

}  // namespace reg_exp_validator_test
