// SPDX-License-Identifier: GPL-3.0-or-later
// The yardsticks of the start-up benchmark: an empty Qt window of Nodalia's
// size, shown; with --text, the same window showing one word, so that it loads
// the fonts as every window with words in it must.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("BareWindow"));
    window.resize(496, 378);
    if (QApplication::arguments().contains(QStringLiteral("--text")))
        (new QLabel(QStringLiteral("Distancia"), &window))->move(341, 336);
    window.show();
    return QApplication::exec();
}
