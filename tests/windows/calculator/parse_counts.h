#pragma once

// How often base's ParseNumber and ParseShownNumber were called from outside base since the
// last reset. The linker routes every such call through a counter (CMakeLists.txt), so what is
// counted is the program's own parsing, with no hook in it.
struct ParseCounts {
    int numbers = 0;
    int shownNumbers = 0;
};

ParseCounts CountedParses();
void ResetParseCounts();
