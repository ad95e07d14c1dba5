/*
 * Loads and installs Qt's Italian texts; the application object must exist first, as it becomes
 * the translator's parent and deletes it.
 */
#include "platform/traduzioni.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QTranslator* CaricaTraduzioneQt() {
  auto* traduzione = new QTranslator(QCoreApplication::instance());
  if (!traduzione->load(QStringLiteral("qtbase_it"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(traduzione)) {
    delete traduzione;
    return nullptr;
  }
  return traduzione;
}
