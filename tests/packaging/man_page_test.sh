#!/usr/bin/env bash
# Usage: man_page_test.sh QUORVEL_CLI MAN_PAGE
# The manual page says what `quorvel-cli --help` says: its usage lines, each
# option head with the value as the help writes it, the exit codes; and it
# names no option that the help does not know. Fails listing what differs.
set -euo pipefail
cli="$1"
page="$2"
source "$(dirname "$0")/HelpOptions.sh"
help="$("$cli" --help)"

# The page as a reader sees it, one paragraph a line: no hyphenation, no
# bold or underline. groff's warnings fail the test.
warnings="$(mktemp)"
trap 'rm -f "$warnings"' EXIT
man="$(groff -man -Tascii -P-cbou -rLL=1000n -rHY=0 -ww "$page" 2>"$warnings")"
[ -s "$warnings" ] && { cat "$warnings" >&2; echo "groff warns about $page" >&2; exit 1; }

missing=()
while IFS= read -r usage; do
  grep -qF -- "$usage" <<<"$man" || missing+=("usage line \"$usage\"")
done < <(sed -n '/^Usage:/,/^$/p' <<<"$help" | sed -nE 's/^  (quorvel-cli .*)$/\1/p')
for command in trace check skin convert; do
  while IFS= read -r head; do
    grep -qE -- "^ +$(sed 's/[][\.|*^$]/\\&/g' <<<"$head")( |\$)" <<<"$man" || missing+=("$command option \"$head\"")
  done < <(help_option_heads "$command")
done

help_codes="$(sed -n '/^Exit codes:/,$p' <<<"$help" | sed -nE 's/^  ([0-9]+)  .*/\1/p')"
man_codes="$(sed -n '/^EXIT STATUS/,/^[A-Z]/p' <<<"$man" | sed -nE 's/^ +([0-9]+) .*/\1/p')"
[ "$help_codes" = "$man_codes" ] || missing+=("exit codes $(echo $help_codes) (the page lists $(echo $man_codes))")

unknown="$(comm -13 <(help_option_names) <(grep -oE '(^|[ ([,])--?[a-z][a-z-]*' <<<"$man" | sed -E 's/^[ ([,]//' | sort -u))"

status=0
for item in "${missing[@]}"; do
  echo "The manual page lacks the help's $item." >&2
  status=1
done
for option in $unknown; do
  echo "The manual page names $option, which the help does not know." >&2
  status=1
done
exit "$status"
