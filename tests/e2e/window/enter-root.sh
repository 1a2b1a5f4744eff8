#!/bin/sh
# Runs a program inside a disposable Mac-like root: a private mount namespace, an overlay of "/"
# whose upper layer lives on a fresh tmpfs, /proc, /dev and /sys bound in, an empty /tmp, the
# test's own folder (its runtime folder, X authority and logs) and the build folder bound at their
# own paths, the staged fixture copied in and the listed paths removed, and each file under
# TEST_FOLDER/covers bound over the path it names below that folder (a fake of one of the
# program's own files in the build folder, seen only inside this namespace); then chroot and exec.
# Every write lands in the overlay and vanishes with the namespace; the real root is never
# written.
#
#   enter-root.sh TEST_FOLDER STAGE REMOVALS BUILD_FOLDER EXECUTABLE [ARGUMENTS...]
#
# The executable (inside the build folder) is started at its own path, so that it finds what it
# loads from the build tree, with ARGUMENTS and this script's environment. Exit status 77: mount
# namespaces are not permitted here.
set -eu
if [ "${SORVANE_IN_ROOT_NAMESPACE:-}" != 1 ]; then
    SORVANE_IN_ROOT_NAMESPACE=1 exec unshare --mount --propagation private "$0" "$@" ||
        exit 77
fi
unset SORVANE_IN_ROOT_NAMESPACE
folder=$1 stage=$2 removals=$3 build=$4 executable=$5
shift 5
layers=$(mktemp -d /tmp/sorvane-root.XXXXXX)
mount -t tmpfs -o mode=0700,size=1g sorvane-root "$layers" || exit 77
mkdir "$layers/upper" "$layers/work" "$layers/root"
mount -t overlay overlay -o "lowerdir=/,upperdir=$layers/upper,workdir=$layers/work" \
    "$layers/root" || exit 77
root=$layers/root
for special in /proc /dev /sys; do mount --rbind "$special" "$root$special"; done
mount -t tmpfs -o mode=1777 sorvane-tmp "$root/tmp"
for shared in "$folder" "$build"; do
    mkdir -p "$root$shared"
    mount --bind "$shared" "$root$shared"
done
[ "$(stat -f -c %T "$root")" = overlayfs ] || { echo "the new root is not the overlay" >&2; exit 1; }
while IFS= read -r path; do
    [ -n "$path" ] && rm -f "$root$path"
done <"$removals"
cp -a "$stage/." "$root/"
if [ -d "$folder/covers" ]; then
    (cd "$folder/covers" && find . -type f) | while IFS= read -r path; do
        mount --bind "$folder/covers/${path#./}" "$root/${path#./}"
    done
fi
cd "$root"
exec /usr/sbin/chroot "$root" "$executable" "$@"
