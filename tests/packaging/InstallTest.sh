#!/usr/bin/env bash
# `cmake --install` into a fresh prefix: the program folder, the launchers,
# the desktop entry, the icons and the metainfo; the launchers work from
# another folder and after the whole tree has moved.
#
#   InstallTest.sh BUILD_DIR WINDOW_FILE PROGRAM_FILE...
source "$(dirname "$0")/common.sh"
build=$1
window=$2
shift 2
program_files=("$@")
id=hu.zengero.Zengero

reference_search() { "$build/bin/zengero-search" "$@"; }

prefix="$scratch/prefix"
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" || fail "install: $(cat "$scratch/install.log")"

expect_folder "$prefix/lib/zengero" "${program_files[@]}"
programs=(zengero-search)
[ -z "$window" ] || programs+=("$window")
for program in "${programs[@]}"; do
  launcher="$prefix/bin/$program"
  [ -L "$launcher" ] || fail "$launcher is not a link"
  [ "$(readlink -f "$launcher")" = "$prefix/lib/zengero/$program" ] || fail "$launcher leads elsewhere"
  grep -qxF "$launcher" "$build/install_manifest.txt" || fail "the install manifest lacks $launcher"
done

# zengero-search's manual page and completion, where man and bash-completion
# look under the prefix.
here=$(dirname "$0")
bash "$here/../cli/ManualPageTest.sh" "$prefix/share/man/man1/zengero-search.1.gz" "$prefix/bin/zengero-search" ||
  fail "the installed manual page"
MANPATH="$prefix/share/man" man -w zengero-search >/dev/null 2>&1 || fail "man does not find zengero-search"
bash "$here/../cli/CompletionTest.sh" "$prefix/share/bash-completion/completions/zengero-search" ||
  fail "the installed completion"

# Through the link, by path and from PATH: the word lists are found in the
# folder of the link's target, not of the link.
expect_same_search "$prefix/bin/zengero-search"
PATH="$prefix/bin:$PATH" expect_same_search zengero-search

if [ -n "$window" ]; then
  entry="$prefix/share/applications/$id.desktop"
  metainfo="$prefix/share/metainfo/$id.metainfo.xml"
  desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"
  grep -qxF "Exec=\"$prefix/bin/$window\"" "$entry" || fail "Exec does not name the launcher: $(grep ^Exec "$entry")"
  grep -qxF "Icon=$id" "$entry" || fail "the entry names another icon"
  grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the metainfo names another entry"
  grep -q "<screenshot type=\"default\">" "$metainfo" || fail "the metainfo has no screenshot"
  # Who made it and where it lives, from the build settings.
  grep -qF "<developer_name>$ZENGERO_AUTHOR_NAME</developer_name>" "$metainfo" || fail "the metainfo names no author"
  grep -qF "<url type=\"homepage\">$ZENGERO_HOMEPAGE_URL</url>" "$metainfo" || fail "the metainfo's home page"
  grep -qF "<update_contact>$ZENGERO_CONTACT_ADDRESS</update_contact>" "$metainfo" || fail "the metainfo's contact address"
  for size in 32 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
    # The PNG header's width and height, big-endian, at bytes 16 to 23.
    read -r width height < <(od -An -tu1 -j16 -N8 "$icon" |
      awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [ "$width $height" = "$size $size" ] || fail "$icon is $width x $height"
  done

  # The window starts through its launcher, from another folder.
  (cd "$scratch" && QT_QPA_PLATFORM=offscreen exec "$prefix/bin/$window") &
  started=$!
  sleep 2
  kill -0 "$started" 2>/dev/null || fail "the window did not stay up"
  kill "$started"
  wait "$started" || true
fi

# The launchers are relative links: the installed tree works after a move.
mv "$prefix" "$scratch/moved"
expect_same_search "$scratch/moved/bin/zengero-search"
echo "PASS"
