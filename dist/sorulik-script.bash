# bash completion for sorulik-script                          -*- shell-script -*-
#
# The steps, window names, control, menu item, timer and page names and the
# items of a list come from the program itself: `sorulik-script --complete
# WORD EARLIER-WORD...` prints the whole words that may stand where WORD is
# being typed, after taking the earlier select, type and check steps.

# Splits the line up to the cursor into the words the program will get
# (quotes and backslashes taken away), as _sorulik_script_words. Also sets
# _sorulik_script_quote, the quote still open in the last word (or nothing),
# and _sorulik_script_start, how much of the last word lies before the text
# the shell replaces: that text begins after the open quote, or else after
# the last character of COMP_WORDBREAKS (":" and "=" among them).
_sorulik_script_split()
{
    local line=$1 i c word='' quote='' inword=0 start=0
    _sorulik_script_words=()
    for ((i = 0; i < ${#line}; i++)); do
        c=${line:i:1}
        if [[ $quote == "'" ]]; then
            if [[ $c == "'" ]]; then quote=; else word+=$c; fi
        elif [[ $quote == '"' ]]; then
            if [[ $c == '"' ]]; then
                quote=
            elif [[ $c == \\ && ${line:i+1:1} == [\"\\\$\`] ]]; then
                word+=${line:i+1:1}
                ((i++))
            else
                word+=$c
            fi
        elif [[ $c == \\ ]]; then
            word+=${line:i+1:1}
            inword=1
            ((i++))
        elif [[ $c == [\"\'] ]]; then
            quote=$c
            inword=1
            start=${#word}
        elif [[ $c == [[:space:]] ]]; then
            ((inword)) && _sorulik_script_words+=("$word")
            word='' inword=0 start=0
        else
            word+=$c
            inword=1
            [[ $COMP_WORDBREAKS == *"$c"* ]] && start=${#word}
        fi
    done
    _sorulik_script_words+=("$word")
    _sorulik_script_quote=$quote
    _sorulik_script_start=$start
}

# Puts a backslash before each character the shell would take specially at
# this place: outside quotes (the quote given as nothing) or inside double
# quotes. printf %q would write $'...' for Turkish letters in the C locale.
_sorulik_script_escape()
{
    local text=$1 quote=$2 i c out=''
    for ((i = 0; i < ${#text}; i++)); do
        c=${text:i:1}
        if [[ -z $quote ]]; then
            case $c in
            [[:space:]] | [\"\'\\\$\`\!\&\;\|\<\>\(\)\*\?\[\{\}\#\~] | \]) out+=\\ ;;
            esac
        elif [[ $quote == '"' ]]; then
            case $c in
            [\"\\\$\`]) out+=\\ ;;
            esac
        fi
        out+=$c
    done
    printf '%s' "$out"
}

_sorulik_script()
{
    _sorulik_script_split "${COMP_LINE:0:COMP_POINT}"
    local words=("${_sorulik_script_words[@]}")
    local n=${#words[@]}
    local program=${words[0]} cur=${words[n - 1]} prev=
    ((n > 2)) && prev=${words[n - 2]}
    # shellcheck disable=SC2088 # a tilde as typed, not expanded
    [[ $program == "~/"* ]] && program=$HOME/${program#"~/"}
    COMPREPLY=()

    # A folder, a file name, or a value the program cannot offer.
    case $prev in
    --print-dir)
        compopt -o dirnames 2>/dev/null
        return
        ;;
    --data)
        compopt -o default 2>/dev/null
        return
        ;;
    --clock | --today) return ;;
    esac
    case $cur in
    render*:*=*)
        compopt -o default 2>/dev/null
        return
        ;;
    esac

    local prefix=${cur:0:_sorulik_script_start} word found
    mapfile -t found < <("$program" --complete "$cur" "${words[@]:1:n-2}" 2>/dev/null)
    for word in "${found[@]}"; do
        word=${word:${#prefix}}
        COMPREPLY+=("$(_sorulik_script_escape "$word" "$_sorulik_script_quote")")
    done
    # A step still being built goes on without a space.
    if ((${#COMPREPLY[@]} == 1)) && [[ ${COMPREPLY[0]} == *[:.=] ]]; then
        compopt -o nospace 2>/dev/null
    fi
}
complete -F _sorulik_script sorulik-script
