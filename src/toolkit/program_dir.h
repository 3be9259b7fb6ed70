#pragma once

#include <string>

// The directory of the running executable, with a trailing '/'. Needs the QCoreApplication.
std::string ExecutableDir();

// Where the program finds its language files, settings file and logo, with a trailing '/'.
// main sets it with SetProgramDir(ExecutableDir()); tests point it at a temporary directory.
extern std::string ProgramDir;
// Adds the trailing '/' when dir lacks it; an empty dir stays empty (the working directory).
void SetProgramDir(std::string dir);
