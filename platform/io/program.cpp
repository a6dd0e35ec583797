/*
 * Failures leave a run by two routes. Those thrown as the types of stops.hpp unwind through the
 * body to run_program, which turns them into console lines and an exit status, while a trapped
 * floating-point failure goes to a signal handler that ends the process on the spot. The data-file
 * functions report by throwing IoFailure, so they belong inside the body given to run_program.
 */
#include "program.hpp"

#include <signal.h>
#include <unistd.h>

#include <cfenv>
#include <cstring>
#include <filesystem>

#include "listing_file.hpp"
#include "stops.hpp"
#include "trapped_failures.hpp"

namespace pave {

void throw_data_error_stop() { throw DataErrorStop{}; }

int run_program(Console& console, const std::string& program, const std::function<void()>& body) {
  try {
    body();
  } catch (const DataErrorStop&) {
    console.plain_line("Stop - Program terminated.");
    return kExitDataError;
  } catch (const IoFailure& e) {
    console.report(program + ": run-time error: " + e.what());
    return kExitFailure;
  } catch (const RangeFailure& e) {
    console.report(program + ": run-time error: " + e.what());
    return kExitFailure;
  } catch (const MathFailure& e) {
    console.report(program + ": math error: " + e.what());
    return kExitMath;
  }
  console.plain_line("Stop - Program terminated.");
  return kExitStop;
}

namespace {

// Filled before the handler is installed, so the handler has only finished text to write. A longer
// program name is cut at 159 characters.
char math_report[160];

void on_math_failure(int, siginfo_t* info, void*) {
  // Must come before _exit, which runs no destructors and would lose the lines still in the
  // listing buffers.
  flush_all_listings();
  const char* what = "floating-point failure";
  if (info) {
    switch (info->si_code) {
      case FPE_FLTDIV: what = "floating-point division by zero"; break;
      case FPE_FLTOVF: what = "floating-point overflow"; break;
      case FPE_FLTINV: what = "invalid floating-point operation"; break;
      case FPE_INTDIV: what = "integer division by zero"; break;
      default: break;
    }
  }
  ssize_t ignored = ::write(2, "\n", 1);
  ignored = ::write(2, math_report, std::strlen(math_report));
  ignored = ::write(2, what, std::strlen(what));
  ignored = ::write(2, "\n", 1);
  (void)ignored;
  _exit(kExitMath);
}

}  // namespace

void trap_math_failures(const std::string& program) {
  std::snprintf(math_report, sizeof math_report, "%s: math error: ", program.c_str());
  struct sigaction sa {};
  sa.sa_sigaction = on_math_failure;
  sa.sa_flags = SA_SIGINFO;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGFPE, &sa, nullptr);
  // Comes last: a failure trapped before the handler is in place would kill the process with its
  // listings unflushed.
  feenableexcept(kTrappedFailures);
}

namespace {
std::string trimmed(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
  std::size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  return s.substr(i);
}
}  // namespace

std::string ask_data_file_name(Console& console, const std::string& prompt, const std::vector<std::string>& args,
                               int unit) {
  console.put(prompt);
  std::string answer = console.read_line().value_or("");
  // The cut precedes the trimming, so leading blanks count: three blanks and a 12-character name
  // lose the name's last character. Names from the command line or the second question are not
  // cut.
  if (answer.size() > 14) answer.resize(14);
  std::string name = trimmed(answer);
  if (!name.empty()) return name;
  if (!args.empty() && !trimmed(args.front()).empty()) return trimmed(args.front());
  console.plain_line("File name missing or blank - please enter file name");
  console.put(" UNIT " + std::to_string(unit) + "? ");
  name = trimmed(console.read_line().value_or(""));
  if (name.empty()) throw IoFailure("no data file name given for unit " + std::to_string(unit));
  return name;
}

FieldReader open_data_file(const std::string& name, const std::string& listing_path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::exists(name, ec)) throw IoFailure("cannot open the data file " + name + ": no such file");
  if (fs::is_directory(name, ec)) throw IoFailure("cannot open the data file " + name + ": it is a directory");
  // Compares the files themselves, so another spelling of the path or a link is caught too. A
  // listing that does not exist yet cannot clash.
  if (fs::exists(listing_path, ec) && fs::equivalent(name, listing_path, ec))
    throw IoFailure("cannot open the data file " + name + ": it is the listing " + listing_path +
                    ", which this run replaces");
  return FieldReader::open(name);
}

}  // namespace pave
