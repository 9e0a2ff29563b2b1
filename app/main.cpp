/*
 * Makes the Qt application with start-up trace marks around it, names it, hands the arguments
 * after the program's path to Program, starts it and runs the event loop.
 */
#include <QApplication>
#include <string>
#include <vector>

#include "scene/startup_trace.h"
#include "ui/program.h"

int main(int argc, char** argv) {
    varnholt::scene::startupMark("main entered, the libraries loaded");
    QApplication app(argc, argv);
    varnholt::scene::startupMark("application made");
    QApplication::setApplicationName(QStringLiteral("Varnholt"));
    QGuiApplication::setDesktopFileName(QStringLiteral("varnholt"));  // the registered entry

    std::vector<std::string> arguments;
    // mid(1) drops the first argument, the program's path.
    for (const QString& a : QApplication::arguments().mid(1)) arguments.push_back(a.toStdString());

    varnholt::Program program(std::move(arguments));
    program.start();
    return QApplication::exec();
}
