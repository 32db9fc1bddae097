#pragma once
// Screen readers on Linux hear a pop-up's current item, and nothing of a
// named label's text, where the accessible name should be. A widget marked
// here is announced by its accessible name, with what it shows as the
// pop-up's value or the label's text.
class QWidget;

// For a QComboBox or a QLabel, before it is shown.
void keepAccessibleName(QWidget* widget);

// A window that is neither a dialog nor a main window is announced as a
// window (Qt would report a plain client area).
void reportAsWindow(QWidget* window);
