#!/usr/bin/env bash
# Builds the Debian package from the build tree with cpack and checks what a user would install:
# its control fields, the exact list of files with their modes, a stripped program, icons of
# the size their folder names, a changelog of this version, the user's guide, and a manual page
# that points to it and names every option of --help.
#   check_package.sh CPACK CPackConfig.cmake OUT_DIR VERSION
set -euo pipefail
cpack=$1 config=$2 out=$3 version=$4

failed=0
fail() {
    echo "FAIL: $*" >&2
    failed=1
}

rm -rf "$out"
mkdir -p "$out"
if ! "$cpack" -G DEB --config "$config" -B "$out" >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log"
    exit 1
fi
arch=$(dpkg --print-architecture)
shopt -s nullglob
debs=("$out"/tambrit_"$version"*_"$arch".deb)
if [ ${#debs[@]} -ne 1 ]; then
    echo "FAIL: not exactly one tambrit_${version}*_$arch.deb in $out:" "$out"/*.deb >&2
    exit 1
fi
deb=${debs[0]}
echo "package: $deb"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = tambrit ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), expected $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Section)" ] || fail "no Section"
depends=$(field Depends)
echo "Depends: $depends"
# The libraries come from dpkg-shlibdeps; the font and the X11 platform plugin are named by hand.
depended=$(sed 's/ ([^)]*)//g; s/, /\n/g' <<<"$depends")
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation2 qt6-qpa-plugins; do
    grep -qxF "$package" <<<"$depended" || fail "Depends lacks $package"
done
[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends: $(field Recommends)"

# Every file and link of the package with its mode and owner; folders are left out.
id=io.github.tambrit.Tambrit
expected=$(
    {
        echo "-rwxr-xr-x root/root ./usr/bin/PTambrit"
        echo "-rw-r--r-- root/root ./usr/share/applications/$id.desktop"
        echo "-rw-r--r-- root/root ./usr/share/metainfo/$id.metainfo.xml"
        for size in 16 22 24 32 48 64 128 256; do
            echo "-rw-r--r-- root/root ./usr/share/icons/hicolor/${size}x$size/apps/$id.png"
        done
        echo "-rw-r--r-- root/root ./usr/share/icons/hicolor/scalable/apps/$id.svg"
        echo "-rw-r--r-- root/root ./usr/share/doc/tambrit/copyright"
        echo "-rw-r--r-- root/root ./usr/share/doc/tambrit/changelog.gz"
        echo "-rw-r--r-- root/root ./usr/share/doc/tambrit/README.md.gz"
        echo "-rw-r--r-- root/root ./usr/share/man/man1/PTambrit.1.gz"
    } | sort
)
actual=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $1, $2, $6 }' | sort)
if [ "$actual" != "$expected" ]; then
    fail "contents differ (< expected, > in the package):"
    diff <(echo "$expected") <(echo "$actual") >&2 || true
fi
dpkg-deb --contents "$deb" | awk '$1 ~ /^d/ && $1 != "drwxr-xr-x" { print "FAIL: folder mode:", $0; exit 1 }' >&2 ||
    failed=1

root=$out/root
dpkg-deb --extract "$deb" "$root"
program=$root/usr/bin/PTambrit
if [ -f "$program" ]; then
    sections=$(readelf --section-headers --wide "$program")
    grep -Eq '\.(symtab|debug_[a-z]+) ' <<<"$sections" && fail "the program is not stripped"
fi

# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }'; }
for icon in "$root"/usr/share/icons/hicolor/*x*/apps/$id.png; do
    folder=$(basename "$(dirname "$(dirname "$icon")")")
    [ "$(png_size "$icon")" = "$folder" ] || fail "$folder icon is $(png_size "$icon")"
done

changelog=$root/usr/share/doc/tambrit/changelog.gz
if [ -f "$changelog" ]; then
    first=$(gzip -dc "$changelog" | head -n 1)
    [[ "$first" == "tambrit ($version) "* ]] || fail "changelog starts with '$first', not version $version"
fi
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$id.metainfo.xml" ||
    fail "the AppStream file has no release $version"

# The user's guide is the README with both guides, and the manual page points to it.
guide=$root/usr/share/doc/tambrit/README.md.gz
if [ -f "$guide" ]; then
    headings=$(gzip -dc "$guide" | grep '^## ')
    for heading in "## Руководство пользователя" "## User's guide"; do
        grep -qxF "$heading" <<<"$headings" || fail "the user's guide has no '$heading'"
    done
fi
manual=$root/usr/share/man/man1/PTambrit.1.gz
if [ -f "$manual" ]; then
    # Roff writes a hyphen as \-.
    manual_text=$(gzip -dc "$manual" | sed 's/\\-/-/g')
    grep -qF /usr/share/doc/tambrit/README.md.gz <<<"$manual_text" ||
        fail "the manual page does not point to the user's guide"
    # Every option that --help names is in the manual page.
    if [ -f "$program" ]; then
        for option in $("$program" --help | grep -oE '(^|[ ,[])--?[a-z][-a-z0-9]*' | tr -d ' ,[' | sort -u); do
            grep -qE -- "(^|[^-a-z0-9])$option([^-a-z0-9]|\$)" <<<"$manual_text" ||
                fail "the manual page lacks $option, which --help names"
        done
    fi
fi

exit $failed
