#!/bin/sh
# Runs a program inside a disposable Mac-like root: a private mount namespace, an overlay of "/"
# whose upper layer lives on a fresh tmpfs, /proc, /dev and /sys bound in, an empty /tmp, the
# test's own folder bound at the same path (its runtime folder, X authority and logs), the
# staged fixture copied in and the listed paths removed; then chroot and exec. Every write lands
# in the overlay and vanishes with the namespace; the real root is never written.
#
#   enter-root.sh TEST_FOLDER STAGE REMOVALS EXECUTABLE [ARGUMENTS...]
#
# The executable is bound at /usr/lib/sorvane-e2e/sorvane and started there with ARGUMENTS and
# this script's environment. Exit status 77: mount namespaces are not permitted here.
set -eu
if [ "${SORVANE_IN_ROOT_NAMESPACE:-}" != 1 ]; then
    SORVANE_IN_ROOT_NAMESPACE=1 exec unshare --mount --propagation private "$0" "$@" ||
        exit 77
fi
unset SORVANE_IN_ROOT_NAMESPACE
folder=$1 stage=$2 removals=$3 executable=$4
shift 4
layers=$(mktemp -d /tmp/sorvane-root.XXXXXX)
mount -t tmpfs -o mode=0700,size=1g sorvane-root "$layers" || exit 77
mkdir "$layers/upper" "$layers/work" "$layers/root"
mount -t overlay overlay -o "lowerdir=/,upperdir=$layers/upper,workdir=$layers/work" \
    "$layers/root" || exit 77
root=$layers/root
for special in /proc /dev /sys; do mount --rbind "$special" "$root$special"; done
mount -t tmpfs -o mode=1777 sorvane-tmp "$root/tmp"
mkdir -p "$root$folder"
mount --bind "$folder" "$root$folder"
mkdir -p "$root/usr/lib/sorvane-e2e"
: >"$root/usr/lib/sorvane-e2e/sorvane"
mount --bind "$executable" "$root/usr/lib/sorvane-e2e/sorvane"
[ "$(stat -f -c %T "$root")" = overlayfs ] || { echo "the new root is not the overlay" >&2; exit 1; }
while IFS= read -r path; do
    [ -n "$path" ] && rm -f "$root$path"
done <"$removals"
cp -a "$stage/." "$root/"
cd "$root"
exec /usr/sbin/chroot "$root" /usr/lib/sorvane-e2e/sorvane "$@"
