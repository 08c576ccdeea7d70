# shellcheck shell=bash disable=SC2154
# What `ventora-cli --help` lists, read from its European Portuguese text (the source
# language, whose section titles do not change): sourced by the tests that compare the
# manual page and the completion with it. Needs $cli, the program.

# The help, with settings of a fresh user, so that no saved language changes it.
cli_help() {
  local home
  home=$(mktemp -d)
  XDG_CONFIG_HOME=$home "$cli" --language pt-PT --help
  local status=$?
  rm -rf "$home"
  return "$status"
}

# The entries of one section ("Comandos:"): the syntax column of each line that starts
# an entry, without the meaning.
help_entries() {
  awk -v title="$1:" '
    $0 == title { inside = 1; next }
    inside && $0 == "" { exit }
    inside && /^  [^ ]/ { sub(/^  /, ""); sub(/  .*/, ""); print }
  ' <<<"$help"
}

help_options() { grep -oE -- '--[a-z][a-z-]*' | sort -u; }

help_global_options() { help_entries "Opções globais" | help_options; }
help_commands() { help_entries "Comandos" | cut -d' ' -f1; }
help_command_options() { help_entries "Comandos" | awk -v command="$1" '$1 == command' | help_options; }
help_statuses() { help_entries "Estado de saída"; }
help_languages() { sed -n 's/^Idiomas: //p' <<<"$help" | tr -d ' ' | tr ',' '\n'; }
# The line of a global option, meaning included.
help_option_line() { grep -E -- "^  $1 " <<<"$help"; }
