#!/usr/bin/env bash
# The bash completion of ventora-cli, installed by `cmake --install` into a scratch
# prefix and loaded from there by bash-completion as on first use of the command. It
# completes "--fo" to "--format", and offers what `ventora-cli --help` lists: the global
# options, the commands, each command's options and the languages; the values it offers
# for --format, --profile and --language are named on the option's help line (the
# languages: the help's list itself) and taken by ventora-cli.
#
#   cli_completion.sh VENTORA_CLI BUILD_DIR PREFIX
set -uo pipefail
cli=$1
build=$2
prefix=$3
# shellcheck source=cli_help.sh
source "$(dirname "$0")/cli_help.sh"
help=$(cli_help) || { echo "ventora-cli --help failed"; exit 1; }

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "cmake --install failed"; exit 1; }

# bash-completion looks for a command's file in share/bash-completion/completions of each
# folder of XDG_DATA_DIRS.
export XDG_DATA_DIRS=$prefix/share
# shellcheck disable=SC1091
source /usr/share/bash-completion/bash_completion
if ! __load_completion ventora-cli; then
  echo "bash-completion finds no completion for ventora-cli under $prefix/share"
  exit 1
fi
read -r -a spec <<<"$(complete -p ventora-cli)"
function=""
for ((i = 0; i < ${#spec[@]} - 1; i++)); do
  [ "${spec[i]}" = -F ] && function=${spec[i + 1]}
done
[ -n "$function" ] || { echo "no completion function: ${spec[*]}"; exit 1; }

# What bash would offer for the command line typed so far, one per line, sorted. The
# words are split as readline splits them: at blanks, and "=" as a word of its own.
offered() {
  local line=$1
  COMP_LINE=$line
  COMP_POINT=${#line}
  read -r -a COMP_WORDS <<<"${line//=/ = }"
  [[ $line == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  local previous=""
  ((COMP_CWORD > 0)) && previous=${COMP_WORDS[COMP_CWORD - 1]}
  "$function" ventora-cli "${COMP_WORDS[COMP_CWORD]}" "$previous"
  [ ${#COMPREPLY[@]} -eq 0 ] || printf '%s\n' "${COMPREPLY[@]}" | sort
}

failed=0
expect() {
  local line=$1 expected
  expected=$(sort <<<"$2")
  local got
  got=$(offered "$line")
  if [ -z "$expected" ] || [ "$got" != "$expected" ]; then
    echo "\"$line\": expected [${expected//$'\n'/ }], offered [${got//$'\n'/ }]"
    failed=1
  fi
}

expect "ventora-cli --fo" "--format"
expect "ventora-cli --format=c" "csv"
expect "ventora-cli --user ana.silva --language pt" "$(help_languages | grep '^pt')"
expect "ventora-cli -" "$(help_global_options)"
expect "ventora-cli " "$(help_commands)"
expect "ventora-cli --user ana.silva --format json " "$(help_commands)"
expect "ventora-cli --language " "$(help_languages)"
while read -r command; do
  expect "ventora-cli --user ana.silva $command --" \
    "$(sort -u <(help_global_options | grep -vx -- --user) <(help_command_options "$command"))"
done <<<"$(help_commands)"
# What is given is not offered again, nor what excludes it.
expect "ventora-cli --context 1 --p" "--password-stdin"
expect "ventora-cli --profile=producer --co" "--company"
expect "ventora-cli --format json guides --all --p" "--password-stdin
--profile"
expect "ventora-cli --user ana.silva guides --page 2 --" \
  "$(sort -u <(help_global_options | grep -vx -- --user) <(help_command_options guides | grep -vxE -- '--page|--all'))"

for option in --format --profile --language; do
  values=$(offered "ventora-cli $option ")
  if [ -z "$values" ]; then
    echo "$option: no value offered"
    failed=1
  fi
  line=$(help_option_line "$option")
  while read -r value; do
    [ -n "$value" ] || continue
    if [ "$option" != --language ] && ! grep -qw -- "$value" <<<"$line"; then
      echo "$option $value: not on the help's line \"$line\""
      failed=1
    fi
    home=$(mktemp -d)
    if ! XDG_CONFIG_HOME=$home "$cli" "$option" "$value" --help >/dev/null 2>&1; then
      echo "$option $value: refused by ventora-cli"
      failed=1
    fi
    rm -rf "$home"
  done <<<"$values"
done
exit "$failed"
