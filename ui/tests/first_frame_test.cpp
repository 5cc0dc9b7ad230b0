// Work that waits for the window's first frame: not before it, once, and at once for a window
// already on screen.
#include "first_frame.h"

#include <QWidget>
#include <QWindow>
#include <QtTest>

class FirstFrameTest : public QObject {
    Q_OBJECT

private slots:
    void waitsForTheFirstFrameAndRunsOnce();
    void runsAtOnceForAWindowOnScreen();
};

void FirstFrameTest::waitsForTheFirstFrameAndRunsOnce() {
    QWidget window;
    window.winId(); // a native window, not yet on screen
    QVERIFY(window.windowHandle());
    int runs = 0;
    bool exposedWhenRun = false;
    ui::AfterFirstFrame(&window, [&] {
        ++runs;
        exposedWhenRun = window.windowHandle()->isExposed();
    });
    QCoreApplication::processEvents();
    QCOMPARE(runs, 0);
    window.show();
    QTRY_COMPARE(runs, 1);
    QVERIFY(exposedWhenRun);
    window.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    QCOMPARE(runs, 1);
}

void FirstFrameTest::runsAtOnceForAWindowOnScreen() {
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    int runs = 0;
    ui::AfterFirstFrame(&window, [&] { ++runs; });
    QCOMPARE(runs, 1);
}

QTEST_MAIN(FirstFrameTest)
#include "first_frame_test.moc"
