// Program entry: the application object and the main window.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("nodalia"));
    QApplication::setApplicationDisplayName(QStringLiteral("Nodalia"));

    QWidget mainWindow;
    mainWindow.setWindowTitle(QStringLiteral("Trazaruta"));
    mainWindow.show();
    return QApplication::exec();
}
