# Reads `quorvel-cli --help` for the tests beside this file. Source it with
# the text of the help in $help.

# The heads of the option lines of one command's section ("trace", "check"
# or "skin"), one a line as the help writes them: "-o, --output FILE",
# "--mode transparent|solid", "--append".
help_option_heads() {
  sed -n "/^$1:/,/^\$/p" <<<"$help" | sed -nE 's/^  (-[^ ]+( [^ ]+)*)( {2,}.*)?$/\1/p'
}

# Every option name the help mentions, one a line.
help_option_names() {
  grep -oE '(^|[ ([,])--?[a-z][a-z-]*' <<<"$help" | sed -E 's/^[ ([,]//' | sort -u
}

# The commands the usage lines show: trace, check, skin, --help, --version.
help_commands() {
  sed -n '/^Usage:/,/^$/p' <<<"$help" | sed -nE 's/^  quorvel-cli ([^ ]+).*/\1/p'
}
