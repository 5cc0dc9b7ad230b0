/*
 * Loads the first Russian qtbase catalogue found along a short list of folders into one
 * translator, which the owner keeps alive while the application uses it.
 */
#include "toolkit_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ui {

bool InstallToolkitTranslation(QObject* owner) {
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    auto* translator = new QTranslator(owner);
    for (const QString& folder :
         {QStringLiteral(":/translations"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
        // Qt builds the file name from these parts and falls back to shorter ones, so qtbase_ru.qm
        // matches ru_RU.
        if (translator->load(russian, QStringLiteral("qtbase"), QStringLiteral("_"), folder))
            return QCoreApplication::installTranslator(translator);
    }
    // Without this, each failed call would leave an empty translator on a non-null owner until
    // that owner dies.
    delete translator;
    return false;
}

} // namespace ui
