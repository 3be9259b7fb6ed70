#pragma once

#include <string>

// The directory of the running executable, with a trailing '/'. Needs the QCoreApplication.
std::string ExecutableDir();

// Where the program keeps its language files, settings file, logo and results files, with a
// trailing '/'. The main window's start-up sets it to the directory it is given, which main gives
// as ExecutableDir(); tests point it at a temporary directory.
extern std::string ProgramDir;
// Adds the trailing '/' when dir lacks it; an empty dir stays empty (the working directory).
void SetProgramDir(std::string dir);
