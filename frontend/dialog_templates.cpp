/*
 * Keeps the layouts of the three dialogs as constant tables and hands them out by reference. A row
 * gives a control its place and, in the two option dialogs, can tie it to the option it edits, so
 * a new field is mostly a new row here. Radio buttons that share an option name are the choices of
 * that one option. Ids are unique only within a dialog, so a lookup by id needs the right layout
 * along with it: 1004 is a Browse button in the main dialog and OK in the other two.
 */
#include "dialog_templates.h"

namespace kinfolio {
namespace {

using k = control_kind;
using u = option_use;
namespace m = more_ids;

// No row here names an option, so the link keeps its default use, none; these fields hold file
// names, extra options and the summary. The frame "Option Editing" spans 5 to 115 across and 125
// to 157 down, which takes in Load, Edit and Save but leaves Go, starting at 138, outside. Labels
// share no_id because they are not looked up by an id of their own.
constexpr control_template main_controls[] = {
    {no_id, k::label, "GEDCOM File:", {5, 5, 48, 7}},
    {main_ids::gedcom_file, k::edit, "", {5, 15, 185, 15}},
    {main_ids::browse_gedcom, k::push_button, "Browse", {195, 15, 50, 14}},
    {no_id, k::label, "Options File:", {5, 35, 45, 10}},
    {main_ids::options_file, k::edit, "", {5, 45, 185, 15}},
    {main_ids::browse_options, k::push_button, "Browse", {195, 45, 50, 14}},
    {no_id, k::label, "Additional Options:", {5, 65, 65, 10}},
    {main_ids::additional_options, k::edit, "", {5, 75, 240, 15}},
    {no_id, k::label, "Options Summary:", {5, 95, 70, 10}},
    {main_ids::summary, k::read_only_edit, "", {5, 105, 240, 15}},
    {no_id, k::group_box, "Option Editing", {5, 125, 110, 32}},
    {main_ids::load, k::push_button, "Load", {10, 135, 30, 14}},
    {main_ids::edit, k::push_button, "Edit", {45, 135, 30, 14}},
    {main_ids::save, k::push_button, "Save", {80, 135, 30, 14}},
    {main_ids::go, k::default_button, "Go", {138, 135, 50, 14}},
    {cancel_id, k::push_button, "Cancel", {195, 135, 50, 14}},
};

// Each of the four edit fields stores its text under the option named in its row. The buttons
// carry no link, so showing and storing options by the rows passes over them.
constexpr control_template edit_controls[] = {
    {no_id, k::label, "Output Program:", {6, 4, 58, 10}},
    {edit_ids::output_program, k::edit, "", {5, 15, 195, 15}, {u::text, "OUTPUT_PROGRAM"}},
    {edit_ids::browse, k::push_button, "Browse", {205, 15, 50, 14}},
    {no_id, k::label, "Target Directory:", {5, 35, 60, 10}},
    {edit_ids::destination, k::edit, "", {5, 45, 250, 15}, {u::text, "DESTINATION_DIRECTORY"}},
    {no_id, k::label, "Home page URL:", {5, 65, 60, 10}},
    {edit_ids::homepage, k::edit, "", {5, 75, 250, 15}, {u::text, "HOMEPAGE"}},
    {no_id, k::label, "Mail-to address:", {5, 95, 55, 7}},
    {edit_ids::mailto, k::edit, "", {5, 105, 250, 15}, {u::text, "MAILTO"}},
    {edit_ids::more_options, k::push_button, "More Options", {5, 130, 50, 14}},
    {edit_ids::ok, k::default_button, "OK", {150, 130, 50, 14}},
    {cancel_id, k::push_button, "Cancel", {205, 130, 50, 14}},
};

// The labels of the number fields and of Language have a position only;
// each is as wide as the room before its field and one text line high.
// A number field is wide enough for five digits. The site style sits
// below the output style, like it; the living cutoff year is a number field
// like its neighbours, below the first column.
constexpr control_template more_controls[] = {
    {m::output_style, k::group_box, "Output Style", {5, 3, 220, 23}},
    {m::individuals, k::radio_button, "Individuals", {29, 12, 80, 10}, {u::flag, "FAMILY_GROUPS", "0"}},
    {m::family_group_sheet, k::radio_button, "Family group sheet", {119, 10, 78, 14}, {u::flag, "FAMILY_GROUPS", "1"}},
    {m::site_style, k::group_box, "Site Style", {5, 27, 220, 23}},
    {m::classic_style, k::radio_button, "Classic", {29, 36, 80, 10}, {u::default_word, "SITE_STYLE", "classic", true}},
    {m::modern_style, k::radio_button, "Modern", {119, 36, 78, 10}, {u::default_word, "SITE_STYLE", "modern"}},
    {no_id, k::label, "Files per directory:", {9, 56, 74, 8}},
    {m::files_per_directory, k::edit, "", {84, 54, 30, 12}, {u::number, "FILES_PER_DIRECTORY"}},
    {no_id, k::label, "Individuals per file:", {9, 70, 74, 8}},
    {m::individuals_per_file, k::edit, "", {84, 68, 30, 12}, {u::number, "INDIVIDUALS_PER_FILE"}},
    {no_id, k::label, "Number of directories:", {9, 84, 74, 8}},
    {m::number_of_directories, k::edit, "", {84, 83, 30, 12}, {u::number, "NUMBER_OF_DIRECTORIES"}},
    {no_id, k::label, "Sources per file:", {9, 98, 74, 8}},
    {m::sources_per_file, k::edit, "", {84, 98, 30, 12}, {u::number, "SOURCES_PER_FILE"}},
    {no_id, k::label, "Living cutoff year:", {9, 115, 74, 8}},
    {m::living_cutoff_year, k::edit, "", {84, 113, 30, 12}, {u::year, "LIVING_CUTOFF_YEAR"}},
    {no_id, k::label, "Surname index width:", {119, 56, 74, 8}},
    {m::surname_width, k::edit, "", {194, 54, 30, 12}, {u::number, "SURNAME_WIDTH"}},
    {no_id, k::label, "Indiv. index width:", {119, 70, 74, 8}},
    {m::index_width, k::edit, "", {194, 68, 30, 12}, {u::number, "INDEX_WIDTH"}},
    {no_id, k::label, "Pedigree depth:", {119, 85, 74, 8}},
    {m::pedigree_depth, k::edit, "", {194, 83, 30, 12}, {u::number, "PEDIGREE_DEPTH"}},
    {no_id, k::label, "Notes per file:", {119, 99, 74, 8}},
    {m::notes_per_file, k::edit, "", {194, 98, 30, 12}, {u::number, "NOTES_PER_FILE"}},
    {m::case_fold_links, k::group_box, "Case fold links", {6, 128, 113, 26}},
    {m::case_upper, k::radio_button, "Upper", {9, 139, 34, 10}, {u::word, "CASE_FOLD_LINKS", "UPPER"}},
    {m::case_lower, k::radio_button, "Lower", {48, 139, 35, 10}, {u::word, "CASE_FOLD_LINKS", "LOWER"}},
    {m::case_none, k::radio_button, "None", {85, 139, 30, 10}, {u::word, "CASE_FOLD_LINKS", "NONE", true}},
    {no_id, k::label, "Language:", {127, 129, 97, 8}},
    {m::language, k::edit, "", {126, 139, 98, 15}, {u::text, "LANGUAGE"}},
    {m::output_index, k::check_box, "Output index", {6, 157, 55, 10}, {u::on_off, "GENERATE_INDEX"}},
    {m::output_sources, k::check_box, "Output sources", {6, 167, 60, 10}, {u::on_off, "GENERATE_SOURCES"}},
    {m::output_notes, k::check_box, "Output notes", {6, 177, 55, 10}, {u::on_off, "GENERATE_NOTES"}},
    {m::output_mustra, k::check_box, "Output MUSTRA", {6, 187, 65, 11}, {u::on_off, "GENERATE_MUSTRA"}},
    {m::output_individuals, k::check_box, "Output individuals", {78, 157, 70, 10}, {u::on_off, "GENERATE_INDIVIDUALS"}},
    {m::stable_filenames, k::check_box, "Stable filenames", {78, 167, 65, 10}, {u::on_off, "STABLE_FILENAMES"}},
    {m::cont_means_break, k::check_box, "CONT means break", {78, 177, 75, 10}, {u::on_off, "CONT_MEANS_BREAK"}},
    {m::upper_case_surnames,
     k::check_box,
     "Upper-case surnames",
     {78, 187, 83, 10},
     {u::on_off, "UPPER_CASE_SURNAMES"}},
    {m::ok, k::default_button, "OK", {184, 159, 40, 14}},
    {cancel_id, k::push_button, "Cancel", {184, 179, 40, 14}},
};

// The span takes its length from the array, so adding a row needs no count to be changed. The size
// does need care: Browse ends at 195 + 50 = 245 of 247 units, and the option frame at 125 + 32 =
// 157 of 161.
constexpr dialog_template main_dialog{"KINFOLIO --  GEDCOM to HTML Translator", 247, 161, main_controls};
// The rightmost buttons end at 205 + 50 = 255 of 259 units across, and the bottom row at 130 + 14
// = 144 of 151 down.
constexpr dialog_template edit_dialog{"KINFOLIO: Edit Options", 259, 151, edit_controls};
// This dialog has three sets of radio buttons, kept apart only by the frames they lie in. The Site
// Style frame covers 27 to 50 down and its buttons 36 to 46, so a button moved out of its frame
// would no longer be exclusive with the others. Classic and None are marked as the choices to
// check when the table lacks their option. The lowest control ends at 187 + 11 = 198 of 201 units.
constexpr dialog_template more_dialog{"KINFOLIO: More Options", 230, 201, more_controls};

}  // namespace

// The three layouts are compile-time constants with static lifetime, so a caller may keep the
// reference, and they are ready even while other static objects are being set up.
const dialog_template& main_dialog_template() { return main_dialog; }
const dialog_template& edit_options_template() { return edit_dialog; }
const dialog_template& more_options_template() { return more_dialog; }

// Searches the rows in order and returns the first match. An id from another dialog can hit an
// unrelated control: 1019 is the target directory in the edit dialog but the files per directory
// in the more dialog. Asking for no_id yields the first label, not null.
const control_template* control_row(const dialog_template& layout, int id) {
  // The loop variable has to be a reference, so that the returned address points into the table;
  // the address of a copy would dangle.
  for (const control_template& c : layout.controls)
    if (c.id == id) return &c;
  // An id without a row gives null, which the caller has to check for before using the result.
  return nullptr;
}

}  // namespace kinfolio
