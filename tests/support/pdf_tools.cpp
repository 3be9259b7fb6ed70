#include "pdf_tools.h"

#include "temp_dir.h"

#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

ToolRun RunTool(const std::string& commandLine) {
    char outName[] = "/tmp/vk-tool-out-XXXXXX";
    char errName[] = "/tmp/vk-tool-err-XXXXXX";
    const int outFd = ::mkstemp(outName);
    const int errFd = ::mkstemp(errName);
    ::close(outFd);
    ::close(errFd);
    ToolRun run;
    const std::string full = commandLine + " >" + outName + " 2>" + errName;
    const int status = std::system(full.c_str());
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.Out = ReadText(outName);
    run.Err = ReadText(errName);
    ::unlink(outName);
    ::unlink(errName);
    return run;
}

std::string PdfToolsComplaint(const std::string& pdfPath) {
    const ToolRun check = RunTool("qpdf --check '" + pdfPath + "'");
    if (check.Status != 0 ||
        check.Out.find("No syntax or stream encoding errors found") == std::string::npos) {
        return "qpdf: " + check.Out + check.Err;
    }
    const ToolRun text = RunTool("pdftotext -layout '" + pdfPath + "' -");
    if (text.Status != 0 || !text.Err.empty()) {
        return "pdftotext: " + text.Err;
    }
    return {};
}

std::string PdfText(const std::string& pdfPath, int page) {
    std::string range;
    if (page > 0) {
        range = " -f " + std::to_string(page) + " -l " + std::to_string(page);
    }
    return RunTool("pdftotext -layout" + range + " '" + pdfPath + "' -").Out;
}
