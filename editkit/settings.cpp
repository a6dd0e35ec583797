/*
 * Holds the constant values by which one screen kit and shell run as either of two editors; the
 * header's extern declarations, included here, give these const objects external linkage.
 */
#include "editkit/settings.hpp"

namespace pave {

const EditorSettings kTorveditSettings{
    .program = "TORVEDIT",
    .analysis = "TORVANIX",
    .lines = 120,
    .columns = 8,
    .gen_top_row = 5,
    .gen_bottom_row = 17,
    .number_columns = 4,
    .list_label_blanks = 30,
    .list_label = "Slab No.",
    .x_by_fndscr_jntscr = true,
    .x_by_nllscr = false,
    .master_count_column = 1,
    .slab_limit = 9,
    .showfile_sets_cursor = true,
    .error_label = "   Error ",
    .load_prompt = "Load file: (Enter existing filename:)",
    .count_back_always = true,
};

// The general-information page holds 12 lines here (rows 7 to 18) against 13 in TORVEDIT, and
// slab_limit 0 switches off the SLABLIM refusal in insert_line.
const EditorSettings kMelqeditSettings{
    .program = "MELQEDIT",
    .analysis = "MELQUATH",
    .lines = 24,
    .columns = 6,
    .gen_top_row = 7,
    .gen_bottom_row = 18,
    .number_columns = 9,
    .list_label_blanks = 29,
    .list_label = "Period No.",
    .x_by_fndscr_jntscr = false,
    .x_by_nllscr = true,
    .master_count_column = 6,
    .slab_limit = 0,
    .showfile_sets_cursor = false,
    .error_label = "  Error  ",
    .load_prompt = "Load file: (Enter existing filename):",
    .count_back_always = false,
};

}  // namespace pave
