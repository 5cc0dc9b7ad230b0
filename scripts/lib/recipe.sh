# shellcheck shell=bash
# Sourced by recipe-check.sh and recipe-chroot-check.sh: the install recipe as docs/building.md
# writes it, so that what is checked is the text a reader follows.

# recipe_commands DOC: the commands of the first sh block of DOC's "## Install" section, one a
# line, a line that ends in a backslash joined to the next, as the shell joins them; fails where
# there is no such block.
recipe_commands() {
    awk '
        /^## / && !block { install = $0 == "## Install"; next }
        install && !block && /^```sh[ \t]*$/ { block = 1; next }
        block && /^```/ { closed = 1; exit }
        block {
            command = command $0
            if (sub(/\\$/, "", command)) next
            if (command !~ /^[ \t]*$/) print command
            command = ""
        }
        END { exit !closed }
    ' "$1" || { echo "recipe: $1 has no sh block in its Install section" >&2; return 1; }
}

# recipe_packages DOC: the packages of the block's one apt-get install command, one a line: the
# words after "install" up to the command's end (&&, ;, |, a comment), options left out.
recipe_packages() {
    local commands installs
    commands=$(recipe_commands "$1") || return 1
    installs=$(grep -E '(^|[ \t])apt-get([ \t]+-[^ \t]+)*[ \t]+install([ \t]|$)' <<<"$commands") || {
        echo "recipe: the Install block of $1 has no apt-get install command" >&2
        return 1
    }
    (($(wc -l <<<"$installs") == 1)) || {
        echo "recipe: the Install block of $1 has more than one apt-get install command" >&2
        return 1
    }
    sed -E 's/.*apt-get([ \t]+-[^ \t]+)*[ \t]+install([ \t]|$)//; s/(&&|;|\||#).*//' <<<"$installs" |
        tr -s '[:blank:]' '\n' | grep -v -e '^-' -e '^$'
}
