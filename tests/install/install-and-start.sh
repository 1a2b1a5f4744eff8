#!/usr/bin/env bash
# Installs the build the way its README says, starts what was installed and removes it again with
# the README's uninstall, twice:
#   - as root, staged under DESTDIR (so the machine's own polkit folder is never written); its
#     uninstall removes the staged files, never those of a real install at the prefix;
#   - as a normal user (nobody, through setpriv), without DESTDIR, into a prefix that user owns:
#     everything but the polkit action is installed, with no root command for it (a helper its
#     user may change never runs as root), and the uninstall, run from the build folder moved
#     elsewhere after the install, leaves no file of the manifest and none of the program's own
#     folders, while a shared folder that was there before stays.
# Each time the installed `sorvane version` runs and the installed desktop entry's Exec opens a
# window on a virtual display. An install under another prefix than the configured one stops
# before it writes anything.
#
# The installed program finds its modules and helper at the configured prefix, so the installed
# files are started there: in a disposable root (a private mount namespace, an overlay of "/"
# whose upper layer is a tmpfs, chroot) where the prefix is an empty tmpfs of its own. The real
# root, its prefix and its polkit folder are never written. Exit status 77: this machine cannot
# give that root (not root, no mount namespaces) or lacks a tool.
#
#   install-and-start.sh BUILD_DIR INSTALL_PREFIX
set -euo pipefail
build=$(realpath "$1")
prefix=$2
policy_name=com.sorvane.app.privileged-remove.policy
actions=/usr/share/polkit-1/actions
path=/usr/sbin:/usr/bin:/sbin:/bin

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
skip() {
    echo "SKIPPED: $*"
    exit 77
}

if [[ ${SORVANE_INSTALL_TEST_INSIDE:-} != 1 ]]; then
    [[ $(id -u) -eq 0 ]] || skip "needs root for setpriv and a private mount namespace"
    for tool in setpriv unshare chroot xvfb-run xdotool /usr/bin/python3; do
        command -v "$tool" >/dev/null || skip "$tool is not installed"
    done
    unshare --mount --propagation private true 2>/dev/null || skip "mount namespaces are not permitted"
    folder=$(mktemp -d /tmp/sorvane-install.XXXXXX)
    trap 'rm -rf -- "$folder"' EXIT
    chmod 0755 "$folder"

    # Another prefix than the configured one: refused, with DESTDIR too, before any file is written.
    if DESTDIR=$folder/refused cmake --install "$build" --prefix "$folder/elsewhere" \
        >"$folder/refused.log" 2>&1; then
        fail "an install under another prefix went ahead"
    fi
    grep -q "configured for the install prefix $prefix" "$folder/refused.log" ||
        fail "the refusal does not name the configured prefix: $(cat "$folder/refused.log")"
    [[ ! -e $folder/refused && ! -e $folder/elsewhere ]] || fail "the refused install wrote files"

    # As root, staged.
    DESTDIR=$folder/stage cmake --install "$build" >"$folder/root.log" 2>&1 ||
        fail "the staged install failed: $(cat "$folder/root.log")"
    [[ -f $folder/stage$actions/$policy_name ]] || fail "the staged install has no polkit action"
    version=$("$folder/stage$prefix/bin/sorvane" version) || fail "the staged sorvane version failed"
    [[ $version == "Velvoro 2.0.0" ]] || fail "the staged sorvane version printed: $version"

    SORVANE_INSTALL_TEST_INSIDE=1 SORVANE_INSTALL_TEST_FOLDER=$folder \
        unshare --mount --propagation private "$0" "$@"
    echo "PASSED"
    exit 0
fi

# ---- Inside the private mount namespace ----
folder=$SORVANE_INSTALL_TEST_FOLDER
source_dir=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
layers=$folder/layers
mkdir "$layers"
mount -t tmpfs -o mode=0700 sorvane-layers "$layers"
mkdir "$layers/upper" "$layers/work" "$layers/root"
mount -t overlay overlay -o "lowerdir=/,upperdir=$layers/upper,workdir=$layers/work" \
    "$layers/root"
root=$layers/root
for special in /proc /dev /sys; do mount --rbind "$special" "$root$special"; done
mount -t tmpfs -o mode=1777 sorvane-tmp "$root/tmp"
# The build, its sources and this test's folder at their own paths (they may lie on another file
# system than "/").
for shared in "$build" "$source_dir" "$folder"; do
    mkdir -p "$root$shared"
    mount --bind "$shared" "$root$shared"
done
in_root() { chroot "$root" /usr/bin/env -i PATH="$path" LANG=C.UTF-8 "$@"; }
as_nobody() { in_root setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; }

# A fresh, empty prefix in the root, owned by `owner`.
fresh_prefix() {
    mkdir -p "$root$prefix"
    mount -t tmpfs -o "mode=0755,uid=$1,gid=$1" sorvane-prefix "$root$prefix"
}

# The installed desktop entry's Exec as an argument list (field codes dropped), one a line.
entry_command() {
    local entry=$root$prefix/share/applications/com.sorvane.app.desktop
    [[ -f $entry ]] || fail "the desktop entry is not installed"
    /usr/bin/python3 - "$entry" <<'PYTHON'
import shlex, sys
for line in open(sys.argv[1], encoding="utf-8"):
    if line.startswith("Exec="):
        value = line[len("Exec="):].rstrip("\n").replace("\\\\", "\\")
        print("\n".join(a for a in shlex.split(value) if not a.startswith("%")))
        break
PYTHON
}

# Starts the installed desktop entry's Exec as `user` (root or nobody) on a virtual display and
# waits for its window; then ends it.
start_window() {
    local user=$1 uid home run
    uid=$([[ $user == root ]] && echo 0 || echo 65534)
    home=$folder/home-$user run=$folder/run-$user
    install -d -m 0700 -o "$uid" -g "$uid" "$home" "$run"
    mapfile -t command < <(entry_command)
    [[ ${command[0]:-} == "$prefix/bin/sorvane" ]] ||
        fail "the desktop entry starts ${command[*]:-nothing}, not $prefix/bin/sorvane"
    local runner=()
    [[ $user == root ]] || runner=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    cat >"$folder/window-$user.sh" <<SCRIPT
set -u
chmod 0644 "\$XAUTHORITY"
# No session bus: the window opens without one.
# A session of its own, so that what the program starts can be found after it.
setsid ${runner[*]} env HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$run \
    DBUS_SESSION_BUS_ADDRESS=unix:path=$run/no-bus QT_QPA_PLATFORM=xcb \
    "\$@" >"$folder/window-$user.log" 2>&1 &
app=\$!
# Waits for what the program does: a window of its own mapped, or its end.
until xdotool search --onlyvisible --pid "\$app" >/dev/null 2>&1; do
    kill -0 "\$app" 2>/dev/null || { wait "\$app"; echo "ended with status \$?"; exit 1; }
    sleep 0.05
done
kill "\$app"
wait "\$app" || true
# What it started (the keyring reader follows the first frame) can outlive it by a moment; the
# prefix is unmounted next.
while pgrep -s "\$app" >/dev/null; do sleep 0.05; done
SCRIPT
    in_root xvfb-run -a -f "$folder/xauthority-$user" -s "-screen 0 1280x800x24 -nolisten tcp" \
        bash "$folder/window-$user.sh" "${command[@]}" ||
        fail "the installed entry opened no window as $user: $(cat "$folder/window-$user.log")"
}

# The files a manifest lists, one a line (it ends without a line end).
manifest_files() { cat "$1"; echo; }

# ---- As root: the staged files at the prefix ----
fresh_prefix 0
cp -a "$folder/stage$prefix/." "$root$prefix/"
start_window root
# The build's manifest is the staged install's: its uninstall removes the staged files and leaves
# the same files at the prefix alone.
in_root cmake -P "$build/uninstall.cmake" >"$folder/root-uninstall.log" 2>&1 ||
    fail "the uninstall of the staged install failed: $(cat "$folder/root-uninstall.log")"
while read -r file; do
    [[ -z $file ]] && continue
    [[ ! -e $folder/stage$file ]] || fail "the uninstall left the staged $file"
done < <(manifest_files "$build/install_manifest.txt")
[[ -x $root$prefix/bin/sorvane ]] || fail "the uninstall of a staged install removed $prefix/bin/sorvane"
[[ -z $(find "$folder/stage" -path "*/sorvane" -type d -print -quit) ]] ||
    fail "the uninstall left a folder of the program in the stage"

# ---- As nobody, without DESTDIR ----
umount "$root$prefix"
fresh_prefix 65534
# A shared folder that is there before the install.
as_nobody mkdir -p "$prefix/share/applications"
# The install writes its list of files, and where it put them, into the build folder: nobody's go
# to files of their own.
for record in install_manifest.txt install_destdir.txt; do
    [[ -f $build/$record ]] || fail "the staged install wrote no $record"
    install -m 0644 -o 65534 -g 65534 /dev/null "$folder/$record"
    mount --bind "$folder/$record" "$root$build/$record"
done
as_nobody cmake --install "$build" >"$folder/user.log" 2>&1 ||
    fail "the install as a normal user failed: $(cat "$folder/user.log")"
for file in bin/sorvane libexec/sorvane/sorvane-privileged-remove \
    share/applications/com.sorvane.app.desktop share/icons/hicolor/scalable/apps/com.sorvane.app.svg; do
    [[ -f $root$prefix/$file ]] || fail "the install as a normal user has no $file"
done
for module in sorvane-window.so sorvane-photo-codec.so sorvane-sha256.so sorvane-keyring.so \
    sorvane-keyring-read sorvane-sound.so; do
    [[ -n $(find "$root$prefix" -path "*/sorvane/$module" -print -quit) ]] ||
        fail "the install as a normal user has no $module"
done
[[ ! -e $root$actions/$policy_name ]] || fail "a normal user's install wrote polkit's folder"
# No root command: the helper nobody may change gets no root rights; the install says so last.
! grep -q -e sudo -e "$policy_name" "$folder/user.log" ||
    fail "a normal user's install offers a root command: $(cat "$folder/user.log")"
[[ $(grep -v '^ *$' "$folder/user.log" | tail -n 1) == *"needs an install by root"* ]] ||
    fail "the install does not end saying the administrator pass needs an install by root: \
$(cat "$folder/user.log")"
version=$(as_nobody "$prefix/bin/sorvane" version) || fail "the installed sorvane version failed"
[[ $version == "Velvoro 2.0.0" ]] || fail "the installed sorvane version printed: $version"
start_window nobody

# The uninstall, from the build folder moved elsewhere meanwhile (nothing is left at its old
# place): no file of the manifest and no folder of the program is left; the shared folder that was
# there before stays.
moved=$folder/moved-build
install -d -m 0755 -o 65534 -g 65534 "$moved"
for file in uninstall.cmake install_manifest.txt install_destdir.txt; do
    install -m 0644 -o 65534 -g 65534 "$root$build/$file" "$moved/$file"
done
umount "$root$build/install_manifest.txt" "$root$build/install_destdir.txt"
mount -t tmpfs -o mode=0755 sorvane-moved "$root$build"
as_nobody cmake -P "$moved/uninstall.cmake" >"$folder/user-uninstall.log" 2>&1 ||
    fail "the uninstall as a normal user failed: $(cat "$folder/user-uninstall.log")"
while read -r file; do
    [[ -z $file ]] && continue
    [[ ! -e $root$file && ! -L $root$file ]] || fail "the uninstall left $file"
done < <(manifest_files "$folder/install_manifest.txt")
leftover=$(find "$root$prefix" -path "*/sorvane" -type d)
[[ -z $leftover ]] || fail "the uninstall left the program's folders: $leftover"
[[ -d $root$prefix/share/applications ]] || fail "the uninstall removed the shared share/applications"
