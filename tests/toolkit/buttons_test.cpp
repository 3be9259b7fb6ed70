#include "toolkit/form.h"
#include "toolkit/images.h"
#include "toolkit/widgets.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <string>
#include <type_traits>
#include <vector>

namespace {

class DigitsPanel : public ::testing::Test {
public:
    void SetUp() override {
        form.SetBounds(0, 0, 300, 300);
        panel = new Panel(&form, "DigitsPanel");
        panel->SetBounds(10, 10, 160, 160);
        for (int i = 0; i < 3; ++i) {
            auto* radio = new RadioButton(panel, "DigitsRadio" + std::to_string(i + 3));
            radio->SetText(std::to_string(i + 3));
            radio->SetBounds(20, 30 + 30 * i, radio->TextWidth(radio->Text()) + 24, DefaultHeight);
            radios.push_back(radio);
        }
        other = new RadioButton(panel, "OtherGroup");
        other->SetGroupIndex(1);
        other->SetChecked(true);
        radios[1]->SetChecked(true);
        for (RadioButton* radio : radios) {
            radio->OnChange(
                [this, radio] { changes.push_back(radio->Text() + (radio->Checked() ? "+" : "-")); });
        }
        other->OnChange([this] { changes.push_back("other"); });
        form.Show();
    }
    void TearDown() override { form.Close(); }

    Form form{"F_Radio"};
    Panel* panel = nullptr;
    std::vector<RadioButton*> radios;
    RadioButton* other = nullptr;
    std::vector<std::string> changes;
};

TEST_F(DigitsPanel, TheUncheckedButtonReportsItsChangeBeforeTheCheckedOne) {
    QTest::mouseClick(radios[2], Qt::LeftButton);
    EXPECT_EQ(changes, (std::vector<std::string>{"4-", "5+"}));
    changes.clear();
    radios[0]->SetChecked(true);
    EXPECT_EQ(changes, (std::vector<std::string>{"5-", "3+"}));
    changes.clear();
    QTest::mouseClick(radios[0], Qt::LeftButton);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(radios[0]->Checked());
    EXPECT_TRUE(other->Checked());
}

TEST(CheckBox, OnChangeRunsForClicksAndForTheProgram) {
    CheckBox box(nullptr, "PressureBox");
    box.SetText("absolute");
    box.resize(100, 20);
    int changes = 0;
    box.OnChange([&] { ++changes; });
    box.show();
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(8, 10));
    EXPECT_TRUE(box.Checked());
    box.SetChecked(false);
    box.SetChecked(false);
    EXPECT_EQ(changes, 2);
}

// The width the style gives the caption of a check box or radio button: what is wider is cut.
template <class Box>
int CaptionRoom(const Box& box) {
    QStyleOptionButton option;
    option.initFrom(&box);
    option.text = box.text();
    option.rect = box.rect();
    const QStyle::SubElement contents =
        std::is_same_v<Box, CheckBox> ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
    return box.style()->subElementRect(contents, &option, &box).width();
}

// An auto-sized box takes the width of each new caption, longer or shorter, and keeps its place;
// one that is not keeps its width.
template <class Box>
void ExpectWidthFollowsTheText() {
    Box box(nullptr, "Box");
    box.SetAutoSize(true);
    box.SetBounds(20, 30, 5, DefaultHeight);
    const QFontMetrics metrics(box.font());
    for (const char* text : {"3 digits", "3 significant digits", "3"}) {
        box.SetText(text);
        EXPECT_EQ(box.width(), metrics.horizontalAdvance(QString::fromUtf8(text)) + IndicatorRoom) << text;
        EXPECT_GE(CaptionRoom(box), metrics.horizontalAdvance(QString::fromUtf8(text))) << text << " is cut";
        EXPECT_EQ(box.pos(), QPoint(20, 30));
    }
    const int width = box.width();
    box.SetAutoSize(false);
    box.SetText("a caption far longer than the box");
    EXPECT_EQ(box.width(), width);
}

TEST(IndicatorButton, AnAutoSizedRadioButtonOrCheckBoxIsAsWideAsItsText) {
    ExpectWidthFollowsTheText<RadioButton>();
    ExpectWidthFollowsTheText<CheckBox>();
}

TEST(Button, ShowsItsNamedImageAndRunsItsClickHandler) {
    const std::vector<std::uint8_t> bmp = {'B', 'M', 62, 0, 0, 0, 0, 0, 0, 0,    54,   0,    0,  0, 40, 0,
                                           0,   0,   2,  0, 0, 0, 1, 0, 0, 0,    1,    0,    24, 0, 0,  0,
                                           0,   0,   0,  0, 0, 0, 0, 0, 0, 0,    0,    0,    0,  0, 0,  0,
                                           0,   0,   0,  0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0,  0};
    ASSERT_TRUE(RegisterImage("stdimg.TestExit", bmp));
    Button button(nullptr, "ExitButton");
    button.SetText("Exit");
    button.SetImageName("STDIMG.testexit");
    button.SetBounds(0, 0, 100, DefaultHeight);
    EXPECT_FALSE(button.icon().isNull());
    EXPECT_EQ(button.iconSize(), QSize(2, 1));
    EXPECT_EQ(button.height(), QFontMetrics(button.font()).height() + 8);
    int clicks = 0;
    button.OnClick([&] { ++clicks; });
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

TEST(Label, AutoSizeFollowsTheTextAndTheHeightIsAtLeastOneLine) {
    Label label(nullptr, "InputCaption");
    label.SetAutoSize(true);
    label.SetBounds(40, 12, 10, 2);
    label.SetText("Value to convert");
    const QFontMetrics metrics(label.font());
    EXPECT_EQ(label.width(), metrics.horizontalAdvance(QStringLiteral("Value to convert")));
    EXPECT_EQ(label.height(), metrics.height());
    EXPECT_EQ(label.pos(), QPoint(40, 12));
}

TEST(Label, ARowOfClickableLabelsTellsWhichWasClicked) {
    Form form("F_Row");
    form.SetBounds(0, 0, 300, 100);
    std::vector<int> clicked;
    std::vector<Label*> row;
    for (int i = 0; i < 3; ++i) {
        auto* label = new Label(&form);
        label->SetText("item");
        label->SetBounds(10 + 90 * i, 10, 80, 20);
        label->SetTag(i);
        label->OnClick([&clicked, label] { clicked.push_back(label->Tag()); });
        row.push_back(label);
    }
    form.Show();
    QTest::mouseClick(row[2], Qt::LeftButton);
    QTest::mouseClick(row[0], Qt::LeftButton);
    EXPECT_EQ(clicked, (std::vector<int>{2, 0}));
    form.Close();
}

// A control given its own text colour still greys out when disabled, as a user expects.
TEST(Button, ADisabledButtonDoesNotKeepItsTextColour) {
    Form form("F_Disabled");
    form.SetBounds(0, 0, 200, 100);
    auto* button = new Button(&form, "PrintButton");
    button->SetTextColour(0x0000FF);
    button->setEnabled(false);
    EXPECT_EQ(button->palette().color(QPalette::Active, QPalette::ButtonText), QColor(0, 0, 255));
    EXPECT_NE(button->palette().color(QPalette::Disabled, QPalette::ButtonText), QColor(0, 0, 255));
}

} // namespace
