#pragma once
// The start and the end of an analysis program, shared by both of them.
#include <functional>
#include <string>
#include <vector>

#include "console.hpp"
#include "field_reader.hpp"

namespace pave {

// Exit statuses of an analysis program.
inline constexpr int kExitStop = 0;       // after the last problem
inline constexpr int kExitFailure = 1;    // input or output failure
inline constexpr int kExitDataError = 2;  // after a data-error message
inline constexpr int kExitMath = 136;     // floating-point failure (128 + SIGFPE)

// Runs a program body and ends it the one way the system knows: the pending
// console line is ended, then "Stop - Program terminated." after a stop or a
// data error, or a failure report after an input or output failure. Returns
// the exit status. The body owns its listing, which is closed (and so
// flushed) before this writes anything.
int run_program(Console& console, const std::string& program, const std::function<void()>& body);

// Makes a floating-point failure (division by zero, invalid operation,
// overflow: kTrappedFailures) end the process with a math error report and status kExitMath,
// after writing out every open listing. Called by main only.
void trap_math_failures(const std::string& program);

// The data-file dialogue: writes the prompt, reads the answer (the first 14
// characters count); an empty answer (or the end of the console input) takes
// the first command-line argument, and without one asks "File name missing or
// blank - please enter file name" and "UNIT n? ". Returns the name without
// its padding blanks; IoFailure when no name is given at all.
std::string ask_data_file_name(Console& console, const std::string& prompt, const std::vector<std::string>& args,
                               int unit);

// Opens the named data file for reading. A name that does not exist, or that
// is the listing the run is about to replace, is refused with IoFailure.
FieldReader open_data_file(const std::string& name, const std::string& listing_path);

}  // namespace pave
