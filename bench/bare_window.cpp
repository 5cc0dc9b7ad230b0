// The floor for the startup benchmark: the least a Qt 6 Widgets window with a line edit and a
// button costs to start.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    auto* edit = new QLineEdit(&window);
    edit->setGeometry(24, 24, 81, 33);
    auto* button = new QPushButton(QStringLiteral("OK"), &window);
    button->setGeometry(24, 264, 113, 41);
    window.resize(648, 462);
    window.show();
    return QApplication::exec();
}
