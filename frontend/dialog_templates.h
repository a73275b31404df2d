// The three dialogs as data: for each control its id, kind, text and
// rectangle in dialog units, and the option it edits, plus the dialog's
// caption and size. Dialog units come from the desktop's font, so the
// dialogs grow with it. One builder lays any of them out; the option
// dialogs show and store the options by the rows alone.
#pragma once

#include <cstdint>
#include <span>

namespace kinfolio {

enum class control_kind {
  label,
  edit,  // scrolls horizontally
  read_only_edit,
  push_button,
  default_button,  // the push button that Enter presses
  group_box,       // frames the controls that lie inside it
  radio_button,    // exclusive with the radio buttons of its group box
  check_box,
};

struct dialog_rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

inline constexpr int no_id = -1;

// How a control edits the option its row names.
enum class option_use : std::uint8_t {
  none,
  number,  // edit field: an unsigned decimal number up to 65535; other texts leave the option
  // edit field: as number, but an empty field removes the option, so the
  // site style's default applies; it shows that default while empty
  year,
  text,  // edit field: the option as a string; an empty field removes it
  word,  // radio button: stores its choice as a string; with none checked the option stays
  // radio button: as word, but the choice checked for an absent option
  // adds nothing to a table that lacks it, so the converter's default applies
  default_word,
  flag,    // radio button: stores its choice, "0" or "1", as an integer; a non-zero value checks "1", any other "0"
  on_off,  // check box: 1 or 0, but a checked box adds no option, so that the converter's default, 1, applies
};

struct option_link {
  option_use use = option_use::none;
  const char* name = nullptr;    // the option variable
  const char* choice = nullptr;  // a radio button: the value it stands for
  bool when_absent = false;      // a word button: checked when the table lacks the option
};

struct control_template {
  int id;
  control_kind kind;
  const char* text;
  dialog_rect rect;
  option_link option = {};
};

struct dialog_template {
  const char* caption;
  int width;
  int height;
  std::span<const control_template> controls;
};

// Control ids shared by the dialogs.
inline constexpr int cancel_id = 2;

namespace main_ids {
inline constexpr int gedcom_file = 1001;
inline constexpr int summary = 1003;
inline constexpr int browse_gedcom = 1004;
inline constexpr int options_file = 1005;
inline constexpr int go = 1006;
inline constexpr int edit = 1007;
inline constexpr int browse_options = 1008;
inline constexpr int additional_options = 1009;
inline constexpr int load = 1010;
inline constexpr int save = 1011;
}  // namespace main_ids

namespace edit_ids {
inline constexpr int ok = 1004;
inline constexpr int output_program = 1013;
inline constexpr int browse = 1014;
inline constexpr int homepage = 1015;
inline constexpr int mailto = 1016;
inline constexpr int more_options = 1017;
inline constexpr int destination = 1019;
}  // namespace edit_ids

namespace more_ids {
inline constexpr int ok = 1004;
inline constexpr int files_per_directory = 1019;
inline constexpr int individuals_per_file = 1020;
inline constexpr int number_of_directories = 1021;
inline constexpr int sources_per_file = 1022;
inline constexpr int surname_width = 1023;
inline constexpr int index_width = 1024;
inline constexpr int pedigree_depth = 1025;
inline constexpr int notes_per_file = 1026;
inline constexpr int output_individuals = 1027;
inline constexpr int output_index = 1028;
inline constexpr int output_sources = 1029;
inline constexpr int output_notes = 1030;
inline constexpr int cont_means_break = 1031;
inline constexpr int stable_filenames = 1032;
inline constexpr int output_mustra = 1033;
inline constexpr int case_lower = 1034;
inline constexpr int case_upper = 1035;
inline constexpr int case_none = 1036;
inline constexpr int language = 1037;
inline constexpr int upper_case_surnames = 1038;
inline constexpr int family_group_sheet = 1040;
inline constexpr int individuals = 1041;
inline constexpr int output_style = 1043;
inline constexpr int case_fold_links = 1044;
inline constexpr int site_style = 1045;
inline constexpr int classic_style = 1046;
inline constexpr int modern_style = 1047;
inline constexpr int living_cutoff_year = 1048;
}  // namespace more_ids

const dialog_template& main_dialog_template();   // KF_DIALOG
const dialog_template& edit_options_template();  // KF_OPTS
const dialog_template& more_options_template();  // KF_OPTS1

// The row of the control with this id, or none.
const control_template* control_row(const dialog_template& layout, int id);

}  // namespace kinfolio
