#!/usr/bin/env bash
# The manual page of ventora-cli documents what `ventora-cli --help` lists: the same
# global options, the same commands with the same options each, the same exit statuses.
# Both are read as they are now; neither list is kept here.
#
#   cli_man_page.sh VENTORA_CLI PAGE
set -uo pipefail
cli=$1
page=$2
# shellcheck source=cli_help.sh
source "$(dirname "$0")/cli_help.sh"
help=$(cli_help) || { echo "ventora-cli --help failed"; exit 1; }

# The tag of every entry (the line after .TP) of a section of the page, as plain text.
page_tags() {
  awk -v title="$1" '
    /^\.SH / { section = $0; sub(/^\.SH "?/, "", section); sub(/"$/, "", section); next }
    section == title && tagged { print; tagged = 0; next }
    section == title && /^\.TP/ { tagged = 1 }
  ' "$page" | sed -E 's/\\-/-/g; s/\\f[BIRP]//g; s/^\.[A-Z]+ //; s/"//g'
}
page_commands() { page_tags COMMANDS | cut -d' ' -f1; }
page_command_options() { page_tags COMMANDS | awk -v command="$1" '$1 == command' | help_options; }

failed=0
compare() {
  local what=$1 from_help=$2 from_page=$3
  if [ -z "$from_help" ]; then
    echo "$what: nothing read from the help"
    failed=1
  elif [ "$(sort <<<"$from_help")" != "$(sort <<<"$from_page")" ]; then
    echo "$what differ (< help, > manual page):"
    diff <(sort <<<"$from_help") <(sort <<<"$from_page")
    failed=1
  fi
}

compare "global options" "$(help_global_options)" "$(page_tags OPTIONS | help_options)"
compare "commands" "$(help_commands)" "$(page_commands)"
while read -r command; do
  if [ -n "$(help_command_options "$command")" ] || [ -n "$(page_command_options "$command")" ]; then
    compare "options of $command" "$(help_command_options "$command")" "$(page_command_options "$command")"
  fi
done <<<"$(help_commands)"
compare "exit statuses" "$(help_statuses)" "$(page_tags "EXIT STATUS")"
exit "$failed"
