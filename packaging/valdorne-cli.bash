# SPDX-License-Identifier: GPL-3.0-or-later
# bash completion for valdorne-cli: commands, options, memory types, ports
# and file names. Needs nothing but bash itself.

_valdorne_cli() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=${COMP_WORDS[COMP_CWORD - 1]}
    local types="PCF8582 24C00 24C01 24C02 24C04 24C08 24C16 24C32 24C64 24C128 24C256 24C512 24CM01 24CM02"
    local commandes="types detect buses identify read write verify convert"
    local options="-t --type -p --port --address --adresse --speed --direct --mode -f --format --to --offset --length --force
        --no-verify --all --no-backup --backup-limit --json --simulation --simulation= --image
        --access-time --trace --real-time --slow --fast-bus --serial --serial-counter --serial-last --log
        -q --quiet -v --verbose -h --help --version"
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
        -t | --type)
            COMPREPLY=($(compgen -W "$types" -- "${cur^^}"))
            return
            ;;
        --simulation)
            if [[ -n $egal ]]; then
                COMPREPLY=($(compgen -W "$types" -- "${cur^^}") $(compgen -W "none" -- "${cur,,}"))
                return
            fi
            ;;
        -p | --port)
            local peripheriques=(/dev/parport[0-9]* /dev/i2c-[0-9]*) bus=() p
            for p in "${peripheriques[@]}"; do
                [[ -e $p ]] && bus+=("$p")
                [[ -e $p && $p == /dev/i2c-* ]] && bus+=("${p#/dev/}")
            done
            # CH341A programmers: "ch341a", and one by its bus and port path
            # (the sysfs folders of 1a86:5512) when several are plugged.
            local usb d programmateurs=(ch341a)
            for usb in /sys/bus/usb/devices/*; do
                [[ -r $usb/idVendor && $(<"$usb/idVendor") == 1a86 && $(<"$usb/idProduct") == 5512 ]] &&
                    programmateurs+=("ch341a:${usb##*/}")
            done
            COMPREPLY=($(compgen -W "lpt1 lpt2 lpt3 ${bus[*]} ${programmateurs[*]}" -- "$cur"))
            return
            ;;
        --speed)
            COMPREPLY=($(compgen -W "20 100 400 750" -- "$cur"))
            return
            ;;
        --mode)
            COMPREPLY=($(compgen -W "page byte" -- "$cur"))
            return
            ;;
        -f | --format | --to)
            COMPREPLY=($(compgen -W "bin hex srec" -- "$cur"))
            return
            ;;
        --address | --adresse)
            COMPREPLY=($(compgen -W "0x50 0x51 0x52 0x53 0x54 0x55 0x56 0x57" -- "$cur"))
            return
            ;;
        --offset | --length | --backup-limit | --access-time | --slow | --serial | --serial-last)
            return
            ;;
        --image | --trace | --serial-counter | --log)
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

    # The command is the first word that is neither an option nor its value.
    local i commande=
    for ((i = 1; i < COMP_CWORD; i++)); do
        case ${COMP_WORDS[i]} in
            -t | --type | -p | --port | --address | --adresse | --speed | --mode | -f | --format | --to | \
                --offset | --length | --image | --trace | --backup-limit | --access-time | --slow | --serial | \
                --serial-counter | --serial-last | --log)
                ((i++))
                ;;
            = | -*) ;;
            *)
                if [[ ${COMP_WORDS[i - 1]} != "=" ]]; then
                    commande=${COMP_WORDS[i]}
                    break
                fi
                ;;
        esac
    done
    case $commande in
        "")
            COMPREPLY=($(compgen -W "$commandes" -- "$cur"))
            ;;
        read | write | verify | convert)
            compopt -o filenames 2>/dev/null
            COMPREPLY=($(compgen -f -- "$cur"))
            [[ -z $cur ]] && COMPREPLY+=(-)
            ;;
    esac
}

complete -F _valdorne_cli valdorne-cli
