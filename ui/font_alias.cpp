#include "font_alias.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>

namespace ui {

void ResolveFontAlias() {
    QFont font = QApplication::font();
    if (QFontDatabase::hasFamily(font.family()))
        return;
    // The family the name resolved to for Latin text; for Cyrillic, fontconfig sorts the same
    // fonts the same way but for their coverage of Russian, which this one then has too.
    const QString family = QFontInfo(font).family();
    if (!QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic))
        return;
    font.setFamilies({family});
    QApplication::setFont(font);
}

} // namespace ui
