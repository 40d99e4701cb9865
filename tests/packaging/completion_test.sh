#!/usr/bin/env bash
# Usage: completion_test.sh QUORVEL_CLI COMPLETION_FILE
# The bash completion offers what `quorvel-cli --help` lists: the commands,
# each command's options, the keyword values of --mode and --fill, and files
# for the picture, the region file and the outputs. Fails listing what
# differs.
set -uo pipefail
cli="$1"
completion="$2"
source "$(dirname "$0")/HelpOptions.sh"
help="$("$cli" --help)"

source /usr/share/bash-completion/bash_completion || { echo "bash-completion is not installed" >&2; exit 1; }
source "$completion"

# What completing LINE offers, the cursor at its end, sorted, one a line.
# The line is split into words as readline splits it, "=" a word of its own.
offered() {
  COMP_LINE="$1"
  COMP_POINT=${#COMP_LINE}
  read -ra COMP_WORDS <<<"${COMP_LINE//=/ = }"
  [[ $COMP_LINE == *[\ =] ]] && COMP_WORDS+=('')
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _quorvel_cli
  printf '%s\n' "${COMPREPLY[@]}" | sed '/^$/d' | sort -u
}

# The option names of one command's section of the help, and --help.
options_of() {
  { help_option_heads "$1" | grep -oE '(^|[ ,])--?[a-z][a-z-]*' | sed -E 's/^[ ,]//'; echo --help; } | sort -u
}

# The lower-case keywords the help gives as the values of OPTION.
keywords_of() {
  help_option_heads "$1" | sed -nE "s/^.*$2 ([^ ]+)\$/\\1/p" | tr '|' '\n' | grep -E '^[a-z]+$' | sort -u
}

status=0
expect() {  # expect WHAT EXPECTED_WORDS LINE
  local got
  got="$(offered "$3")"
  if [ "$got" != "$2" ]; then
    echo "Completing \"$3\" ($1) offers [$(echo $got)], not [$(echo $2)]." >&2
    status=1
  fi
}

scratch="$(mktemp -d)" && cd "$scratch" || exit 1
trap 'rm -rf "$scratch"' EXIT
mkdir skins
touch skin.bmp region.txt -- -odd.bmp

expect "the commands" "$(help_commands | sort)" "quorvel-cli "
for command in trace check skin convert; do
  expect "$command's options" "$(options_of "$command")" "quorvel-cli $command skin.bmp -"
done
expect "--mode's values" "$(keywords_of trace --mode)" "quorvel-cli trace skin.bmp --mode "
expect "--mode's values after =" "solid" "quorvel-cli check r i --mode=so"
expect "--fill's values" "$(keywords_of check --fill)" "quorvel-cli check r i --fill "
expect "--colour's keyword" "$(keywords_of trace --colour)" "quorvel-cli trace skin.bmp --colour "
expect "no --fill for trace" "" "quorvel-cli trace skin.bmp --f"

files="$(printf '%s\n' -odd.bmp region.txt skin.bmp skins | sort)"
expect "the picture" "$(printf '%s\n' skin.bmp skins)" "quorvel-cli trace s"
expect "the output file" "$files" "quorvel-cli trace skin.bmp -o "
expect "the region file" "$files" "quorvel-cli check "
expect "the diff picture" "$files" "quorvel-cli check r i --diff "
expect "a file after --" "-odd.bmp" "quorvel-cli trace -- -o"
exit "$status"
