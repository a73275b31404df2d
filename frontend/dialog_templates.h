// The three dialogs as data: for each control its id, kind, text and
// rectangle in dialog units, plus the dialog's caption, size and font.
// One builder lays any of them out.
#pragma once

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

struct control_template {
  int id;
  control_kind kind;
  const char* text;
  dialog_rect rect;
};

struct dialog_template {
  const char* caption;
  const char* font_family;
  int point_size;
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
inline constexpr int family_group_sheet = 1040;
inline constexpr int individuals = 1041;
inline constexpr int case_lower = 1034;
inline constexpr int case_upper = 1035;
inline constexpr int case_none = 1036;
inline constexpr int language = 1037;
}  // namespace more_ids

const dialog_template& main_dialog_template();   // KF_DIALOG
const dialog_template& edit_options_template();  // KF_OPTS
const dialog_template& more_options_template();  // KF_OPTS1

}  // namespace kinfolio
