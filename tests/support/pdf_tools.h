#pragma once

#include <string>

// Runs a command line through the shell; the output and the error output are kept apart.
struct ToolRun {
    int Status = -1;
    std::string Out;
    std::string Err;
};
ToolRun RunTool(const std::string& commandLine);

// qpdf --check passes without a warning, and poppler reads the text without a word on stderr.
// Returns an empty text when all is well, else what went wrong.
std::string PdfToolsComplaint(const std::string& pdfPath);

// The text pdftotext reads from the file (-layout), pages first to last, or one page.
std::string PdfText(const std::string& pdfPath, int page = 0);
