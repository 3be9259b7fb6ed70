#pragma once

#include <string>

class T_Report;

// What the save dialog offers for a PDF, in the dialog's filter syntax.
inline constexpr const char* PdfFilter = "Fichiers pdf (*.pdf)";

// The chosen name as it is written: ".pdf" is appended unless its last four characters,
// lower-cased, are ".pdf" already.
std::string PdfPathOf(const std::string& chosen);

// Asks for a file name in the program directory (proposing proposedName), writes the finished
// report there as a PDF and opens it with the desktop's viewer. When ".pdf" was appended and
// that file exists, asks before replacing it; No returns to the dialog. The file is replaced in
// one step, so a failure leaves any old file intact; a message names the file and why, in the
// interface language, and the window that asked stays open. The viewer opens on its own; when
// none can be started, a message names the file once the desktop's opener has given up. Returns
// the path written, empty when the user cancelled or it could not be written.
std::string ExportReportPdf(const T_Report& report, const std::string& proposedName);
