/*
 * Tests FileGrid, a one-column list of the names in a directory that match a wildcard mask. The
 * fixture fills a temporary directory with regular files, a subdirectory, a FIFO and two symbolic
 * links. It then sets the directory and mask and reads the listing with Refresh before showing the
 * form. The listing changes only on Refresh, which also clears the focused row. MatchesMask is
 * tested separately as a static function.
 */
#include "base/errors.h"
#include "mouse_clicks.h"
#include "temp_dir.h"
#include "toolkit/file_grid.h"
#include "toolkit/form.h"

#include <QApplication>
#include <QtTest/QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A directory as a user's program directory may hold it: results files, a file of another kind,
// the same name in capitals, a directory and a FIFO named like results files, links.
class ResultsDirectory : public testing::Test {
protected:
    void SetUp() override {
        // "A.UNI" and "a.uni.bak" test case and whole-name matching, and "é.uni" tests a non-ASCII
        // name.
        for (const char* name : {"b.uni", "a.uni", "A.UNI", "notes.txt", "a.uni.bak", "é.uni"}) {
            WriteBytes(dir.File(name), {1, 2, 3});
        }
        fs::create_directory(dir.File("folder.uni"));
        // The FIFO matches the mask but is no regular file, so it must stay out of the listing.
        // The test stops at once if the FIFO cannot be made.
        ASSERT_EQ(::mkfifo(dir.File("pipe.uni").c_str(), 0600), 0);
        // link.uni points to a regular file and is listed; dangling.uni points to nothing and is
        // not.
        fs::create_symlink("a.uni", dir.File("link.uni"));
        fs::create_symlink("missing", dir.File("dangling.uni"));

        form.SetBounds(0, 0, 400, 300);
        grid = new FileGrid(&form, "FileList");
        grid->SetBounds(20, 20, 240, 150);
        grid->SetFontDesc("arial-10");
        grid->SetDirectory(dir.Path().string());
        grid->SetMask("*.uni");
        grid->Refresh();
        grid->OnDoubleClick([this] { chosen.push_back(grid->FocusedFileName()); });
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    void TearDown() override { form.Close(); }

    std::vector<std::string> Listed() const {
        std::vector<std::string> names;
        // Collects the names in row order, the order the grid sorts them in.
        for (int row = 0; row < grid->FileCount(); ++row) {
            names.push_back(grid->FileName(row));
        }
        return names;
    }
    // A row is hit by clicking the centre of its cell in column 0.
    QPoint RowCentre(int row) const { return grid->visualRect(grid->model()->index(row, 0)).center(); }

    TempDir dir;
    Form form{"F_Files"};
    FileGrid* grid = nullptr;
    std::vector<std::string> chosen;
};

TEST_F(ResultsDirectory, ListsTheMatchingRegularFilesByNameAndNothingElse) {
    // "é.uni" sorts after the ASCII names and, under mask "*", "A.UNI" sorts before "a.uni", which
    // is the order of the character codes.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"a.uni", "b.uni", "link.uni", "é.uni"}));
    EXPECT_EQ(grid->Cell(0, 0), "a.uni") << "the user reads the bare name";
    EXPECT_EQ(grid->ColumnWidth(0), grid->viewport()->width()) << "one column across the grid";
}

TEST_F(ResultsDirectory, TheMaskTellsCapitalsApart) {
    grid->SetMask("*.UNI");
    grid->Refresh();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"A.UNI"}));
    // "link.uni" is left out because "link" is four characters, while "é" counts as a single
    // character.
    grid->SetMask("?.uni");
    grid->Refresh();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"a.uni", "b.uni", "é.uni"})) << "? is one character";
    grid->SetMask("*");
    grid->Refresh();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"A.UNI", "a.uni", "a.uni.bak", "b.uni", "link.uni",
                                                  "notes.txt", "é.uni"}));
}

TEST_F(ResultsDirectory, NoRowIsFocusedUntilTheUserPicksOne) {
    // -1 means no focused row, and FocusedFileName is empty for it.
    EXPECT_EQ(grid->FocusRow(), -1);
    EXPECT_EQ(grid->FocusedFileName(), "");
    grid->setFocus();
    // Events are processed so that any row focusing that comes with taking focus has happened
    // before the check.
    QApplication::processEvents();
    EXPECT_EQ(grid->FocusedFileName(), "");
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, RowCentre(1));
    EXPECT_EQ(grid->FocusedFileName(), "b.uni");
    // Down moves the focus from row 1 to row 2.
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->FocusedFileName(), "link.uni");
    // Neither the click nor the arrow key runs the double-click handler.
    EXPECT_TRUE(chosen.empty());
}

TEST_F(ResultsDirectory, ADoubleClickRunsTheHandlerWithTheFileDoubleClicked) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, RowCentre(0));
    // The double click lands on a row other than the one clicked before, so the handler must see
    // the row under the double click.
    MouseDoubleClick(grid->viewport(), Qt::LeftButton, RowCentre(1));
    EXPECT_EQ(chosen, (std::vector<std::string>{"b.uni"}));
}

TEST_F(ResultsDirectory, TheListingIsReadAgainOnlyWhenAsked) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, RowCentre(1));
    fs::remove(dir.File("a.uni"));
    // An empty c.uni is still a regular file and appears after Refresh.
    WriteBytes(dir.File("c.uni"), {});
    EXPECT_EQ(Listed(), (std::vector<std::string>{"a.uni", "b.uni", "link.uni", "é.uni"}));
    grid->Refresh();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"b.uni", "c.uni", "é.uni"})) << "the link lost its file";
    EXPECT_EQ(grid->FocusedFileName(), "") << "a new listing has no focused row";
    // After Refresh three names remain, so index 3 is one past the last.
    EXPECT_THROW((void)grid->FileName(3), ListIndexError);
}

TEST_F(ResultsDirectory, ADirectoryThatCannotBeReadListsNothing) {
    grid->SetDirectory(dir.File("no such directory").string());
    grid->Refresh();
    EXPECT_EQ(grid->FileCount(), 0);
    // A path naming a regular file is no directory and lists nothing, as a missing path does.
    grid->SetDirectory(dir.File("b.uni").string());
    grid->Refresh();
    EXPECT_EQ(grid->FileCount(), 0);
}

TEST(FileGridMask, MatchesTheWholeNameWithStarsAndQuestionMarks) {
    struct Case {
        const char* name;
        const char* mask;
        bool matches;
    };
    // "*" may match nothing, so ".uni" and "" match, while "?" needs exactly one character, so ""
    // does not. "abab.uni" against "*ab.uni" needs the star to take the first "ab" instead of
    // stopping there.
    const Case cases[] = {
        {"a.uni", "*.uni", true},
        {"A.UNI", "*.uni", false},
        {"a.uni.bak", "*.uni", false},
        {".uni", "*.uni", true},
        {"uni", "*.uni", false},
        {"ab.uni", "a*b.uni", true},
        {"axxb.uni", "a*b.uni", true},
        {"axxc.uni", "a*b.uni", false},
        {"abab.uni", "*ab.uni", true},
        {"a.uni", "?.uni", true},
        {"ab.uni", "?.uni", false},
        {"anything", "*", true},
        {"", "*", true},
        {"", "?", false},
        {"x", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileGrid::MatchesMask(c.name, c.mask), c.matches) << c.name << " ~ " << c.mask;
    }
}

} // namespace
