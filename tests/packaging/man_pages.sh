#!/usr/bin/env bash
# Renders each manual page as man(1) shows it, and as lintian checks it, and fails on any
# warning of groff or man; each page must also have the sections a reader looks for and
# a NAME line that whatis and apropos can read.
#
#   man_pages.sh PAGE...
set -uo pipefail

sections=("NAME" "SYNOPSIS" "DESCRIPTION" "OPTIONS" "EXIT STATUS" "ENVIRONMENT" "FILES" "EXAMPLES")
failed=0
for page in "$@"; do
  for locale in C.UTF-8 C; do
    if ! said=$(LC_ALL=$locale MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || [ -n "$said" ]; then
      echo "$page ($locale): man --warnings: ${said:-failed}"
      failed=1
    fi
  done
  if ! said=$(LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) || [ -n "$said" ]; then
    echo "$page (-Tutf8): ${said:-failed}"
    failed=1
  fi
  if ! lexgrog "$page" >/dev/null; then
    echo "$page: no NAME line for whatis"
    failed=1
  fi
  for section in "${sections[@]}"; do
    if ! grep -qxE "\\.SH \"?$section\"?" "$page"; then
      echo "$page: no section $section"
      failed=1
    fi
  done
done
exit "$failed"
