// tellavine: the desktop program.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tellavine"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tellavine"));
    window.resize(1000, 700);
    window.show();
    return QApplication::exec();
}
