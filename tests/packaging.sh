#!/usr/bin/env bash
# The installed product: the desktop entry and metainfo validate, the .deb
# holds what an installed Vokabo needs, and the installed program makes the
# user's own lexicon from the sample on its first start.
#   tests/packaging.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$src/packaging/org.example.Vokabo.desktop" || fail "desktop entry"
else
    echo "desktop-file-validate not installed: desktop entry not validated"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$src/packaging/org.example.Vokabo.metainfo.xml" || fail "metainfo"
else
    echo "appstreamcli not installed: metainfo not validated"
fi
if command -v xmllint >/dev/null; then
    xmllint --noout "$src/packaging/vokabo-lexikon.xml" || fail "mime type"
fi

# Installed layout.
cmake --install "$build" --prefix "$work/usr" >/dev/null
for f in bin/vokabo share/vokabo/Lexikon.LEX share/applications/org.example.Vokabo.desktop \
         share/metainfo/org.example.Vokabo.metainfo.xml share/mime/packages/vokabo-lexikon.xml \
         share/icons/hicolor/48x48/apps/org.example.Vokabo.png \
         share/icons/hicolor/128x128/apps/org.example.Vokabo.png; do
    [ -f "$work/usr/$f" ] || fail "not installed: $f"
done

# The package.
if command -v dpkg-deb >/dev/null && command -v dpkg-shlibdeps >/dev/null; then
    (cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/pkg" >/dev/null) || fail "cpack"
    deb=$(ls "$work"/pkg/*.deb)
    info=$(dpkg-deb --info "$deb")
    grep -q 'Package: vokabo' <<<"$info" || fail "package name"
    grep -Eq 'Depends:.*libqt6widgets6' <<<"$info" || fail "no dependencies from shlibdeps: $info"
    grep -q 'qt6-translations-l10n' <<<"$info" || fail "translations not a dependency"
    contents=$(dpkg-deb --contents "$deb")
    for f in ./usr/bin/vokabo ./usr/share/applications/org.example.Vokabo.desktop \
             ./usr/share/metainfo/org.example.Vokabo.metainfo.xml \
             ./usr/share/icons/hicolor/128x128/apps/org.example.Vokabo.png \
             ./usr/share/mime/packages/vokabo-lexikon.xml ./usr/share/vokabo/Lexikon.LEX; do
        grep -q " $f\$" <<<"$contents" || fail "not in the package: $f"
    done
    # Unpacked into a scratch root and started with an empty home folder, the
    # program makes the user's lexicon from the sample (it then waits in its
    # about window until it is stopped).
    dpkg-deb -x "$deb" "$work/root"
    home="$work/home"
    mkdir -p "$home" "$work/run"
    chmod 700 "$work/run"
    # Its own runtime folder: a Vokabo running elsewhere would take the start over.
    env -u XDG_DATA_HOME HOME="$home" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=offscreen \
        timeout 5 "$work/root/usr/bin/vokabo" >/dev/null 2>&1 || true
    cmp "$home/.local/share/Vokabo/Lexikon.LEX" "$src/data/Lexikon.LEX" || fail "the user's lexicon was not made from the sample"
else
    echo "dpkg-deb or dpkg-shlibdeps not installed: package not built"
fi
echo "packaging: all checks passed"
