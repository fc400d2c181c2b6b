# Sourced by the build and test scripts: `fase <name> <command...>` runs one phase
# and notes its duration; the outermost script prints every phase and the total at exit,
# nested scripts included (they share the notes file through the environment).
if [[ -z "${ZELNAR_FASES_ARQUIVO:-}" ]]; then
    export ZELNAR_FASES_ARQUIVO
    ZELNAR_FASES_ARQUIVO=$(mktemp)
    ZELNAR_FASES_INICIO=$SECONDS
    resumo_fases() {
        local rc=$?
        echo "== durations"
        local nome segundos
        while IFS=$'\t' read -r nome segundos; do
            printf '   %-18s %5d s\n' "$nome" "$segundos"
        done <"$ZELNAR_FASES_ARQUIVO"
        local total=$((SECONDS - ZELNAR_FASES_INICIO))
        printf '   %-18s %5d s\n' "total" "$total"
        # CI stops a run at 90 minutes; warn well before the code grows into it.
        if ((total > 3600)); then
            echo "warning: the run took $((total / 60)) minutes, over the 60-minute mark (CI stops at 90)"
        fi
        rm -f "$ZELNAR_FASES_ARQUIVO"
        return $rc
    }
    trap resumo_fases EXIT
fi

fase() {
    local nome=$1
    shift
    local inicio=$SECONDS
    echo "== $nome"
    "$@"
    printf '%s\t%d\n' "$nome" $((SECONDS - inicio)) >>"$ZELNAR_FASES_ARQUIVO"
}
