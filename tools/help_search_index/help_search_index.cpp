// Makes the full-text index of the compiled manual beside its collection file, at build time: the
// program then only reads the manual, wherever it is installed and however many copies run at once.
#include <QApplication>
#include <QEventLoop>
#include <QHelpEngine>
#include <QHelpSearchEngine>
#include <QTimer>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: help-search-index COLLECTION.qhc\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QHelpEngine engine(QString::fromLocal8Bit(argv[1]));
    if (!engine.setupData()) {
        std::fprintf(stderr, "help-search-index: %s: %s\n", argv[1], qPrintable(engine.error()));
        return 1;
    }
    QHelpSearchEngine* search = engine.searchEngine();
    QEventLoop wait;
    QObject::connect(search, &QHelpSearchEngine::indexingFinished, &wait, &QEventLoop::quit);
    QTimer::singleShot(0, search, &QHelpSearchEngine::reindexDocumentation);
    wait.exec();
    return 0;
}
