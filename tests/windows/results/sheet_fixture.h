#pragma once

#include "base/language_layout.h"
#include "temp_dir.h"
#include "toolkit/seam_recorder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// Menu positions of the quantities the fixture gives units.
inline constexpr int Length = QuantityOfClass("TUnitLong");

// Item i of the fixture's lists reads "<list>/<i>".
std::string FixtureItem(int list, int item);
// The caption an auxiliary line of the sheet starts with: calculator text item, after a space.
std::string SheetCaption(int item);

// The record the sheet appends for 5 m -> mm with the comment "c": the 47 bytes of a file that
// holds it alone, count first.
extern const Bytes LengthRecordFile;
// The bytes of that record without the count before it.
Bytes LengthRecordBytes();

// The program directory is a fresh empty directory, the fixture language is loaded, the seams
// record and no quantity object exists.
class SheetTest : public testing::Test {
protected:
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // CurrentQuantity := quantity q, with the auxiliary quantities its conversions read.
    static void MakeQuantities(int q);
    // The directory's entries and what the files hold, to see that nothing changed.
    std::vector<std::pair<std::string, Bytes>> Contents() const;

    TempDir dir;
    SeamRecorder seams;
};
