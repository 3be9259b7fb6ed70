#include "named_child.h"
#include "quantities/unite.h"
#include "results/results_file.h"
#include "sheet_fixture.h"
#include "toolkit/widgets.h"
#include "windows/calculator/calcul_window.h"
#include "windows/results/result_sheet.h"

#include <QTest>
#include <QTimer>
#include <functional>
#include <ostream>

// Printed by name when a comparison fails.
void PrintTo(const ResultSheetData& d, std::ostream* out) {
    *out << "{\"" << d.InputText << "\" \"" << d.ResultText << "\" units " << d.FromUnit << " " << d.ToUnit
         << " case " << d.GasCase << " aux units " << d.AuxUnit1 << " " << d.AuxUnit2 << " " << d.AuxUnit3
         << " " << d.AuxUnit4 << " " << d.AuxUnit5 << " texts \"" << d.AuxText1 << "\" \"" << d.AuxText2
         << "\" \"" << d.AuxText3 << "\" \"" << d.AuxText4 << "\" \"" << d.AuxText5 << "\" M \""
         << d.MolarMassText << "\" Z \"" << d.GasFactorText << "\" D \"" << d.RelativeDensityText << "\" box "
         << d.PressureFlag << "}";
}

namespace {

void ClickAt(QWidget* w, QPoint point = {}) {
    ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
    QTest::mouseClick(w, Qt::LeftButton, {}, point.isNull() ? QPoint(8, w->height() / 2) : point);
}

// One user action on the calculator: a click on row `row` of a list, text typed into an edit, or a
// click on any other widget.
struct Step {
    const char* widget;
    int row = -1;
    std::string text = {};
};

void Perform(const Step& s) {
    QWidget* w = Child<QWidget>(F_Calcul, s.widget);
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        list->scrollToItem(list->item(s.row));
        ClickAt(list->viewport(), list->visualItemRect(list->item(s.row)).center());
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        ASSERT_TRUE(edit->isVisible()) << s.widget;
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, QString::fromStdString(s.text));
    } else {
        ClickAt(w);
    }
}

std::vector<ResultAuxLine> ShownLines(TF_Format& sheet) {
    std::vector<ResultAuxLine> lines;
    for (int row = 0; row < 4; ++row) {
        if (sheet.CaptionPanels[static_cast<std::size_t>(row)]->isVisible()) {
            lines.push_back({sheet.CaptionPanels[static_cast<std::size_t>(row)]->Text(),
                             sheet.ValuePanels[static_cast<std::size_t>(row)]->Text()});
        }
    }
    return lines;
}

class PrintAndExit : public SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        PreselectedUnit = 0;
        CreateCalculator();
    }
    void TearDown() override {
        FreeCalculator();
        SheetTest::TearDown();
    }

    static void Open(int q) {
        MakeQuantities(q);
        F_Calcul->SetTitle("quantity");
        F_Calcul->SetupForQuantity();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(F_Calcul));
    }
    static void Run(int q, const std::vector<Step>& steps) {
        Open(q);
        for (const Step& s : steps) {
            Perform(s);
        }
    }

    // Clicks Print and runs inside on the sheet while it runs modally; a sheet still open
    // afterwards is closed, so that a failing check cannot leave the test waiting.
    static void Print(const std::function<void(TF_Format&)>& inside) {
        bool ran = false;
        // Cancels the check when no sheet ran it.
        QObject scope;
        QTimer::singleShot(0, &scope, [&] {
            ran = true;
            if (F_Format != nullptr && QTest::qWaitForWindowExposed(F_Format)) {
                EXPECT_EQ(Form::RunningModalForm(), F_Format);
                inside(*F_Format);
            }
            Form::CloseRunningModalForm();
        });
        ClickAt(F_Calcul->PrintButton);
        EXPECT_TRUE(ran) << "no sheet";
        EXPECT_EQ(F_Format, nullptr) << "the sheet is freed when it closes";
    }
};

TEST_F(PrintAndExit, AUsersFirstSaveWritesTheRecordAndCloseReturnsToTheCalculator) {
    Run(Length, {{"FromList", 0}, {"ToList", 1}, {"InputEdit", -1, "5"}});
    ASSERT_EQ(F_Calcul->ResultPanel->Text(), "5000");
    Print([](TF_Format& sheet) {
        EXPECT_EQ(sheet.ResultLinePanel->Text(), " 5 m  =  5000 mm");
        EXPECT_TRUE(ShownLines(sheet).empty());
        ClickAt(sheet.FileRadio);
        sheet.CommentEdit->setFocus();
        QTest::keyClicks(sheet.CommentEdit, "c");
        ClickAt(sheet.ValidateButton);
        ClickAt(sheet.CloseButton);
        EXPECT_FALSE(sheet.isVisible());
    });
    EXPECT_EQ(ReadBytes(dir.File("Velkoran.uni")), LengthRecordFile);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"Velkoran.uni"});
    EXPECT_EQ(ResultsFileName, "Velkoran.uni");
    EXPECT_TRUE(F_Calcul->isVisible());
    EXPECT_EQ(F_Calcul->ResultPanel->Text(), "5000") << "the calculator keeps its state";
}

// ---- What Print hands the sheet.

ResultSheetData NothingShown(std::string input, int from, int to) {
    ResultSheetData data;
    data.InputText = std::move(input);
    data.FromUnit = from;
    data.ToUnit = to;
    data.GasCase = data.AuxUnit1 = data.AuxUnit2 = data.AuxUnit3 = data.AuxUnit4 = data.AuxUnit5 = -1;
    return data;
}

struct CopyCase {
    const char* name;
    int quantity;
    std::vector<Step> steps;
    ResultSheetData expected; // the result text is the calculator's
    std::vector<ResultAuxLine> lines;
};

void PrintTo(const CopyCase& c, std::ostream* out) {
    *out << c.name;
}

const CopyCase CopyCases[] = {
    {"LengthCopiesNoInput",
     Length,
     {{"FromList", 0}, {"ToList", 1}, {"InputEdit", -1, "5"}},
     NothingShown("5", 0, 1),
     {}},
    {"LiquidKind1ToKind3CopiesTheFirstDensity",
     LiquidFlowQuantity,
     {{"FromList", 0}, {"ToList", 3}, {"InputEdit", -1, "2"}, {"AuxList1", 1}, {"AuxEdit1", -1, "0.8"}},
     [] {
         ResultSheetData d = NothingShown("2", 0, 3);
         d.AuxUnit1 = 1, d.AuxText1 = "0.8";
         return d;
     }(),
     {{SheetCaption(9), " 0.8 g/cm³"}}},
    {"LiquidKind3ToKind2CopiesBothDensities",
     LiquidFlowQuantity,
     {{"FromList", 3},
      {"ToList", 2},
      {"InputEdit", -1, "1"},
      {"AuxList1", 0},
      {"AuxEdit1", -1, "800"},
      {"AuxList2", 0},
      {"AuxEdit2", -1, "1000"}},
     [] {
         ResultSheetData d = NothingShown("1", 3, 2);
         d.AuxUnit1 = 0, d.AuxText1 = "800";
         d.AuxUnit2 = 0, d.AuxText2 = "1000";
         return d;
     }(),
     {{SheetCaption(9), " 800 kg/m³"}, {SheetCaption(11), " 1000 kg/m³"}}},
    {"ViscosityBetweenKindsCopiesTheDensity",
     ViscosityQuantity,
     {{"FromList", 0}, {"ToList", 1}, {"InputEdit", -1, "3"}, {"AuxList1", 0}, {"AuxEdit1", -1, "900"}},
     [] {
         ResultSheetData d = NothingShown("3", 0, 1);
         d.AuxUnit1 = 0, d.AuxText1 = "900";
         return d;
     }(),
     {{SheetCaption(9), " 900 kg/m³"}}},
    {"GasMassToActualCase0CopiesTheStateAndTheTickedBox",
     GasFlowQuantity,
     {{"FromList", 0},
      {"ToList", 2},
      {"InputEdit", -1, "1"},
      {"GasConditionList", 0},
      {"AuxList3", 1},
      {"AuxEdit3", -1, "0.7"},
      {"AuxList4", 1},
      {"AuxEdit4", -1, "2"},
      {"PressureBox"},
      {"AuxList5", 1},
      {"AuxEdit5", -1, "15"},
      {"GasFactorEdit", -1, "0.98"}},
     [] {
         ResultSheetData d = NothingShown("1", 0, 2);
         d.GasCase = 0;
         d.AuxUnit3 = 1, d.AuxText3 = "0.7";
         d.AuxUnit4 = 1, d.AuxText4 = "2";
         d.AuxUnit5 = 1, d.AuxText5 = "15";
         d.GasFactorText = "0.98";
         d.PressureFlag = true;
         return d;
     }(),
     {{SheetCaption(10), " 0.7 g/cm³"},
      {SheetCaption(12) + SheetCaption(14), " 2 bar"},
      {SheetCaption(13), " 15 °C"},
      {SheetCaption(17), " 0.98"}}},
    {"GasActualToStandardCase1CopiesTwoDensities",
     GasFlowQuantity,
     {{"FromList", 2},
      {"ToList", 3},
      {"InputEdit", -1, "1"},
      {"GasConditionList", 0},
      {"AuxList1", 0},
      {"AuxEdit1", -1, "1.1"},
      {"AuxList2", 0},
      {"AuxEdit2", -1, "1.2"}},
     [] {
         ResultSheetData d = NothingShown("1", 2, 3);
         d.GasCase = 1;
         d.AuxUnit1 = 0, d.AuxText1 = "1.1";
         d.AuxUnit2 = 0, d.AuxText2 = "1.2";
         return d;
     }(),
     {{SheetCaption(11), " 1.2 kg/m³"}, {SheetCaption(9), " 1.1 kg/m³"}}},
};

class Printing : public PrintAndExit, public testing::WithParamInterface<CopyCase> {};

TEST_P(Printing, CopiesWhatTheCalculatorShowsAndTheSheetStoresItsLines) {
    const CopyCase& c = GetParam();
    Run(c.quantity, c.steps);
    ASSERT_TRUE(F_Calcul->PrintButton->isEnabled()) << "no result to print";
    ResultSheetData expected = c.expected;
    expected.ResultText = F_Calcul->ResultPanel->Text();
    std::vector<ResultAuxLine> shown;
    Print([&](TF_Format& sheet) {
        EXPECT_EQ(static_cast<const ResultSheetData&>(sheet), expected);
        shown = ShownLines(sheet);
        ClickAt(sheet.FileRadio);
        ClickAt(sheet.ValidateButton);
    });
    EXPECT_EQ(shown, c.lines);
    const auto stored = ReadResultsFile(dir.PathWithSeparator(), "Velkoran.uni");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].AuxLines, shown) << "stored as shown";
}

INSTANTIATE_TEST_SUITE_P(Cases, Printing, testing::ValuesIn(CopyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrintAndExit, AShownGasConditionListWithoutAFocusedRowCopiesNoCase) {
    Run(GasFlowQuantity, {{"FromList", 0}, {"ToList", 2}, {"InputEdit", -1, "1"}});
    ASSERT_TRUE(F_Calcul->GasConditionList->isVisible());
    ASSERT_EQ(F_Calcul->GasConditionList->FocusItem(), -1);
    // The button is disabled without a result; the sheet must still read no case beyond the map.
    F_Calcul->PrintButton->setEnabled(true);
    Print([](TF_Format& sheet) {
        EXPECT_EQ(sheet.GasCase, -1);
        EXPECT_TRUE(ShownLines(sheet).empty());
    });
}

// ---- Exit: the quantity objects freed, no unit preselected, the calculator hidden.

struct ExitCase {
    const char* name;
    int quantity;
    std::vector<Step> steps;
    int freedAux; // AuxQuantities 1 to this are freed, the others stay
};

void PrintTo(const ExitCase& c, std::ostream* out) {
    *out << c.name;
}

const ExitCase ExitCases[] = {
    {"LengthKeepsTheAuxiliaries", Length, {}, 0},
    {"ViscosityFreesTheDensity",
     ViscosityQuantity,
     {{"FromList", 0}, {"ToList", 1}, {"InputEdit", -1, "3"}, {"AuxEdit1", -1, "900"}},
     1},
    {"LiquidFlowFreesBothDensities", LiquidFlowQuantity, {}, 2},
    {"GasFlowFreesAllFive", GasFlowQuantity, {}, 5},
};

class Exiting : public PrintAndExit, public testing::WithParamInterface<ExitCase> {};

TEST_P(Exiting, FreesTheQuantityObjectsAndHidesTheCalculator) {
    const ExitCase& c = GetParam();
    MakeQuantities(GasFlowQuantity);
    Run(c.quantity, c.steps);
    std::array<const TUnite*, 6> before{};
    for (std::size_t n = 1; n < 6; ++n) {
        before[n] = AuxQuantities[n].get();
    }
    ClickAt(F_Calcul->ExitButton);
    EXPECT_EQ(CurrentQuantity, nullptr);
    for (std::size_t n = 1; n < 6; ++n) {
        EXPECT_EQ(AuxQuantities[n].get(), static_cast<int>(n) <= c.freedAux ? nullptr : before[n]) << n;
    }
    EXPECT_EQ(PreselectedUnit, -1);
    EXPECT_FALSE(F_Calcul->isVisible());
    EXPECT_EQ(F_Calcul->AuxEdit1->Text(), "") << "the viscosity density is emptied";
    EXPECT_TRUE(seams.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, Exiting, testing::ValuesIn(ExitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrintAndExit, TheCloseBoxFreesNothing) {
    Open(LiquidFlowQuantity);
    F_Calcul->close();
    EXPECT_NE(CurrentQuantity, nullptr);
    EXPECT_NE(AuxQuantities[1], nullptr);
    EXPECT_EQ(PreselectedUnit, 0);
}

} // namespace
