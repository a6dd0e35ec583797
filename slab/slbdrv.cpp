#include "slbdrv.hpp"

#include <memory>

#include "platform/io/listing_file.hpp"
#include "platform/io/program.hpp"
#include "platform/io/title_box.hpp"
#include "slab/analysis_loops.hpp"
#include "slab/band_engine.hpp"
#include "slab/band_storage.hpp"
#include "slab/end_line.hpp"
#include "slab/flexibility.hpp"
#include "slab/joint_springs.hpp"
#include "slab/mesh.hpp"
#include "slab/read.hpp"
#include "slab/read_checks.hpp"
#include "slab/state.hpp"

namespace pave::slab {

namespace {

// Records (2) and (3): the title box and the kind of problem.
void read_problem_head(SlabRun& s, FieldReader& in, RecordSink& console, ListingFile& io) {
  in.read("A80", {s.TITLE});
  io.put("");
  io.put("");
  write_title_box(io, s.TITLE);
  io.put("");

  in.read("16I5", {s.NFOUND, s.NDAMA, s.NPY, s.NLG});
  if (s.NFOUND < 0 || s.NFOUND > 2)
    reject(console, io,
           "THE TYPE OF FOUNDATION (NFOUND) IS " + std::to_string(s.NFOUND) +
               " WHICH IS NOT 0, 1 OR 2, SO COMPUTATION STOPS.");
  check_limit(console, io, "THE NUMBER OF PERIODS PER YEAR (NPY)", s.NPY, kMaxPeriods);
  check_limit(console, io, "THE NUMBER OF LOAD GROUPS (NLG)", s.NLG, kMaxLoadGroups);
  write(io,
        R"~(5X "TYPE OF FOUNDATION (NFOUND)             =" I5 / 5X "TYPE OF DAMAGE ANALYSIS (NDAMA)         =" I5 / 5X "NUMBER OF PERIODS PER YEAR (NPY)        =" I5 / 5X "NUMBER OF LOAD GROUPS (NLG)             =" I5)~",
        s.NFOUND, s.NDAMA, s.NPY, s.NLG);
}

// Record (22): the foundation seasonal adjustment factor of each period; a
// factor below 0 would make the foundation pull where it is pressed.
void read_seasonal_factors(SlabRun& s, FieldReader& in, RecordSink& console, ListingFile& io) {
  FieldTargets fsaf;
  for (int ipy = 1; ipy <= s.NPY; ++ipy) fsaf.emplace_back(s.FSAF(ipy));
  in.read("8F10.5", fsaf);
  write(io, R"~(/ / 5X "FOUNDATION SEASONAL ADJUSTMENT FACTOR (FSAF) FOR EACH PERIOD ARE" / 5X 12F10.5)~",
        each(1, s.NPY, [&](int ipy) { return s.FSAF(ipy); }));
  for (int ipy = 1; ipy <= s.NPY; ++ipy)
    if (!(s.FSAF(ipy) >= 0.0F))
      data_error(console, io,
                 R"~(/ " THE FOUNDATION SEASONAL ADJUSTMENT FACTOR (FSAF) OF PERIOD" I3 " IS" F10.5)~"
                 R"~( " WHICH IS BELOW 0, SO COMPUTATION STOPS.")~",
                 ipy, s.FSAF(ipy));
}

// The foundation records, chosen by NFOUND; on a solid or layered foundation
// the precompressions that the problem before left are taken first.
void read_foundation(SlabRun& s, FieldReader& in, RecordSink& console, ListingFile& io) {
  if (s.NFOUND <= 0) {
    INLIQD(s, in, console, io);
    return;
  }
  for (int n = 1; n <= s.NNODE; ++n) s.PRECOM(n) = s.INPUT >= 1 ? s.SUMP(n) : 0.0f;
  if (s.NFOUND == 2) INLAYR(s, in, console, io);
  else INSOLD(s, in, io);
}

// Record (37): the load repetitions of every load group in each period.
void read_load_repetitions(SlabRun& s, FieldReader& in, ListingFile& io) {
  for (int ipy = 1; ipy <= s.NPY; ++ipy) {
    FieldTargets tnlr;
    for (int lg = 1; lg <= s.NLG; ++lg) tnlr.emplace_back(s.TNLR(ipy, lg));
    in.read("8F10.5", tnlr);
    write(io,
          R"~(/ / 5X "FOR PERIOD" I3 "  TOTAL NO. OF LOAD REPETITIONS (TNLR) FOR EACH LOAD GROUP ARE:" / 5X 8(F15.5))~",
          ipy, each(1, s.NLG, [&](int lg) { return s.TNLR(ipy, lg); }));
  }
}

// One problem, from its title to the design life.
void solve_problem(SlabRun& s, BandStorage& w, FieldReader& in, Console& console, ListingFile& io) {
  read_problem_head(s, in, console, io);
  INDATA(s, in, console, io);

  s.NEQ = 3 * s.NNODE;
  if (s.NFOUND != 0) {
    s.NPACK = s.NNODE * (s.NNODE + 1) / 2;
    s.IPACK1 = kWorkSize - 2 * s.NPACK;
    s.IPACK2 = s.IPACK1 + s.NPACK;
  }

  // Several periods or load groups only in a single problem analysed in one
  // contact cycle.
  if (!((s.NPROB == 1 && s.NCYCLE == 1) || (s.NPY == 1 && s.NLG == 1)))
    stop_with_end_line(console, io, console, R"~(/ / 5X "WHEN NPROB>1 OR NCYCLE>1, NPY AND NLG MUST BE LIMITED TO 1")~");

  read_seasonal_factors(s, in, console, io);
  read_foundation(s, in, console, io);
  MESHGN(s, console, io);
  if (s.NSLAB != 1) INJNTS(s, in, console, io);
  if (s.NDAMA != 0) read_load_repetitions(s, in, io);
  if (s.NSLAB != 1) EQSPRG(s, console, io);

  console.put(" COMPLETE ALL THE DATA INPUT");

  if (s.NNODE > kMaxNodes)
    stop_with_end_line(console, console, io,
                       R"~(/ " THE TOTAL NUMBER OF NODES IS" I4 " WHICH IS GREATER THAN THE LIMIT OF 420, SO COMPUTATION STOPS.")~",
                       s.NNODE);
  if (s.LASTEN(s.NSLAB) > kMaxElements)
    stop_with_end_line(console, console, io,
                       R"~(/ " THE TOTAL NUMBER OF ELEMENTS IS" I4 / " WHICH IS GREATER THAN THE LIMIT OF 360, SO COMPUTATION STOPS.")~",
                       s.LASTEN(s.NSLAB));

  if (s.NFOUND != 0) foundation_flexibility(s, w, console, io);
  StorageBandEngine engine(w);
  analysis_loops(s, engine, console, io);
  design_life_step(s, console, io);
}

}  // namespace

void SLBDRV(Console& console, const std::vector<std::string>& args, const std::string& listing_path) {
  std::string name = ask_data_file_name(console, " INPUT THE DATA FILE NAME: (A14)    ", args, 3);
  FieldReader in = open_data_file(name, listing_path);
  ListingFile io(listing_path);
  // The run state lives from the start to the end of the run; a problem
  // keeps whatever the problem before left in the tables it does not read.
  auto run = std::make_unique<SlabRun>();
  SlabRun& s = *run;
  // The work storage of the equations, likewise one for the run.
  auto work = std::make_unique<BandStorage>();

  in.read("16I5", {s.NPROB});
  write(io, R"~(5X "NUMBER OF PROBLEMS TO BE SOLVED (NPROB) =" I5)~", s.NPROB);
  for (int iprob = 1; iprob <= s.NPROB; ++iprob) solve_problem(s, *work, in, console, io);
  // Closed here, so that lines the disk did not take are reported as a
  // failure instead of the end line.
  io.close();
  write_end_line(console);
}

}  // namespace pave::slab
