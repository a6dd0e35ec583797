#pragma once
// What the screen kit and the shell do differently in the two editors: each
// editor builds its kit with one of these two settings.
namespace pave {

struct EditorSettings {
  const char* program;          // "TORVEDIT"
  const char* analysis;         // "TORVANIX": the program whose data it edits
  int lines;                    // work table EDITBUF: lines ...
  int columns;                  // ... and value columns
  int gen_top_row;              // GENSCR layout: first and last table row
  int gen_bottom_row;
  int number_columns;           // columns blanked for the line number (SHOWNUM)
  int list_label_blanks;        // SELLIST row label: blanks, then the text
  const char* list_label;
  bool x_by_fndscr_jntscr;      // the flags that allow X besides MASTSCR
  bool x_by_nllscr;
  int master_count_column;      // automatic X of MASTSCR: the count column
  int slab_limit;               // insert limit under SLABLIM (0: none)
  bool showfile_sets_cursor;    // SHOWFILE makes the cursor a visible block
  const char* error_label;      // the blinking word of the error box
  const char* load_prompt;      // row 22 of Load
  // A table over a count stores the N that TABEDIT returns also when it did
  // not change, so a fractional count comes back whole.
  bool count_back_always;
};

// TORVEDIT: 120 x 8 work table, general information on rows 5 to 17.
extern const EditorSettings kTorveditSettings;
// MELQEDIT: 24 x 6 work table, general information on rows 7 to 18.
extern const EditorSettings kMelqeditSettings;

}  // namespace pave
