# bash completion for ventora-cli: its commands, options and the values of the options
# that take one of a fixed list. ventora-cli --help and ventora-cli(1) list the same.

_ventora_cli()
{
    local cur prev words cword split
    _init_completion -s || return

    local global_options="--user --password-stdin --company --context --profile --format
        --language --diagnostic --endpoint --ca-file --help --version"
    local commands="companies contexts states operations groups-flows ler guides guide
        print-test"

    case $prev in
        --format)
            mapfile -t COMPREPLY < <(compgen -W "table json csv" -- "$cur")
            return
            ;;
        --profile)
            mapfile -t COMPREPLY < <(compgen -W "producer transporter recipient" -- "$cur")
            return
            ;;
        --language)
            mapfile -t COMPREPLY < <(compgen -W "pt-PT pt-BR gl eu ca es fr en it de nl" -- "$cur")
            return
            ;;
        --ca-file)
            _filedir
            return
            ;;
        --user | --company | --context | --endpoint | --search | --page | --state | --from | --to)
            return
            ;;
    esac
    $split && return

    # The command is the first word that is neither an option nor an option's value.
    local command="" i
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
            --user | --company | --context | --profile | --format | --language | --endpoint | \
                --ca-file | --search | --page | --state | --from | --to)
                ((i++))
                ;;
            -*) ;;
            *)
                command=${words[i]}
                break
                ;;
        esac
    done

    local command_options=""
    case $command in
        ler) command_options="--search --page" ;;
        guides) command_options="--page --all --state --from --to" ;;
        guide) command_options="--page" ;;
    esac

    # Each option is given once; --context and --profile exclude each other, and so do
    # --page and --all.
    local given=" " word
    for word in "${words[@]:1:cword-1}"; do
        case ${word%%=*} in
            --context | --profile) given+="--context --profile " ;;
            --page | --all) given+="--page --all " ;;
            --*) given+="${word%%=*} " ;;
        esac
    done
    local offered="" option
    for option in $global_options $command_options; do
        [[ $given == *" $option "* ]] || offered+="$option "
    done

    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$offered" -- "$cur")
        [[ ${COMPREPLY-} == *= ]] && compopt -o nospace
    elif [[ -z $command ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$commands" -- "$cur")
    fi
} &&
    complete -F _ventora_cli ventora-cli
