#pragma once
#include <QByteArray>
#include <QString>

// The list files are Windows-1252, one byte per character. Our own table, since the
// ICU codec writes 0x1A for what it cannot hold and maps the five unused bytes oddly.
namespace cp1252 {
QString decodifica(const QByteArray& byte);
// A character the code page cannot hold becomes "?".
QByteArray codifica(const QString& testo);
// The same over a piece of a larger buffer, without copying it first.
QString decodificaDa(const char* byte, qsizetype n);
// Appends the bytes of `testo` to `uscita`, as `codifica` gives them.
void codificaIn(QByteArray& uscita, QStringView testo);
}  // namespace cp1252
