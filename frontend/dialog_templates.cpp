#include "dialog_templates.h"

namespace kinfolio {
namespace {

using k = control_kind;
constexpr const char* dialog_font = "MS Sans Serif";

constexpr control_template main_controls[] = {
    {no_id, k::label, "GEDCOM File:", {5, 5, 48, 7}},
    {1001, k::edit, "", {5, 15, 185, 15}},
    {1004, k::push_button, "Browse", {195, 15, 50, 14}},
    {no_id, k::label, "Options File:", {5, 35, 45, 10}},
    {1005, k::edit, "", {5, 45, 185, 15}},
    {1008, k::push_button, "Browse", {195, 45, 50, 14}},
    {no_id, k::label, "Additional Options:", {5, 65, 65, 10}},
    {1009, k::edit, "", {5, 75, 240, 15}},
    {no_id, k::label, "Options Summary:", {5, 95, 60, 10}},
    {1003, k::read_only_edit, "", {5, 105, 240, 15}},
    {no_id, k::group_box, "Option Editing", {5, 125, 110, 32}},
    {1010, k::push_button, "Load", {10, 135, 30, 14}},
    {1007, k::push_button, "Edit", {45, 135, 30, 14}},
    {1011, k::push_button, "Save", {80, 135, 30, 14}},
    {1006, k::default_button, "Go", {138, 135, 50, 14}},
    {2, k::push_button, "Cancel", {195, 135, 50, 14}},
};

constexpr control_template edit_controls[] = {
    {no_id, k::label, "Output Program:", {6, 4, 58, 10}},
    {1013, k::edit, "", {5, 15, 195, 15}},
    {1014, k::push_button, "Browse", {205, 15, 50, 14}},
    {no_id, k::label, "Target Directory:", {5, 35, 60, 10}},
    {1019, k::edit, "", {5, 45, 250, 15}},
    {no_id, k::label, "Home page URL:", {5, 65, 60, 10}},
    {1015, k::edit, "", {5, 75, 250, 15}},
    {no_id, k::label, "Mail-to address:", {5, 95, 55, 7}},
    {1016, k::edit, "", {5, 105, 250, 15}},
    {1017, k::push_button, "More Options", {5, 130, 50, 14}},
    {1004, k::default_button, "OK", {150, 130, 50, 14}},
    {2, k::push_button, "Cancel", {205, 130, 50, 14}},
};

// The labels of the number fields and of Language have a position only;
// each is as wide as the room before its field and one text line high.
constexpr control_template more_controls[] = {
    {1043, k::group_box, "Output Style", {5, 3, 197, 23}},
    {1041, k::radio_button, "Individuals", {29, 12, 80, 10}},
    {1040, k::radio_button, "Family group sheet", {109, 10, 78, 14}},
    {no_id, k::label, "Files per directory:", {9, 32, 74, 8}},
    {1019, k::edit, "", {84, 30, 20, 12}},
    {no_id, k::label, "Individuals per file:", {9, 46, 74, 8}},
    {1020, k::edit, "", {84, 44, 20, 12}},
    {no_id, k::label, "Number of directories:", {9, 60, 74, 8}},
    {1021, k::edit, "", {84, 59, 20, 12}},
    {no_id, k::label, "Sources per file:", {9, 74, 74, 8}},
    {1022, k::edit, "", {84, 74, 20, 12}},
    {no_id, k::label, "Surname index width:", {109, 32, 74, 8}},
    {1023, k::edit, "", {184, 30, 20, 12}},
    {no_id, k::label, "Indiv. index width:", {109, 46, 74, 8}},
    {1024, k::edit, "", {184, 44, 20, 12}},
    {no_id, k::label, "Pedigree depth:", {109, 61, 74, 8}},
    {1025, k::edit, "", {184, 59, 20, 12}},
    {no_id, k::label, "Notes per file:", {109, 75, 74, 8}},
    {1026, k::edit, "", {184, 74, 20, 12}},
    {1044, k::group_box, "Case fold links", {6, 89, 113, 26}},
    {1035, k::radio_button, "Upper", {9, 100, 34, 10}},
    {1034, k::radio_button, "Lower", {48, 100, 35, 10}},
    {1036, k::radio_button, "None", {85, 100, 30, 10}},
    {no_id, k::label, "Language:", {127, 90, 77, 8}},
    {1037, k::edit, "", {126, 100, 78, 15}},
    {1028, k::check_box, "Output index", {6, 118, 55, 10}},
    {1029, k::check_box, "Output sources", {6, 128, 60, 10}},
    {1030, k::check_box, "Output notes", {6, 138, 55, 10}},
    {1033, k::check_box, "Output MUSTRA", {6, 147, 65, 11}},
    {1027, k::check_box, "Output individuals", {78, 118, 70, 10}},
    {1032, k::check_box, "Stable filenames", {78, 128, 65, 10}},
    {1031, k::check_box, "CONT means break", {78, 138, 75, 10}},
    {1038, k::check_box, "Upper-case surnames", {78, 147, 83, 10}},
    {1004, k::default_button, "OK", {164, 120, 40, 14}},
    {2, k::push_button, "Cancel", {164, 140, 40, 14}},
};

constexpr dialog_template main_dialog{
    "KINFOLIO --  GEDCOM to HTML Translator", dialog_font, 8, 247, 161, main_controls};
constexpr dialog_template edit_dialog{"KINFOLIO: Edit Options", dialog_font, 8, 259, 151, edit_controls};
constexpr dialog_template more_dialog{"KINFOLIO: More Options", dialog_font, 8, 210, 162, more_controls};

}  // namespace

const dialog_template& main_dialog_template() { return main_dialog; }
const dialog_template& edit_options_template() { return edit_dialog; }
const dialog_template& more_options_template() { return more_dialog; }

}  // namespace kinfolio
