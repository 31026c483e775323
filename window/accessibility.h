// What a screen reader is told about the window's own kinds of controls, beyond the texts and
// descriptions that the windows set on their widgets:
// - the main window is a frame;
// - the quantity selectors are radio buttons (they are not auto-exclusive, so the toolkit would
//   call them check boxes), in one group of their own, and a screen reader's press or toggle
//   runs the selector's quantity selection just as a click does;
// - the about box's link is a link whose press opens it.
#pragma once

class QWidget;

namespace tambrit::window {

// Idempotent; the windows call it first of all, before they even set their title: on Qt 6.8
// (not 6.4) a title set makes the window's interface at once, with no screen reader listening, and
// the toolkit keeps that interface for the window's life, so a factory installed later comes too
// late (the main window would be a plain client area instead of a frame).
void InstallAccessibility();

// From now on a screen reader is told that `window` is a frame. The main window calls it right
// after InstallAccessibility(), before it sets its title, which on Qt 6.8 asks for its view.
void MarkAsFrame(QWidget& window);

// Names and descriptions of the main window's controls where their captions say too little
// (abbreviations, operator signs, lines without a caption). The display lines keep their text as
// what is read (an accessible name would hide it), and a label announces each new text itself.
void DescribeMainWindow(QWidget& form);

}  // namespace tambrit::window
