#pragma once
#include <QString>

// The text rules every window applies to what the user typed before it is stored.

// TAB, CR and LF each become one blank: a box's text must never split a record in the file.
QString SenzaSeparatori(const QString& testo);
// Without leading and trailing blanks (the space character only).
QString SenzaBlanchi(const QString& testo);
