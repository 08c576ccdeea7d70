#!/usr/bin/env bash
# The manual pages and the README say what the programs' --help says, and each other:
# ventora-cli(1) documents the global options, the commands with their options and the
# exit statuses of `ventora-cli --help`, and the README's table of exit statuses has the
# same codes; ventora(1) documents the options of `ventora --help`, the keys of the
# README's keyboard table, and the Qt variables the README tells users to set. Everything
# is read as it is now; no list is kept here.
#
#   help_man_pages.sh VENTORA_CLI CLI_PAGE VENTORA APP_PAGE README
set -uo pipefail
cli=$1
page=$2
app=$3
app_page=$4
readme=$5
# shellcheck source=cli_help.sh
source "$(dirname "$0")/cli_help.sh"
help=$(cli_help) || { echo "ventora-cli --help failed"; exit 1; }

# The tag of every entry (the line after .TP) of a section of a page, as plain text.
tags_of() {
  awk -v title="$2" '
    /^\.SH / { section = $0; sub(/^\.SH "?/, "", section); sub(/"$/, "", section); next }
    section == title && tagged { print; tagged = 0; next }
    section == title && /^\.TP/ { tagged = 1 }
  ' "$1" | sed -E 's/\\-/-/g; s/\\f[BIRP]//g; s/\\&//g; s/^\.[A-Z]+ //; s/"//g'
}
page_tags() { tags_of "$page" "$1"; }
page_commands() { page_tags COMMANDS | cut -d' ' -f1; }
page_command_options() { page_tags COMMANDS | awk -v command="$1" '$1 == command' | help_options; }
# Options short and long: "-h", "--help", "-platform".
any_options() { grep -oE -- '(^|[ ,|])--?[a-z][a-z-]*' | grep -oE -- '--?[a-z][a-z-]*' | sort -u; }

# The first column of each row of the README's table whose header row is "| $1 |".
readme_column() {
  awk -v head="| $1 |" '
    index($0, head) == 1 { inside = 1; next }
    inside && /^\|---/ { next }
    inside && /^\|/ { sub(/^\| /, ""); sub(/ \|.*/, ""); print; next }
    inside { exit }
  ' "$readme"
}

failed=0
compare() {
  local what=$1 from_help=$2 from_page=$3
  if [ -z "$from_help" ]; then
    echo "$what: nothing read from the first"
    failed=1
  elif [ "$(sort <<<"$from_help")" != "$(sort <<<"$from_page")" ]; then
    echo "$what differ (<, >):"
    diff <(sort <<<"$from_help") <(sort <<<"$from_page")
    failed=1
  fi
}

compare "global options (help, ventora-cli(1))" "$(help_global_options)" "$(page_tags OPTIONS | help_options)"
compare "short options (help, ventora-cli(1))" \
  "$(help_entries "Opções globais" | any_options | grep -v -- '^--')" \
  "$(page_tags OPTIONS | any_options | grep -v -- '^--')"
compare "commands (help, ventora-cli(1))" "$(help_commands)" "$(page_commands)"
while read -r command; do
  if [ -n "$(help_command_options "$command")" ] || [ -n "$(page_command_options "$command")" ]; then
    compare "options of $command (help, ventora-cli(1))" "$(help_command_options "$command")" \
      "$(page_command_options "$command")"
  fi
done <<<"$(help_commands)"
compare "exit statuses (help, ventora-cli(1))" "$(help_statuses)" "$(page_tags "EXIT STATUS")"
compare "exit statuses (help, README)" "$(help_statuses)" "$(readme_column "Exit status")"

home=$(mktemp -d)
app_help=$(env -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME="$home" "$app" --help) || {
  echo "ventora --help failed"
  failed=1
}
rm -rf "$home"
compare "options (ventora --help, ventora(1))" \
  "$(help="$app_help" help_entries "Opções" | any_options)" "$(tags_of "$app_page" OPTIONS | any_options)"
compare "keys (README, ventora(1))" "$(readme_column Key)" "$(tags_of "$app_page" KEYBOARD)"
compare "Qt variables (README, ventora(1))" "$(grep -oE 'QT_[A-Z_]+' "$readme" | sort -u)" \
  "$(tags_of "$app_page" ENVIRONMENT | grep -E '^QT_')"
exit "$failed"
