// A 1 MB paste into a box and a click of «Вычислить», on the offscreen platform: how long the
// user waits for the results.
#include "checked_reporter.h"
#include "form1.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <clocale>

namespace {

// NumberFromText has to skip 1,048,576 spaces before it reaches the 50.
const QString kMegabyteOfBlanksThen50 = QString(1 << 20, QLatin1Char(' ')) + QStringLiteral("50");
// Reads as about 1.078, which RoundToInteger takes to 1.
const QString kLongFraction = QStringLiteral("1.0") + QString(1 << 20, QLatin1Char('7'));

// Sends Ctrl+V through the clipboard, so the box takes the text as a user's paste; selectAll makes
// it replace what the box held.
void Paste(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

void PasteAndClick(benchmark::State& state, const char* boxName, const QString& text) {
    ui::Form1 form;
    form.show();
    auto* box = form.findChild<QLineEdit*>(boxName);
    auto* button = form.findChild<QPushButton*>("Command1");
    auto* result = form.findChild<QLineEdit*>("Text8");
    for (auto _ : state) {
        state.PauseTiming();
        box->clear();
        result->clear();
        state.ResumeTiming();
        Paste(box, text);
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents(); // the repaint the user sees
    }
    if (result->text() != QStringLiteral("3"))
        state.SkipWithError("wrong result");
}

void ClickOnly(benchmark::State& state, const char* boxName, const QString& text) {
    ui::Form1 form;
    form.show();
    form.findChild<QLineEdit*>(boxName)->setText(text);
    auto* button = form.findChild<QPushButton*>("Command1");
    for (auto _ : state)
        QTest::mouseClick(button, Qt::LeftButton);
    if (form.findChild<QLineEdit*>("Text8")->text() != QStringLiteral("3"))
        state.SkipWithError("wrong result");
}

} // namespace

BENCHMARK_CAPTURE(PasteAndClick, blanks_1MB, "Text1", kMegabyteOfBlanksThen50)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PasteAndClick, fraction_1MB, "Text2", kLongFraction)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ClickOnly, blanks_1MB, "Text1", kMegabyteOfBlanksThen50)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ClickOnly, fraction_1MB, "Text2", kLongFraction)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // QApplication takes the user's locale for the C library too; Google Benchmark reads its
    // flags and writes its figures through it, which under ru_RU.UTF-8 want a decimal comma.
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    CheckedReporter reporter;
    const int status = RunBenchmarks(reporter);
    benchmark::Shutdown();
    return status;
}
