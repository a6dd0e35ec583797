#pragma once
// The screen kit's context: one per editor, built with the editor's settings
// and its screen and keyboard. It holds what the two editors share with the
// kit: the work table EDITBUF, the layout flags that a screen sets before it
// calls TABEDIT and clears afterwards, the result variables, the current file
// name and data set, and the kit's own state between calls.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "editkit/settings.hpp"
#include "editkit/work_table.hpp"
#include "platform/io/precision.hpp"
#include "platform/screen/keyboard.hpp"

namespace pave {

class Screen;
class Clock;

// The values of the current data set that some row labels show.
enum class RowValue {
  LAYNO,  // layer number of a nonlinear-layer line (SELNLAY)
  LNV,    // layer number of a viscoelastic-layer line (SELVLAY, VLAYLAB)
  TYME,   // creep time of a line (CREEPSCR)
};
// Supplied by the editor: the value `what` of data set DSNUM at table line
// `line`.
using RowValueSource = std::function<Real(RowValue what, int line)>;

struct EditKit {
  static constexpr int kMaxFieldWidth = 20;

  EditKit(const EditorSettings& settings, Screen& screen, Keyboard& keyboard);
  EditKit(const EditKit&) = delete;
  EditKit& operator=(const EditKit&) = delete;

  const EditorSettings& settings;
  Screen& screen;
  Keyboard& keyboard;

  WorkTable EDITBUF;
  std::string CURFILE = "Untitled";  // shown by SHOWFILE
  int DSNUM = 0;                     // the current data set (slot)

  // Layout flags, 0 or 1. A screen sets the ones its table needs just before
  // TABEDIT and sets them back to 0 after it; Esc clears SELLIST, SELNLAY,
  // SELVLAY, FNDSCR and JNTSCR itself.
  int GENSCR = 0;
  int CURLSCR = 0;
  int NLGSCR = 0;
  int NLLSCR = 0;
  int FNDSCR = 0;
  int SOLSCR = 0;
  int SELLIST = 0;
  int SELNLAY = 0;
  int SELVLAY = 0;
  int PERLAB = 0;
  int VLAYLAB = 0;
  int LINELAB = 0;
  int CREEPSCR = 0;
  int TYMESCR = 0;
  int MASTSCR = 0;
  int JNTSCR = 0;
  int SLABLIM = 0;
  int LAYTAB = 0;

  // Result variables.
  int XFLAG = 0;    // 1: X (or an automatic X) ended the call
  int XLINE = 0;    // the master line whose sub-table is wanted
  int XTOP = 0;     // TOPLINE of the master page at that X
  int SUBTAB = 0;   // set by a screen while TABEDIT edits a sub-table
  int SELLINE = 0;  // line chosen in a selection list; the next list starts after it

  // The most lines insert may make, besides the work table's own size and
  // SLABLIM; 0 for no limit of the screen's own. A screen whose data-set table
  // is smaller than the work table sets it before TABEDIT and back to 0 after;
  // an insert at the limit only sounds the bell.
  int insert_limit = 0;

  // Values of the current data set for the row labels of SELNLAY, SELVLAY,
  // VLAYLAB and CREEPSCR; without a source those labels show 0.
  RowValueSource row_value;

  // When set, paces the slides of the credits screen (a real terminal); a
  // test leaves it empty and the slides are drawn at once.
  Clock* clock = nullptr;

  // The kit's own state, kept from one call to the next.
  int TOPLINE = 1;  // table line on the first row of the page
  int CURROW = 7;   // screen row of the cursor
  std::array<std::string, kMaxFieldWidth + 1> FLDBUF{};  // FLDBUF(1..FLDW), index 0 unused
  // Set when the input went away while a table was open: that call ended as
  // Esc ends it, so that the screen kept what had been typed; every later
  // call passes the loss on at once.
  std::optional<InputGone> input_gone;

  // Every layout flag back to 0 (for an editor's error trap, which leaves a
  // screen without its clean-up).
  void clear_layout_flags();
};

}  // namespace pave
