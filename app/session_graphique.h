#pragma once
// Qt's xcb and wayland platforms abort when no display server answers, with advice to reinstall
// Qt. The program looks for a session first, and says what is missing and how to get a screen.
#include <string>

// Whether the platform Qt will load needs a display server while neither DISPLAY nor
// WAYLAND_DISPLAY names one. That platform is the last -platform argument, else the list in
// QT_QPA_PLATFORM ("wayland;xcb", each name possibly followed by ":options"), else Qt's default,
// xcb or wayland. Platforms that draw without a server (offscreen, minimal, vnc…) are left alone:
// tests and benchmarks run on them.
bool SessionGraphiqueAbsente(int argc, char** argv);

// The one line printed instead, in French then in English, showing how to start the program
// (named as it was started) in an X server of its own.
std::string MessageSansSessionGraphique(const char* programme);
