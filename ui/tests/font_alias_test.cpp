// A font named by an alias is drawn as before once its family is named instead, and a font
// named by its family is left as it is.
#include "font_alias.h"
#include "words/captions.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QtTest>

namespace {

// Each glyph as laid out: the face it comes from, its size, its index and where it stands.
QStringList GlyphsOf(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList glyphs;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont face = run.rawFont();
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i)
            glyphs << QStringLiteral("%1 %2 %3px #%4 at %5,%6")
                          .arg(face.familyName(), face.styleName())
                          .arg(face.pixelSize())
                          .arg(indexes[i])
                          .arg(positions[i].x())
                          .arg(positions[i].y());
    }
    return glyphs;
}

// What the window writes at start, and the Greek and signs of the results' formulas.
QStringList WindowTexts() {
    QStringList texts;
    for (const std::string_view caption : words::kInputCaptions)
        texts << QString::fromUtf8(caption);
    for (const std::string_view caption : words::kOutputCaptions)
        texts << QString::fromUtf8(caption);
    texts << QString::fromUtf8(words::kCalculateCaption) << QStringLiteral("50 1 370 4 1000")
          << QStringLiteral("ω = F × 6.28 ÷ p = 50 × 6.28 ÷ 2 = 157 рад/с");
    return texts;
}

} // namespace

class FontAliasTest : public QObject {
    Q_OBJECT

private slots:
    void aliasIsDrawnAsBefore_data();
    void aliasIsDrawnAsBefore();
    void familyIsKept();
};

void FontAliasTest::aliasIsDrawnAsBefore_data() {
    QTest::addColumn<QString>("alias");
    QTest::newRow("Qt's own") << QStringLiteral("Sans Serif");
    QTest::newRow("fontconfig's") << QStringLiteral("sans-serif");
}

void FontAliasTest::aliasIsDrawnAsBefore() {
    QFETCH(QString, alias);
    if (QFontDatabase::hasFamily(alias))
        QSKIP("a font on this machine is named as the alias");
    const QFont aliased(alias, 9);
    QApplication::setFont(aliased);
    QList<QStringList> before;
    for (const QString& text : WindowTexts())
        before << GlyphsOf(text, aliased);

    ui::ResolveFontAlias();

    const QFont named = QApplication::font();
    QVERIFY2(QFontDatabase::hasFamily(named.family()), qPrintable(named.family()));
    QCOMPARE(named.pointSizeF(), aliased.pointSizeF());
    const QStringList texts = WindowTexts();
    for (qsizetype i = 0; i < texts.size(); ++i) {
        QVERIFY(!before[i].isEmpty());
        QCOMPARE(GlyphsOf(texts[i], named), before[i]);
    }
}

void FontAliasTest::familyIsKept() {
    const QFont family(QStringLiteral("DejaVu Sans"), 11);
    QVERIFY2(QFontDatabase::hasFamily(family.family()), "DejaVu Sans is not installed");
    QApplication::setFont(family);
    ui::ResolveFontAlias();
    QCOMPARE(QApplication::font().families(), family.families());
    QCOMPARE(QApplication::font(), family);
}

QTEST_MAIN(FontAliasTest)
#include "font_alias_test.moc"
