// The toolkit's floor for the benchmarks: a Qt Widgets program that shows one
// empty window and ends on a key press, started and ended the way the
// settings editor is.
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

class FloorWindow : public QWidget {
protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        event->accept();
        QCoreApplication::quit();
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FloorWindow window;
    window.setWindowTitle(QStringLiteral("qtfloor"));
    window.resize(295, 214);
    window.show();
    return QApplication::exec();
}
