# Shared by scripts/run, scripts/test and scripts/screenshots.

# Installs the Debian packages a command needs.
ensure_packages() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo="sudo"
        else
            echo "These Debian packages are missing: ${missing[*]}" >&2
            echo "Install them as root: apt-get install ${missing[*]}" >&2
            exit 1
        fi
    fi
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev libgl-dev fonts-dejavu-core qt6-translations-l10n)
# The checks of the installed product.
CHECK_PACKAGES=(desktop-file-utils appstream libxml2-utils dpkg-dev)
# The fuzzer: clang with its sanitizer and libFuzzer runtimes.
FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)
# A virtual display with a window manager, and the tools that drive it.
DISPLAY_PACKAGES=(xvfb x11-utils imagemagick xauth openbox xdotool)

# configure_and_build DIR [cmake options...]
configure_and_build() {
    local dir=$1; shift
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$dir" -j "$(nproc)"
}

# Starts Xvfb and openbox (so that windows have their title bar) and exports
# DISPLAY; stop_virtual_display ends them.
start_virtual_display() {
    DISPLAY=":$((90 + RANDOM % 100))"
    export DISPLAY
    Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    openbox >/dev/null 2>&1 &
    WM_PID=$!
    for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
}

stop_virtual_display() {
    kill "${WM_PID:-}" "${XVFB_PID:-}" 2>/dev/null || true
}

# wait_for_window TITLE PID: the id of the window titled exactly TITLE.
wait_for_window() {
    local id=""
    for _ in $(seq 200); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
        [ -n "$id" ] && break
        kill -0 "$2" 2>/dev/null || { echo "Vokabo ended before the window \"$1\" appeared" >&2; return 1; }
        sleep 0.1
    done
    [ -n "$id" ] || { echo "The window \"$1\" did not appear" >&2; return 1; }
    echo "$id"
}

# start_vokabo BINARY [ARGS...]: starts Vokabo, presses OK in its about window
# as a user would, and waits for the main window; sets VOKABO_PID and MAIN_WINDOW.
start_vokabo() {
    QT_QPA_PLATFORM=xcb "$@" &
    VOKABO_PID=$!
    local about
    about=$(wait_for_window "Über Vokabo" "$VOKABO_PID")
    sleep 0.5
    xdotool windowactivate --sync "$about" key Return 2>/dev/null || xdotool key Return
    MAIN_WINDOW=$(wait_for_window "Vokabo" "$VOKABO_PID")
    sleep 1 # let the first paint finish
}

# window_shot WINDOW FILE: a picture of the window with its frame.
window_shot() {
    local info x y w h l r t b extents
    info=$(xwininfo -id "$1")
    x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    w=$(awk '/Width:/ {print $2}' <<<"$info")
    h=$(awk '/Height:/ {print $2}' <<<"$info")
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ',')
    read -r l r t b <<<"${extents:-0 0 0 0}" || true
    import -window root -crop "$((w + l + r))x$((h + t + b))+$((x - l))+$((y - t))" +repage "$2"
}
