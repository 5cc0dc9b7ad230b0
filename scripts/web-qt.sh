#!/usr/bin/env bash
# Builds Qt for WebAssembly (scripts/qt-build.sh) with Debian's emscripten, or reuses the cached
# build, and prints the folder it is installed in.
# Usage: web-qt.sh   (TORVELIN_CACHE overrides ${XDG_CACHE_HOME:-$HOME/.cache}/torvelin)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/qt-build.sh"

# Beside what both editions take: optimised for size, the web platform plugin and OpenGL, with
# which Qt's web platform draws (WebGL). No threads (they would need the page to be cross-origin
# isolated) and no Test.
options=(
    -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
    -DFEATURE_optimize_size=ON
    -DFEATURE_opengl=ON
    -DFEATURE_thread=OFF
    -DFEATURE_testlib=OFF
    -DFEATURE_sql_sqlite=OFF
)
# Every page downloads all of Qt that a widget, a style or the accessibility of one can reach, so
# the widgets a form of line edits, labels, push buttons and a message box has no use for are
# left out, with the item views, the text edit, the style sheets, the Windows style (the page
# draws in Fusion), rich text's other formats, the image formats but PNG and XPM (the message
# box's icons) and the built-in MIME database (330 kB as brotli, which nothing on the page asks).
for feature in style-windows style-stylesheet itemviews treewidget listwidget tablewidget \
    commandlinkbutton datetimeedit stackedwidget textbrowser splashscreen splitter formlayout \
    lcdnumber radiobutton spinbox tabbar tabwidget combobox fontcombobox toolbar toolbox \
    mainwindow dockwidget mdiarea statusbar menubar progressbar slider scrollbar dial scrollarea \
    scroller graphicsview graphicseffect textedit syntaxhighlighter rubberband sizegrip \
    calendarwidget keysequenceedit colordialog filedialog fontdialog progressdialog inputdialog \
    errormessage wizard listview tableview treeview datawidgetmapper columnview completer \
    fscompleter undoview undocommand undostack undogroup textmarkdownreader textmarkdownwriter \
    textodfwriter movie picture imageformat_bmp imageformat_ppm imageformat_xbm systemtrayicon \
    standarditemmodel proxymodel sortfilterproxymodel identityproxymodel \
    transposeproxymodel concatenatetablesproxymodel stringlistmodel jalalicalendar \
    hijricalendar islamiccivilcalendar commandlineparser filesystemwatcher process mimetype-database; do
    options+=("-DFEATURE_${feature//-/_}=OFF")
done

# DejaVu Sans, the one font the page carries (patch 0006), with the glyphs of the Latin, Greek
# and Cyrillic scripts and of punctuation, numbers, arrows, mathematics and shapes: 260 kB of its
# 760. The hinting and every layout feature stay, so that the text is drawn as before.
qt_edit_source() { # source
    local font=$1/src/3rdparty/wasm/DejaVuSans.ttf
    /usr/bin/python3 -m fontTools.subset "$font" --output-file="$font.subset" \
        --unicodes=U+0000-052F,U+1E00-1EFF,U+2000-23FF,U+2500-25FF,U+FB00-FB06,U+FFFD \
        --layout-features='*' --name-IDs='*' --name-languages='*' --legacy-kern --notdef-outline
    mv "$font.subset" "$font"
}
fonttools=$(/usr/bin/python3 -c 'import fontTools; print("fontTools", fontTools.version)')

# Qt's CMake finds emscripten through an emsdk folder: its .emscripten names the emscripten root,
# whose emcc and CMake platform file Qt uses. Debian installs emscripten elsewhere, so the folder
# is made of links to Debian's files. It stays inside the Qt prefix, where Qt's toolchain file
# keeps looking for it when programs are built.
qt_prepare() {
    local emsdk=$qt_prefix/emsdk
    mkdir -p "$emsdk/upstream/emscripten"
    ln -s /usr/share/emscripten/* "$emsdk/upstream/emscripten/"
    ln -s /usr/bin/emcc /usr/bin/em++ /usr/bin/emar /usr/bin/emranlib "$emsdk/upstream/emscripten/"
    echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$emsdk/.emscripten"
    export EMSDK=$emsdk
}
# The compiler's version line as the C locale words it: the cache's key is the same under any.
cached_qt web WebAssembly "$(LC_ALL=C emcc --version | head -n1); $fonttools" "${options[@]}"
