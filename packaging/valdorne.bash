# SPDX-License-Identifier: GPL-3.0-or-later
# bash completion for the valdorne window: options, memory types, languages,
# devices and file names. Needs nothing but bash itself.

_valdorne() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=${COMP_WORDS[COMP_CWORD - 1]}
    local types="PCF8582 24C00 24C01 24C02 24C04 24C08 24C16 24C32 24C64 24C128 24C256 24C512"
    local options="--lpt1 --lpt2 --lpt3 --direct --i2c --address --simulation --simulation= --image
        --access-time --slow --real-time --data-folder --language -h --help --version"
    COMPREPLY=()

    # "--simulation=24C" comes as three words: the option, "=" and the value.
    local option=$prev egal=
    if [[ $cur == "=" ]]; then
        egal=1
        cur=
    elif [[ $prev == "=" && $COMP_CWORD -ge 2 ]]; then
        egal=1
        option=${COMP_WORDS[COMP_CWORD - 2]}
    fi

    case $option in
        --simulation)
            if [[ -n $egal ]]; then
                COMPREPLY=($(compgen -W "$types" -- "${cur^^}"))
                return
            fi
            ;;
        --language)
            COMPREPLY=($(compgen -W "fr en" -- "$cur"))
            return
            ;;
        --lpt1 | --lpt2 | --lpt3)
            COMPREPLY=($(compgen -W "$(compgen -G '/dev/parport[0-9]*')" -- "$cur"))
            return
            ;;
        --i2c)
            COMPREPLY=($(compgen -W "$(compgen -G '/dev/i2c-[0-9]*')" -- "$cur"))
            return
            ;;
        --address)
            COMPREPLY=($(compgen -W "0x50 0x51 0x52 0x53 0x54 0x55 0x56 0x57" -- "$cur"))
            return
            ;;
        --access-time | --slow)
            return
            ;;
        --image)
            compopt -o filenames 2>/dev/null
            COMPREPLY=($(compgen -f -- "$cur"))
            return
            ;;
    esac

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
        [[ ${#COMPREPLY[@]} -eq 1 && ${COMPREPLY[0]} == *= ]] && compopt -o nospace 2>/dev/null
        return
    fi
    compopt -o filenames 2>/dev/null
    COMPREPLY=($(compgen -f -- "$cur"))
}

complete -F _valdorne valdorne
