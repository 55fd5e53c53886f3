#pragma once

#include <QString>

namespace zengero {

// The main window's caption.
inline QString WindowCaption() { return QStringLiteral("Zengerő"); }

// The application title: the caption of every message box.
inline QString ApplicationTitle() { return QStringLiteral("Zengerő 1.0"); }

// Who made the program, as the About box shows it. The trailing blank belongs
// to the text.
inline QString AboutText()
{
    return QStringLiteral("Készítő: Zengerő fejlesztői - maintainers@users.noreply.c-seed-1b9b53c0.example ");
}

} // namespace zengero
