/*
 * Runs the whole program: it asks for the data file, opens the listing, and takes each problem
 * through its input and its analysis loops. Input is read in order from one reader, so the
 * sequence of the reading calls is also the record order of the data file. One LayerRun serves
 * every problem, and what must not carry over is reset as the next problem is read.
 */
#include "melquath.hpp"

#include <memory>

#include "layer/analysis.hpp"
#include "layer/damage.hpp"
#include "layer/geninp.hpp"
#include "layer/nonlinear_input.hpp"
#include "layer/viscoelastic_input.hpp"
#include "layer/wheels.hpp"
#include "platform/io/listing_file.hpp"
#include "platform/io/program.hpp"
#include "platform/io/title_box.hpp"

namespace pave::layer {

namespace {

// Record (3) and its lines.
void control_record(LayerRun& s, FieldReader& in, Console& console, RecordSink& io) {
  in.read("16I5", {s.MATL, s.NDAMA, s.NPY, s.NLG});
  if (s.MATL >= 5)
    data_error(console, io,
               R"(/ " THE TYPE OF MATERIALS (MATL) IS" I5 / " WHICH IS GREATER THAN THE LIMIT OF 4, SO COMPUTATION STOPS.")",
               s.MATL);
  // A MATL of 0 or less is accepted as linear here, and material_records then reads no extra
  // records for it.
  if (s.MATL <= 1) {
    write(io, R"(/ 5X "MATL = 1 FOR LINEAR ELASTIC LAYERED SYSTEM ")");
  } else if (s.MATL == 2) {
    write(io, R"(/ 5X "MATL = 2 FOR NONLINEAR ELASTIC LAYERED SYSTEM ")");
  } else if (s.MATL == 4) {
    write(io, R"(/ 5X "MATL = 4 FOR VISCOELASTIC AND NONLINEAR ELASTIC LAYERED SYSTEMS ")");
  } else {
    write(io, R"(/ 5X "MATL = 3 FOR VISCOELASTIC LAYERED SYSTEM ")");
  }
  if (damage_analysis(s)) {
    write(io, R"(/ 5X "NDAMA=1, SO DAMAGE ANALYSIS WILL BE PERFORMED")");
  } else {
    write(io, R"(/ 5X "NDAMA = 0, SO DAMAGE ANALYSIS WILL NOT BE PERFORMED")");
  }
  write(io, R"(/ 5X "NUMBER OF PERIODS PER YEAR (NPY) =" I5 / / 5X "NUMBER OF LOAD GROUPS (NLG) =" I5)", s.NPY, s.NLG);
  // NPY and NLG bound the loops that index the arrays by period and group, so they are checked
  // before anything uses them. A value of 0 passes, and the loops then do nothing.
  if (s.NPY < 0 || s.NPY > kMaxPeriods)
    data_error(
        console, io,
        R"(/ " THE NUMBER OF PERIODS PER YEAR (NPY) IS" I5 / " WHICH IS OUTSIDE THE LIMITS OF 0 AND 24, SO COMPUTATION STOPS.")",
        s.NPY);
  if (s.NLG < 0 || s.NLG > kMaxLoadGroups)
    data_error(
        console, io,
        R"(/ " THE NUMBER OF LOAD GROUPS (NLG) IS" I5 / " WHICH IS OUTSIDE THE LIMITS OF 0 AND 24, SO COMPUTATION STOPS.")",
        s.NLG);
}

// The material records, by MATL: the nonlinear layers for 2 and 4, the
// viscoelastic layers for 3 and 4.
void material_records(LayerRun& s, FieldReader& in, Console& console, RecordSink& io) {
  // MATL 4 meets both conditions: its nonlinear records are read first and its viscoelastic ones
  // after them.
  if (s.MATL == 2 || s.MATL == 4) NONINP(s, in, console, io);
  if (s.MATL == 3 || s.MATL == 4) VISINP(s, in, console, io);
}

}  // namespace

void start_of_run(LayerRun& s) {
  s.NTERM = kDirichletTerms;
  s.NMOVE = 1;
  const Real tdir[kDirichletTerms] = {0.01f, 0.03f, 0.1f, 1.0f, 10.0f, 30.0f, 1.0E10f};
  // TDIR counts from 1 and the list from 0, so TDIR(1) is 0.01.
  for (int m = 1; m <= kDirichletTerms; ++m) s.TDIR(m) = tdir[m - 1];
}

void problem_steps(LayerRun& s, FieldReader& in, Console& console, RecordSink& io, const PassSteps& steps) {
  in.read("A80", {s.TITLE});
  write(io, "/");  // two empty lines before the box and two after it
  write_title_box(io, s.TITLE);
  write(io, "/");
  control_record(s, in, console, io);
  GENINP(s, in, console, io);
  // This is the copy that period_loop restores at the start of period 2 and later, so it must be
  // taken after GENINP and before the loops. With a single period nothing is ever restored.
  if (s.NPY != 1) save_wheel_data(s);
  material_records(s, in, console, io);
  if (damage_analysis(s)) {
    DAMINP(s, in, console, io);
    // The sums are cleared for each problem, since the run object still holds those of the problem
    // before.
    for (int i = 1; i <= s.NZ; ++i) s.SUMDR(i) = 0;
  }
  write(console, R"(" COMPLETE INPUT OF DATA")");
  period_loop(s, console, io, steps);
  if (damage_analysis(s)) damage_summary(s, console, io);
}

void MELQUATH(Console& console, const std::vector<std::string>& args, const std::string& listing_path) {
  const std::string name = ask_data_file_name(console, " INPUT THE DATA FILE NAME: (A14) ", args, kDataUnit);
  FieldReader in = open_data_file(name, listing_path);
  ListingFile io(listing_path);
  auto run = std::make_unique<LayerRun>();
  LayerRun& s = *run;
  // These constants are set once, ahead of the first problem, and not again between problems.
  start_of_run(s);
  in.read("16I5", {s.NPROB});
  write(io, R"(/ 5X "NUMBER OF PROBLEMS TO BE SOLVED =" I5)", s.NPROB);
  const PassSteps steps{analyse_load_group, damage_steps};
  for (s.IPROB = 1; s.IPROB <= s.NPROB; ++s.IPROB) problem_steps(s, in, console, io, steps);
  // Closed here, so that lines the disk did not take are reported as a
  // failure instead of the end line.
  io.close();
  write(console, R"(/ / " YOUR COMPLETE OUTPUT IS STORED IN FILE MELQA.TXT")");
}

}  // namespace pave::layer
