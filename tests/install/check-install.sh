#!/usr/bin/env bash
# Installs the build into a fresh DESTDIR and checks what a desktop needs: the executables, the
# polkit action naming the installed helper, the compiled translations, a desktop entry that
# desktop-file-validate accepts, that starts the installed executable by its quoted absolute path
# and that gives its generic name and comment in every language of the window (its name stays
# the product's), and the icon.
#   check-install.sh BUILD_DIR INSTALL_PREFIX
set -euo pipefail
build=$1 prefix=$2
destdir=$(mktemp -d)
trap 'rm -rf "$destdir"' EXIT
DESTDIR=$destdir cmake --install "$build" >/dev/null
root=$destdir$prefix
fail() { echo "FAIL: $*" >&2; exit 1; }
for file in "bin/sorvane" "libexec/sorvane/sorvane-privileged-remove"; do
    [[ -x $root/$file ]] || fail "$file is not installed as an executable"
done
# The modules loaded on first use from the installed library folder: the photo codec, the file
# hasher, the keyring client and the sound player; the keyring's reader, an executable, beside them.
for module in sorvane-photo-codec.so sorvane-sha256.so sorvane-keyring.so sorvane-sound.so; do
    [[ -n $(find "$root" -path "*/sorvane/$module" -print -quit) ]] ||
        fail "the module $module is not installed"
done
[[ -n $(find "$root" -path "*/sorvane/sorvane-keyring-read" -perm -u+x -print -quit) ]] ||
    fail "the keyring reader is not installed as an executable"
# The compiled translations, loaded from the installed data folder.
for language in fr es ja ar pt_BR pl ru uk zh_Hans zh_Hant; do
    [[ -s $root/share/sorvane/translations/sorvane_$language.qm ]] ||
        fail "the $language translation is not installed"
done
entry=$root/share/applications/com.sorvane.app.desktop
icon=$root/share/icons/hicolor/scalable/apps/com.sorvane.app.svg
policy=$destdir/usr/share/polkit-1/actions/com.sorvane.app.privileged-remove.policy
for file in "$entry" "$icon" "$policy"; do [[ -f $file ]] || fail "${file#"$destdir"} is missing"; done
desktop-file-validate "$entry" || fail "desktop-file-validate rejects the entry"
grep -qx "Exec=\"$prefix/bin/sorvane\"" "$entry" || fail "the entry does not start $prefix/bin/sorvane"
# A menu in any of the window's languages shows the entry's generic name and comment in it.
english_name=$(sed -n 's/^GenericName=//p' "$entry")
english_comment=$(sed -n 's/^Comment=//p' "$entry")
for locale in fr es ja ar pt_BR pl ru uk zh_CN zh_SG zh_TW zh_HK; do
    for key in GenericName Comment; do
        value=$(sed -n "s/^$key\[$locale\]=//p" "$entry")
        [[ -n $value && $value != "$english_name" && $value != "$english_comment" ]] ||
            fail "the entry has no $key in $locale"
    done
done
grep -qx 'GenericName\[fr\]=Nettoyeur de disque' "$entry" ||
    fail "the French generic name is not the window's translation"
[[ $(grep '^Comment\[zh_TW\]=' "$entry") != "$(grep '^Comment\[zh_CN\]=' "$entry" | sed 's/zh_CN/zh_TW/')" ]] ||
    fail "Taiwan's menu gets the Simplified Chinese comment"
! grep -q '^Name\[' "$entry" || fail "the product's name is translated"
# A launcher starts an entry's action without a file, and a hand-over without one does nothing.
! grep -q -e '^Actions=' -e '^\[Desktop Action' -e '--uninstall-app' "$entry" ||
    fail "the entry offers an action that a launcher cannot start"
grep -q "<annotate key=\"org.freedesktop.policykit.exec.path\">$prefix/libexec/sorvane/sorvane-privileged-remove</annotate>" "$policy" ||
    fail "the polkit action does not name the installed helper"
grep -q '<svg' "$icon" || fail "the icon is not an SVG"
echo "PASSED"
