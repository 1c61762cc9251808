# What both sound bakes share: strict error handling, the sample rate and a scratch folder.
set -euo pipefail
export LC_ALL=C

readonly RATE=44100
# Room for the overshoot of the Ogg encoder. How loud a clip plays is set where the game lists it.
readonly PEAK_DB=-2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "$*" >&2
    exit 1
}

# Runs a tool for the source named first. abc2midi and fluidsynth exit with 0 whatever went wrong, and sox only warns
# when it clips, so a complaint in the output fails the bake too.
checked() {
    local where=$1 output
    shift
    if ! output=$("$@" 2>&1) || grep -qiE 'error|warn|fail' <<<"$output"; then
        fail "$where: $1: $output"
    fi
}

# With -R the noise and the Ogg stream's serial number are the same in every build.
checked_sox() {
    checked "$1" sox -R "${@:2}"
}
