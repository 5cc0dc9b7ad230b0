# torvelin.js and torvelin.wasm, as the page (web/) loads them. The web preset turns exceptions
# on for every program: the calculation throws its errors and catches them itself.

# A QMessageBox shown with exec() waits in a nested event loop, which the browser's event loop
# allows only through asyncify (a larger and slower .wasm); a box shown with open() needs none.
option(TORVELIN_WEB_ASYNCIFY "Build the page with asyncify, for QDialog::exec()" ON)
if(TORVELIN_WEB_ASYNCIFY)
    target_link_options(torvelin PRIVATE -sASYNCIFY)
endif()
