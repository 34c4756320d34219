// Under a dark desktop palette every control with a designed background
// keeps its designed text colour, every other label follows the palette,
// and the boxes and menus follow the palette as they always do.
#include "settings_fixture.h"

#include <QApplication>
#include <QMenuBar>

namespace {

// Both the fixture and the expectations build their colours here, so a control that follows the
// palette compares exactly equal. Each setColor without a group sets the active, inactive and
// disabled colours alike.
QPalette DarkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, QColor(235, 235, 235));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(235, 235, 235));
    dark.setColor(QPalette::Button, QColor(60, 60, 60));
    dark.setColor(QPalette::ButtonText, QColor(235, 235, 235));
    return dark;
}

class DarkThemeTest : public SettingsTest {
protected:
    void SetUp() override
    {
        // The palette goes in before Open and OpenSettingsWindow, so both windows are built under
        // the dark colours, not switched to them later.
        SettingsTest::SetUp();
        saved = QApplication::palette();
        QApplication::setPalette(DarkPalette());
        Open();
        OpenLedger("家計", { "食費", "光熱費" });
        program->settings.OpenSettingsWindow();
    }
    void TearDown() override
    {
        SettingsTest::TearDown();
        // The palette belongs to the whole application, so without this every later test in the
        // same process would run dark.
        QApplication::setPalette(saved);
    }

    QPalette saved;
};

// The background decides which rule a label must meet. One whose back colour is the palette's
// Window, 53,53,53, must have the light 235,235,235 text; a label on any other background must
// keep black or red. findChildren searches the whole tree, so labels nested inside frames are
// checked too.
void ExpectReadable(QWidget* window)
{
    const QPalette dark = DarkPalette();
    for (CaptionLabel* label : window->findChildren<CaptionLabel*>()) {
        SCOPED_TRACE(label->caption().toStdString());
        const QColor back = label->backColor();
        const QColor text = label->foreColor();
        if (back == dark.color(QPalette::Window)) {
            EXPECT_EQ(text, dark.color(QPalette::WindowText));
        } else {
            EXPECT_TRUE(text == QColor(0, 0, 0) || text == QColor(255, 0, 0)) << text.name().toStdString();
        }
    }
    for (QCheckBox* box : window->findChildren<QCheckBox*>()) {
        SCOPED_TRACE(box->text().toStdString());
        EXPECT_EQ(box->palette().color(QPalette::Window), QColor(224, 224, 224));
        // A palette keeps separate colours for active and inactive windows, so text that is black
        // in one group could still turn light when the window loses the focus.
        EXPECT_EQ(box->palette().color(QPalette::Active, QPalette::WindowText), QColor(0, 0, 0));
        EXPECT_EQ(box->palette().color(QPalette::Inactive, QPalette::WindowText), QColor(0, 0, 0));
    }
}

TEST_F(DarkThemeTest, DesignedColoursReadUnderADarkPalette)
{
    ExpectReadable(form);
    Form2* w = Settings();
    ASSERT_NE(w, nullptr);
    ExpectReadable(w);
    // ExpectReadable accepts either rule for any label, so these lines pin which label falls under
    // which: two follow the palette, one stays black and one stays red.
    EXPECT_EQ(LabelNamed(*form, "Label1")->foreColor(), DarkPalette().color(QPalette::WindowText));
    EXPECT_EQ(w->Label8->foreColor(), DarkPalette().color(QPalette::WindowText));
    EXPECT_EQ(w->Label1->foreColor(), QColor(0, 0, 0));
    EXPECT_EQ(LabelNamed(*form, "Label8")->foreColor(), QColor(255, 0, 0));
    // The memo button's grey comes from its style sheet, the text with it.
    ButtonNamed(*form, "Command4")->ensurePolished();
    // A style sheet reaches a widget's palette only when the widget is polished, so this colour is
    // read after that call.
    EXPECT_EQ(ButtonNamed(*form, "Command4")->palette().color(QPalette::ButtonText), QColor(0, 0, 0));
}

TEST_F(DarkThemeTest, BoxesAndMenusFollowThePalette)
{
    const QPalette dark = DarkPalette();
    Form2* w = Settings();
    ASSERT_NE(w, nullptr);
    // The casts give the list one element type, which the loop needs to deduce it from different
    // box classes.
    for (QWidget* box :
        { static_cast<QWidget*>(RowAmount(*form, 1)), static_cast<QWidget*>(ComboNamed(*form, "Combo1")),
            static_cast<QWidget*>(w->Text3), static_cast<QWidget*>(w->Combo3), static_cast<QWidget*>(w->List1) }) {
        EXPECT_EQ(box->palette().color(QPalette::Base), dark.color(QPalette::Base));
        EXPECT_EQ(box->palette().color(QPalette::Text), dark.color(QPalette::Text));
    }
    EXPECT_EQ(form->menuBar()->palette().color(QPalette::Window), dark.color(QPalette::Window));
    EXPECT_EQ(MenuNamed(*form, "menu00")->palette().color(QPalette::WindowText), dark.color(QPalette::WindowText));
}

} // namespace
