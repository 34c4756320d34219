#include "caption_label.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

// One change to a label or to the window around it.
struct Step {
    enum Kind { Fore, Back, WindowText, WindowBack } kind;
    QColor color;
};

struct ColourCase {
    const char* name;
    std::vector<Step> steps;
    QColor text; // what the label's text is drawn in at the end
    QColor back; // what its background is filled with at the end; none: the window's
};

class CaptionLabelColoursTest : public testing::TestWithParam<ColourCase> { };

const QColor Red(255, 0, 0);
const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);
const QColor Cream(255, 224, 192);
const QColor Grey(53, 53, 53);

void Apply(const Step& step, QWidget& window, CaptionLabel& label)
{
    QPalette colors = window.palette();
    switch (step.kind) {
    case Step::Fore:
        label.setForeColor(step.color);
        return;
    case Step::Back:
        label.setBackColor(step.color);
        return;
    case Step::WindowText:
        colors.setColor(QPalette::WindowText, step.color);
        break;
    case Step::WindowBack:
        colors.setColor(QPalette::Window, step.color);
        break;
    }
    window.setPalette(colors);
}

// Colours set again to what they are change nothing, and every other change,
// of the label or of the window around it, still shows.
TEST_P(CaptionLabelColoursTest, ShowsTheLastColoursSet)
{
    QWidget window;
    CaptionLabel label(&window);
    for (const Step& step : GetParam().steps) {
        Apply(step, window, label);
    }
    EXPECT_EQ(label.palette().color(QPalette::WindowText), GetParam().text);
    const QColor back = GetParam().back.isValid() ? GetParam().back : window.palette().color(QPalette::Window);
    EXPECT_EQ(label.palette().color(QPalette::Window), back);
}

INSTANTIATE_TEST_SUITE_P(Colours, CaptionLabelColoursTest,
    testing::Values(ColourCase { "SameTextColourTwiceThenAnother",
                        { { Step::Fore, Red }, { Step::Fore, Red }, { Step::Fore, Black } }, Black, QColor() },
        ColourCase { "BackgroundAfterARepeatedTextColour",
            { { Step::Fore, Red }, { Step::Fore, Red }, { Step::Back, Cream } }, Red, Cream },
        // Black is already the window's text colour, yet once set it is the
        // label's own and stays when the window's turns white.
        ColourCase { "TextColourEqualToTheWindowsStaysItsOwn",
            { { Step::WindowText, Black }, { Step::Fore, Black }, { Step::WindowText, White } }, Black, QColor() },
        ColourCase { "TextColourAgainAfterTheWindowChanged",
            { { Step::Fore, Red }, { Step::WindowText, White }, { Step::Fore, Red }, { Step::Fore, Black } }, Black,
            QColor() },
        // Without a background of its own the label follows the window's.
        ColourCase { "RepeatedTextColourKeepsFollowingTheWindowsBackground",
            { { Step::Fore, Red }, { Step::Fore, Red }, { Step::WindowBack, Grey } }, Red, Grey },
        ColourCase { "RepeatedBackgroundKeepsItsBlackText",
            { { Step::Back, Cream }, { Step::Back, Cream }, { Step::WindowText, White } }, Black, Cream }),
    [](const testing::TestParamInfo<ColourCase>& info) { return std::string(info.param.name); });

} // namespace
