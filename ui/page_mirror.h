#pragma once

class QWidget;

/// @brief On a web page, keeps the page's own form (web/form-mirror.js) in step with what the
/// window tells assistive technology: a labelled field per box with its text and description,
/// the button, the focus, the announcement of the results and an error's alert.
///
/// A page shows the window as pixels on a canvas, which a screen reader cannot read; the page's
/// elements can be. Typing into a field reaches its box, and pressing a button presses the
/// window's. Does nothing where the page has no form-mirror.js.
void MirrorInPage(QWidget* window);
