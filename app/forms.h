#pragma once
// The program's windows: each created once at start, in a fixed order.

namespace qv {

// Creates the nineteen windows; the access password window first, as the main window.
void CreateForms();
// Destroys them again (the end of the program, and between tests).
void DestroyForms();
// Shows the main window: what the event loop's start does.
void ShowMainForm();

} // namespace qv
