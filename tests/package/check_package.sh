#!/usr/bin/env bash
# Builds the Debian package from the build tree with cpack and checks what a user would install:
# its control fields, that what the program needs is depended on, the exact list of files with
# their modes, a stripped program, icons of the size their folder names, a changelog of this
# version, the user's guide, and a manual page that points to it and names every option of --help.
#   check_package.sh CPACK CPackConfig.cmake OUT_DIR VERSION PLATFORM_PLUGIN_DIR
set -euo pipefail
cpack=$1 config=$2 out=$3 version=$4 plugins=$5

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
recommends=$(field Recommends)
echo "Depends: $depends"
echo "Recommends: $recommends"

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

# The package that installed FILE here: dpkg knows a file by the path its package gave, which on a
# merged /usr may be the /lib form or the /usr/lib form of the same file.
owner_of() {
    local path real candidate
    path=$1
    [ -e "$path" ] || return 1
    real=$(readlink -f "$path")
    for candidate in "$path" "$real" "${path#/usr}" "/usr$path" "${real#/usr}" "/usr$real"; do
        dpkg-query --search "$candidate" 2>/dev/null | sed -n '1{s/:.*//; s/, /\n/g; p}' && return
    done
    return 1
}

# Whether one of the groups of FIELD (a control field's value) holds PACKAGE as an alternative
# whose version condition the version installed here meets.
satisfies() {
    local field=$1 package=$2 version group alternative name relation wanted
    version=$(dpkg-query --show --showformat '${Version}\n' "$package" 2>/dev/null | head -n 1)
    [ -n "$version" ] || return 1
    while read -r group; do
        while read -r alternative; do
            read -r name relation wanted <<<"${alternative//[()]/}"
            [ "${name%:any}" = "$package" ] || continue
            [ -z "$relation" ] && return 0
            dpkg --compare-versions "$version" "$relation" "$wanted" && return 0
        done < <(tr '|' '\n' <<<"$group")
    done < <(tr ',' '\n' <<<"$field")
    return 1
}

# What the program needs must be depended on: every library it is linked against, the typeface,
# and the platform plugin that opens the window on X11; the Wayland plugin is recommended. Each
# is checked by the package that holds it on this machine, so the check is the same whatever a
# release calls its packages.
needs() {
    local what=$1 field=$2 file=$3 owners owner
    if ! owners=$(owner_of "$file"); then
        fail "$what: no package holds $file"
        return
    fi
    for owner in $owners; do
        if satisfies "$field" "$owner"; then
            echo "$what: $owner"
            return
        fi
    done
    fail "$what ($file): nothing in '$field' for $(tr '\n' ' ' <<<"$owners")at the version installed here"
}

if [ -f "$program" ]; then
    libraries=$(ldd "$program")
    for library in $(readelf --dynamic --wide "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
        path=$(awk -v name="$library" '$1 == name && $2 == "=>" { print $3 }' <<<"$libraries")
        if [ -z "$path" ]; then
            fail "$library: not found here"
        else
            needs "library $library" "$depends" "$path"
        fi
    done
fi
typeface=$(fc-match --format '%{file}' 'Liberation Sans:style=Regular')
case "$(fc-query --format '%{family}\n' "$typeface" 2>/dev/null)" in
    *"Liberation Sans"*) needs "the typeface" "$depends" "$typeface" ;;
    *) fail "Liberation Sans is not installed here (fontconfig offers $typeface)" ;;
esac
needs "the X11 platform plugin" "$depends" "$plugins/libqxcb.so"
wayland_plugins=("$plugins"/libqwayland*.so)
if [ ${#wayland_plugins[@]} -eq 0 ]; then
    fail "no Wayland platform plugin in $plugins"
else
    needs "the Wayland platform plugin" "$recommends" "${wayland_plugins[0]}"
fi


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
