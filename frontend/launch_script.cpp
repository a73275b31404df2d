/*
 * Holds the shell text that runs the converter and reports its outcome, and builds the argument
 * list which that text reads by position. The order of the list and the script's $1 to $5 must
 * change together.
 */
#include "launch_script.h"

namespace kinfolio {

// The status is saved at once because later commands overwrite $?, and it becomes the script's own
// exit status. Cleanup comes before the prompt, so a window left open keeps no run files; rmdir
// removes the folder only if it is empty. End of input makes read fail, which ends the loop as
// Enter does.
const char* const launch_script = R"sh(# kinfolio runs kfo through this script and removes it afterwards.
# $1 kfo, $2 the folder kfo runs in, $3 the options template, which lies
# in the run's private folder beside this script, $4 the site folder, $5 its
# file:// address; the rest are kfo's arguments.
converter=$1 folder=$2 options_template=$3 site=$4 site_url=$5
shift 5
printf 'kinfolio: kfo runs in %s\n\n' "$folder"
if cd -- "$folder"; then
  "$converter" "$@"
  status=$?
else
  status=1
fi
rm -f -- "$options_template" "$0"
rmdir -- "$(dirname -- "$options_template")" 2>/dev/null
# The address opens the first page when there is one, else the folder.
target=
if [ -d "$site" ]; then
  target=$site_url
  for page in index.html persons.htm; do
    if [ -f "$site/$page" ]; then
      target=$site_url/$page
      break
    fi
  done
fi
echo
if [ "$status" -eq 0 ]; then
  echo "kfo finished (status 0)."
else
  echo "kfo stopped with status $status; its messages above say why."
fi
if [ -n "$target" ]; then
  if [ "$status" -eq 0 ]; then
    echo "The site is in $site"
  else
    echo "The site folder, which this run did not finish: $site"
  fi
  echo "Its address: $target"
  prompt='Press Enter to close, or o and Enter to open the site in a browser: '
else
  echo "No site was written; it would be in $site"
  prompt='Press Enter to close: '
fi
while printf '%s' "$prompt" && read -r answer; do
  case $answer in
    [oO]*)
      if [ -n "$target" ]; then
        echo "Opening $target"
        nohup xdg-open "$target" >/dev/null 2>&1 &
      fi
      ;;
    *) break ;;
  esac
done
exit "$status"
)sh";

std::vector<std::string> launch_script_arguments(const std::string& script_path, const std::string& converter,
                                                 const converter_launch& launch) {
  // The script path becomes $0, which the script deletes, so the converter is $1 and the address
  // $5.
  std::vector<std::string> arguments = {script_path,        converter,
                                        launch.run_folder,  launch.options_template,
                                        launch.site_folder, file_url(launch.site_folder)};
  // Each argument stays its own element, so "my family.ged" reaches kfo whole through "$@".
  arguments.insert(arguments.end(), launch.arguments.begin(), launch.arguments.end());
  return arguments;
}

}  // namespace kinfolio
